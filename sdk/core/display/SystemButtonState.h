#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dirudu {

struct SystemInputState;

// One report of the phone's virtual controller: buttons in the order app, touch, home, and the
// touch position in touch-pad units (-1 .. 1 on each axis).
struct SystemButtonState {
    // The byte form the Android side sends: app, touch, home (0 released, anything else pressed),
    // then x and y as the bits of IEEE-754 singles, little-endian.
    static constexpr std::size_t kRecordSize = 11;

    std::array<bool, 3> buttons{};
    float touch_x = 0;
    float touch_y = 0;

    // Everything released, touch (0, 0).
    void Reset();
    void Set(bool btnApp, bool btnTouch, bool btnHome, float touchX, float touchY);
    // Decodes the byte form; a record shorter than 11 bytes is logged and refused (false), and
    // this one is left as it was. Bytes past the eleventh are not read.
    bool DeSerialize(std::span<const std::uint8_t> data);
    // Writes the buttons in the shared order (touch, app, home) and the touch position into
    // state; returns it.
    SystemInputState& TransformTo(SystemInputState& state) const;
    SystemInputState TransformTo() const;

    // "buttons {app} {touch} {home} touch x:{x} touch y:{y}".
    std::string ToString() const;
};

}  // namespace dirudu
