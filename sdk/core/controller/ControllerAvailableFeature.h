#pragma once

#include <cstdint>

namespace dirudu {

// What a controller can report or do, as bits; a value may hold several (a mask).
enum class ControllerAvailableFeature : std::uint32_t {
    CONTROLLER_AVAILABLE_FEATURE_POSITION = 1,
    CONTROLLER_AVAILABLE_FEATURE_ROTATION = 2,
    CONTROLLER_AVAILABLE_FEATURE_GYRO = 4,
    CONTROLLER_AVAILABLE_FEATURE_ACCEL = 8,
    CONTROLLER_AVAILABLE_FEATURE_MAG = 16,
    CONTROLLER_AVAILABLE_FEATURE_BATTERY = 32,
    CONTROLLER_AVAILABLE_FEATURE_CHARGING = 64,
    CONTROLLER_AVAILABLE_FEATURE_RECENTER = 128,
    CONTROLLER_AVAILABLE_FEATURE_HAPTIC_VIBRATE = 256,
};

constexpr ControllerAvailableFeature operator|(ControllerAvailableFeature a, ControllerAvailableFeature b) {
    return static_cast<ControllerAvailableFeature>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// Whether the two masks share a bit.
constexpr bool HasAny(ControllerAvailableFeature mask, ControllerAvailableFeature bits) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(bits)) != 0;
}
constexpr ControllerAvailableFeature NoFeature = static_cast<ControllerAvailableFeature>(0);

}  // namespace dirudu
