#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "sdk/input/state/IControllerStateParser.h"

namespace dirudu {

// The phone acting as controller. Its buttons come from the phone's virtual-controller screen
// through the virtual displayer's shared state. Drawn by the Android side, the screen's buttons
// are taken as they are; drawn by the engine, a button pressed on it stays pressed until the
// finger leaves the screen, wherever it slides, and the parser writes the raw touch and its edges
// back for the phone screen's pointer. In the frame the touch button is released the touch
// position is kept; after it the position is zero.
class ZVPhoneControllerStateParser : public IControllerStateParser {
public:
    static constexpr float PRECISION = 1e-6f;

    void ParserControllerState(ControllerState& state) override;

private:
    // Index 0 TRIGGER (the touch area), 1 APP, 2 HOME.
    std::array<bool, 3> _buttons_down{};
    std::array<bool, 3> _buttons_up{};
    std::array<bool, 3> _buttons{};
    std::array<bool, 3> _lastButtons{};
    std::array<bool, 3> _down{};
    engine::Vector2 _touch;
    bool _physical_button = false;
    int _current_down_btn = -1;
    bool _last_physical_button = false;
};

}  // namespace dirudu
