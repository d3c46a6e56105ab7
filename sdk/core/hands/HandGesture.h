#pragma once

#include <cstdint>

namespace dirudu {

// The gesture hand tracking recognised in a frame.
enum class HandGesture : std::int32_t {
    None = 0,
    OpenHand = 1,
    Point = 2,
    Grab = 3,
    Victory = 4,
};

// The member name, "None" for any other value.
const char* ToString(HandGesture gesture);

}  // namespace dirudu
