/*
 * Polls TRIGGER once per Update and turns its state into the stored callbacks, with m_TouchDownPos
 * as the reference point for movement.
 */
#include "sdk/input/interaction/TouchPadHanle.h"

#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

bool TouchPadHanle::IsTouchScrolling() { return ZVEventCenter::IsTouchScrolling(); }

void TouchPadHanle::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchMoved = false;
        m_TouchDownPos = ZVInput::GetTouch();
        if (m_TouchBtnDownAction) m_TouchBtnDownAction();
    } else if (ZVInput::GetButton(ControllerButton::TRIGGER) && !m_TouchMoved) {
        // The frame that passes the threshold runs the held callback, then the move callback;
        // after that m_TouchMoved closes this branch until the button goes up.
        m_TouchMoved = engine::Vector2::Distance(m_TouchDownPos, ZVInput::GetTouch()) > JUDGE_TOUCH_MOVED_DISTANCE;
        if (m_TouchBtnAction) m_TouchBtnAction();
        if (m_TouchMoved && m_TouchBtnMoveAction) m_TouchBtnMoveAction();
    } else if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        m_TouchMoved = false;
        if (m_TouchBtnUpAction) m_TouchBtnUpAction();
    }
}

}  // namespace dirudu
