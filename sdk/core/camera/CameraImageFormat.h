#pragma once

#include <cstdint>

namespace dirudu {

// The pixel layouts a camera can deliver.
enum class CameraImageFormat : std::int32_t {
    YUV_420_888 = 1,
    RGB_888 = 2,
};

// "YUV_420_888", "RGB_888", or the number.
const char* ToString(CameraImageFormat format);

}  // namespace dirudu
