#pragma once

#include <array>
#include <string>

#include "engine/math/Vector2.h"

namespace dirudu {

// The phone's buttons and touch as the SDK shares them: buttons in the order of the controller's
// TRIGGER, APP and HOME (touch, app, home). The phone's reports write buttons and touch; the
// phone controller parser writes the rest for the engine-drawn phone screen. Shared through the
// virtual displayer under its lock.
struct SystemInputState {
    std::array<bool, 3> buttons{};
    engine::Vector2 touch;
    engine::Vector2 originTouch;
    bool pressing = false;
    bool pressDown = false;
    bool pressUp = false;

    // "buttons {touch} {app} {home} touch x:{x} touch y:{y}".
    std::string ToString() const;
};

}  // namespace dirudu
