#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "sdk/input/state/IControllerStateParser.h"

namespace dirudu {

// The glasses' own controller: a touch pad with one click. Where the finger rests when the click
// goes down picks the logical button (low on the pad HOME, high APP, else TRIGGER); the button
// then follows the click until it is released, wherever the finger slides. Only a click that
// goes down while the pad is touched starts a button.
class ZelvoKestrelControllerStateParser : public IControllerStateParser {
public:
    enum class TouchAreaEnum { None = 0, Center = 1, Up = 2, Down = 3, Left = 4, Right = 5 };

    static constexpr float PRECISION = 1e-6f;
    // Below this the finger is on the HOME area, above the other the APP area.
    static constexpr float HomeAreaTop = -0.572842956f;
    static constexpr float AppAreaBottom = 0.509193778f;

    void ParserControllerState(ControllerState& state) override;

private:
    // Index 0 TRIGGER, 1 APP, 2 HOME.
    std::array<bool, 3> _buttons_down{};
    std::array<bool, 3> _buttons_up{};
    std::array<bool, 3> _buttons{};
    std::array<bool, 3> _down{};
    engine::Vector2 _touch;
    TouchAreaEnum _currentTouchArea = TouchAreaEnum::None;
    bool _touch_status = false;
    bool _physical_button = false;
    bool _physical_button_down = false;
    int _current_down_btn = -1;
};

}  // namespace dirudu
