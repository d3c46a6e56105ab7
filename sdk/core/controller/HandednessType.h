#pragma once

#include <cstdint>

namespace dirudu {

// The hand the user holds the controller in, as the native library reports it.
enum class HandednessType : std::int32_t { LEFT_HANDEDNESS = 1, RIGHT_HANDEDNESS = 2 };

}  // namespace dirudu
