#pragma once

#include <cstdint>

namespace dirudu {

// The eyes whose magnitude fields of view the HMD answers.
enum class NativeEye : std::int32_t { LEFT = 0, RIGHT = 1, RGB = 2 };

}  // namespace dirudu
