/*
 * Reads each frame as press, hold or release of TRIGGER: the press stores time and place, the hold
 * keeps the newest place, and the release compares the two and reports through OnSwipe.
 */
#include "sdk/input/helpers/ZVSwipe.h"

#include <cmath>

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void ZVSwipe::Update() {
    const float now = engine::Time::unscaledTime();
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchDownTime = now;
        m_TouchDownPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) {
        // The last place before the release: the touch reads zero once the finger is off.
        m_TouchPreviousPos = ZVInput::GetTouch();
        return;
    }
    if (!ZVInput::GetButtonUp(ControllerButton::TRIGGER) || now - m_TouchDownTime >= MIN_SWIPE_INTERVAL || !OnSwipe)
        return;
    const float moveX = m_TouchPreviousPos.x - m_TouchDownPos.x;
    const float moveY = m_TouchPreviousPos.y - m_TouchDownPos.y;
    const float dx = std::fabs(moveX);
    const float dy = std::fabs(moveY);
    // Strict on both axes: a move of (0.25, -0.1) gives Right with 0.25, while an exact diagonal
    // such as (0.2, 0.2) gives nothing.
    if (dx > MIN_SWIPE_DISTANCE && dx > dy)
        OnSwipe(moveX > 0 ? SwipeDirection::Right : SwipeDirection::Left, dx);
    else if (dy > dx && dy > MIN_SWIPE_DISTANCE)
        OnSwipe(moveY > 0 ? SwipeDirection::Up : SwipeDirection::Down, dy);
}

}  // namespace dirudu
