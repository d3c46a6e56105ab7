/*
 * Times a still hold of one button and raises the event once per press.
 */
#include "ui/tips/LongPressListener.h"

#include "engine/time/Time.h"

namespace dirudu {

void LongPressListener::Update() {
    if (ZVInput::GetButtonDown(ButtonKey)) {
        isButtonDown = true;
        lastTouchPos = ZVInput::GetTouch();
        downTouchPos = lastTouchPos;
    }
    if (ZVInput::GetButtonUp(ButtonKey)) {
        isButtonDown = false;
        m_PressLastTime = 0.0f;
        lastTouchPos = engine::Vector2();
        downTouchPos = engine::Vector2();
        isMoved = false;
    }
    if (!ZVInput::GetButton(ButtonKey) || !isButtonDown || isMoved) return;
    const engine::Vector2 touch = ZVInput::GetTouch();
    // The first distance catches a jump between frames, the second a slow drift: at 0.04 per frame
    // in one direction and a limit of 0.1, the third frame is 0.12 from the start and spoils the
    // press.
    if (engine::Vector2::Distance(touch, lastTouchPos) > sensitive || engine::Vector2::Distance(touch, downTouchPos) > sensitive)
        isMoved = true;
    lastTouchPos = touch;
    if (isMoved) return;
    m_PressLastTime += engine::Time::deltaTime();
    if (m_PressLastTime <= longPressTime) return;
    m_PressLastTime = 0.0f;
    // Stops the timing until the next button-down, so holding on does not raise the event again.
    isButtonDown = false;
    onLongPress.Invoke();
}

}  // namespace dirudu
