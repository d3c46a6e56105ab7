#pragma once

#include <cstdint>

namespace dirudu {

// The gray cameras, numbered as the native library numbers them as devices, so that a gray eye is
// passed as the eye or device index unchanged.
enum class NativeGrayEye : std::int32_t {
    LEFT = 3,
    RIGHT = 4,
};

}  // namespace dirudu
