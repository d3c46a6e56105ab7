/*
 * Turns the pad's single click into one of three logical buttons, chosen by where the finger is
 * when the click goes down. The incoming TRIGGER bit is the raw click and the outgoing masks
 * overwrite it, so a state must be parsed once only, after it has been filled.
 */
#include "sdk/input/state/ZelvoKestrelControllerStateParser.h"

#include <cmath>

#include "sdk/input/state/ControllerState.h"
#include "sdk/input/state/LogicalButtons.h"

namespace dirudu {

void ZelvoKestrelControllerStateParser::ParserControllerState(ControllerState& state) {
    _touch_status = std::fabs(state.touchPos.x) > PRECISION || std::fabs(state.touchPos.y) > PRECISION;
    if (_touch_status) {
        _touch = state.touchPos;
        // A y of -0.7 gives Down, 0.6 gives Up and 0.5 gives Center. The two limits themselves
        // count as Center.
        _currentTouchArea = _touch.y < HomeAreaTop     ? TouchAreaEnum::Down
                            : _touch.y > AppAreaBottom ? TouchAreaEnum::Up
                                                       : TouchAreaEnum::Center;
    } else {
        _touch = engine::Vector2::zero;
        _currentTouchArea = TouchAreaEnum::None;
    }

    // Keeps the previous call's buttons for the edges below, so it must precede any change to
    // them.
    _down = _buttons;
    _physical_button_down = _physical_button;
    _physical_button = state.GetButton(ControllerButton::TRIGGER);
    if (_current_down_btn >= 0) {
        // A held button follows the click, whatever area the finger slides to.
        _buttons[_current_down_btn] = _physical_button;
        if (!_physical_button) _current_down_btn = -1;
    } else {
        _buttons = {false, false, false};
        // Only the call in which the click goes down counts. A click begun off the pad stays
        // without a button even if the finger then slides onto it.
        const bool pressed = _physical_button && !_physical_button_down;
        switch (_currentTouchArea) {
            case TouchAreaEnum::Center: _buttons[0] = pressed; break;
            case TouchAreaEnum::Up: _buttons[1] = pressed; break;
            case TouchAreaEnum::Down: _buttons[2] = pressed; break;
            default: break;
        }
        // Remembers the chosen button, so from the next call on the touch area no longer matters
        // until release.
        _current_down_btn = FirstPressed(_buttons);
    }
    for (int i = 0; i < 3; ++i) {
        _buttons_up[i] = _down[i] && !_buttons[i];
        _buttons_down[i] = !_down[i] && _buttons[i];
    }

    state.isTouching = _touch_status;
    state.touchPos = _touch;
    state.buttonsState = ToButtonMask(_buttons);
    state.buttonsDown = ToButtonMask(_buttons_down);
    state.buttonsUp = ToButtonMask(_buttons_up);
}

}  // namespace dirudu
