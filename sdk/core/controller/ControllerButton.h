#pragma once

#include <cstdint>

namespace dirudu {

// The buttons of a controller as bits; a value may hold several (a mask).
enum class ControllerButton : std::uint32_t {
    TRIGGER = 1,
    APP = 2,
    HOME = 4,
    GRIP = 8,
    TOUCHPAD_BUTTON = 16,
};

constexpr ControllerButton operator|(ControllerButton a, ControllerButton b) {
    return static_cast<ControllerButton>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ControllerButton operator&(ControllerButton a, ControllerButton b) {
    return static_cast<ControllerButton>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr ControllerButton operator~(ControllerButton a) {
    return static_cast<ControllerButton>(~static_cast<std::uint32_t>(a));
}
constexpr ControllerButton& operator|=(ControllerButton& a, ControllerButton b) { return a = a | b; }
constexpr ControllerButton& operator&=(ControllerButton& a, ControllerButton b) { return a = a & b; }
// Whether the two masks share a bit.
constexpr bool HasAny(ControllerButton mask, ControllerButton bits) {
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(bits)) != 0;
}
constexpr ControllerButton NoButton = static_cast<ControllerButton>(0);

// The member name of a single bit ("TRIGGER"), "Unknown" for other values.
const char* ToString(ControllerButton button);

}  // namespace dirudu
