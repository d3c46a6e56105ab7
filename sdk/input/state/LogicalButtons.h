#pragma once

#include <array>

#include "sdk/core/controller/ControllerButton.h"

namespace dirudu {

// The parsers' three logical buttons as a mask: index 0 TRIGGER, 1 APP, 2 HOME.
inline ControllerButton ToButtonMask(const std::array<bool, 3>& buttons) {
    ControllerButton mask = NoButton;
    if (buttons[0]) mask |= ControllerButton::TRIGGER;
    if (buttons[1]) mask |= ControllerButton::APP;
    if (buttons[2]) mask |= ControllerButton::HOME;
    return mask;
}

// The first pressed logical button, or -1.
inline int FirstPressed(const std::array<bool, 3>& buttons) {
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) return i;
    return -1;
}

}  // namespace dirudu
