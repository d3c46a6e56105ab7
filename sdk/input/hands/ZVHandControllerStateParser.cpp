/*
 * Turns a pinch into trigger state and press and release edges, by comparing each call with the
 * one before.
 */
#include "sdk/input/hands/ZVHandControllerStateParser.h"

namespace dirudu {

namespace {

constexpr std::array<ControllerButton, 3> kButtons{ControllerButton::TRIGGER, ControllerButton::APP,
                                                   ControllerButton::HOME};

template <class Buttons>
ControllerButton MaskOf(const Buttons& set) {
    ControllerButton mask = NoButton;
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (set[i]) mask |= kButtons[i];
    return mask;
}

}  // namespace

void ZVHandControllerStateParser::ParserControllerState(ControllerState& state, const HandState& handState) {
    std::lock_guard lock(m_Lock);
    // The old buttons must be saved before they are overwritten. For pinches off, on, on, off,
    // down is set on the second call only and up on the fourth only.
    m_Down = m_Buttons;
    m_Buttons = {handState.pointerPoseValid && handState.isPinching, false, false};
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        m_ButtonsUp[i] = !m_Buttons[i] && m_Down[i];
        m_ButtonsDown[i] = m_Buttons[i] && !m_Down[i];
    }
    state.buttonsState = MaskOf(m_Buttons);
    state.buttonsDown = MaskOf(m_ButtonsDown);
    state.buttonsUp = MaskOf(m_ButtonsUp);
}

}  // namespace dirudu
