/*
 * Replaces the raw touch and buttons of a state with those of the phone's screen, taken from the
 * virtual displayer's shared state. Down and up come from comparing this call's buttons with the
 * previous call's, so it has to run exactly once for each freshly filled state.
 */
#include "sdk/input/state/ZVPhoneControllerStateParser.h"

#include <cmath>

#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/state/ControllerState.h"
#include "sdk/input/state/LogicalButtons.h"

namespace dirudu {

void ZVPhoneControllerStateParser::ParserControllerState(ControllerState& state) {
    _last_physical_button = _physical_button;
    // Reads the raw touch, so it must come before touchPos is overwritten with the shared one
    // below.
    _physical_button = std::fabs(state.touchPos.x) > PRECISION || std::fabs(state.touchPos.y) > PRECISION;
    // The mode is read before the shared state's lock is taken.
    const bool androidNative = ZVVirtualDisplayer::displayMode() == ZVVirtualDisplayer::DisplayMode::AndroidNative;
    {
        ZVVirtualDisplayer::LockedSystemButtonState shared = ZVVirtualDisplayer::SystemButtonState();
        if (androidNative) {
            _buttons = shared->buttons;
            for (int i = 0; i < 3; ++i) {
                _buttons_up[i] = !_buttons[i] && _lastButtons[i];
                _buttons_down[i] = _buttons[i] && !_lastButtons[i];
            }
            // Stored only after the edges are worked out; any earlier and no edge would show.
            _lastButtons = _buttons;
        } else {
            _down = _buttons;
            // Example: APP pressed on the screen sets index 1 and the held button to 1. While the
            // finger stays down the shared buttons are not read. When it lifts, index 1 turns
            // false, APP goes up in that same call, and the next call reads the shared buttons
            // again.
            if (_current_down_btn == -1) {
                _buttons = shared->buttons;
                _current_down_btn = FirstPressed(_buttons);
            } else {
                // Pressed on the screen, the button follows the finger until it leaves the screen.
                _buttons[_current_down_btn] = _physical_button;
                if (!_physical_button) _current_down_btn = -1;
            }
            for (int i = 0; i < 3; ++i) {
                _buttons_up[i] = !_buttons[i] && _down[i];
                _buttons_down[i] = _buttons[i] && !_down[i];
            }
            // The raw touch is handed over before state.touchPos is replaced, otherwise the shared
            // touch would be written back as its own origin.
            shared->originTouch = state.touchPos;
            shared->pressing = _physical_button;
            shared->pressDown = _physical_button && !_last_physical_button;
            shared->pressUp = !_physical_button && _last_physical_button;
        }
        state.touchPos = shared->touch;
    }
    state.isTouching = _buttons[0];
    // The release frame keeps the last position.
    if (!_buttons[0] && !_buttons_up[0]) state.touchPos = engine::Vector2::zero;
    state.buttonsState = ToButtonMask(_buttons);
    state.buttonsDown = ToButtonMask(_buttons_down);
    state.buttonsUp = ToButtonMask(_buttons_up);
}

}  // namespace dirudu
