/*
 * Numbers the brightness key events, down 0 and up 1.
 */
#pragma once

#include <cstdint>

namespace dirudu {

enum class ZVBrightnessKEYEvent : std::int32_t { ZV_BRIGHTNESS_KEY_DOWN = 0, ZV_BRIGHTNESS_KEY_UP = 1 };

}  // namespace dirudu
