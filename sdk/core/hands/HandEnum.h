#pragma once

#include <cstdint>

namespace dirudu {

// Which hand a hand state describes.
enum class HandEnum : std::int32_t {
    None = -1,
    RightHand = 0,
    LeftHand = 1,
};

// "RightHand", "LeftHand", "None" for any other value.
const char* ToString(HandEnum hand);

}  // namespace dirudu
