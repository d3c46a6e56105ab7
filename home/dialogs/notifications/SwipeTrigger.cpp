/*
 * Polls the controller and makes at most one swipe of each trigger press: the press stores time
 * and touch point, holding keeps the latest point, and the release judges the stroke between the
 * two.
 */
#include "home/dialogs/notifications/SwipeTrigger.h"

#include <cmath>

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void SwipeTrigger::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchDownTime = engine::Time::unscaledTime();
        m_TouchDownPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) m_TouchPreviousPos = ZVInput::GetTouch();
    if (!ZVInput::GetButtonUp(ControllerButton::TRIGGER)) return;
    if (engine::Time::unscaledTime() - m_TouchDownTime >= minSwipeInterval || OnSwipe.empty()) return;
    const float dx = m_TouchPreviousPos.x - m_TouchDownPos.x;
    const float dy = m_TouchPreviousPos.y - m_TouchDownPos.y;
    // A move of (0.30, 0.10) raises Right with 0.30. A move of (0.10, 0.10) is a tie and raises
    // nothing.
    if (std::fabs(dx) > std::fabs(dy) && std::fabs(dx) > minSwipeDistance)
        Raise(dx > 0 ? SwipeDirection::Right : SwipeDirection::Left, std::fabs(dx));
    else if (std::fabs(dx) < std::fabs(dy) && std::fabs(dy) > minSwipeDistance)
        Raise(dy > 0 ? SwipeDirection::Up : SwipeDirection::Down, std::fabs(dy));
}

void SwipeTrigger::Raise(SwipeDirection direction, float distance) {
    // Works on a copy, so a handler may change OnSwipe while the loop runs.
    const std::vector<SwipeHandler> handlers = OnSwipe;
    for (const SwipeHandler& handler : handlers)
        if (handler) handler(direction, distance);
}

}  // namespace dirudu
