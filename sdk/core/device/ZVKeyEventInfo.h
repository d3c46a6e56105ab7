/*
 * Describes a key event by its key, its function and a number, starting out as NONE, NONE and 0.
 */
#pragma once

#include <cstdint>

namespace dirudu {

enum class ZVKeyType : std::int32_t { NONE = 0, MULTI_KEY = 1, INCREASE_KEY = 2, DECREASE_KEY = 3 };

enum class ZVKeyFunction : std::int32_t {
    NONE = 0,
    CLICK = 1,
    DOUBLE_CLICK = 2,
    LONG_PRESS = 3,
    OPEN_DISPLAY = 4,
    CLOSE_DISPLAY = 5,
    INCREASE_BRIGHTNESS = 6,
    DECREASE_BRIGHTNESS = 7,
};

// One use of a key of the glasses.
struct ZVKeyEventInfo {
    ZVKeyType keyType = ZVKeyType::NONE;
    ZVKeyFunction keyFunc = ZVKeyFunction::NONE;
    std::int32_t keyParam = 0;

    // Compares all three fields: the same key with CLICK and with DOUBLE_CLICK is unequal.
    bool operator==(const ZVKeyEventInfo&) const = default;
};

}  // namespace dirudu
