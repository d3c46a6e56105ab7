#pragma once

#include <cstdint>

namespace dirudu {

// The devices of the glasses, as the native library numbers them.
enum class NativeDevice : std::int32_t {
    LEFT_DISPLAY = 0,
    RIGHT_DISPLAY = 1,
    RGB_CAMERA = 2,
    LEFT_GRAYSCALE_CAMERA = 3,
    RIGHT_GRAYSCALE_CAMERA = 4,
    // The magnetometer.
    MAGENTICE = 5,
};

}  // namespace dirudu
