/*
 * Turns finger travel on the touch pad into a fill amount, polled each frame while the laser rests
 * on the bar. The press frame records where the finger and the bar stand, the held frames set the
 * bar from those two, and the release ends the drag. The fill image, when there is one, holds the
 * value that is read back.
 */
#include "home/frame/system/TouchSlider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

float TouchSlider::value() const { return m_Fill ? m_Fill->fillAmount() : m_Value; }

void TouchSlider::Set(float value, bool sendCallback) {
    m_Value = std::clamp(value, minValue, maxValue);
    if (m_Fill) m_Fill->SetFillAmount(m_Value);
    if (sendCallback) onValueChanged.Invoke(this->value());
}

void TouchSlider::OnPointerEnter(engine::PointerEventData&) {
    isHover = true;
    if (OnHoverEnter) OnHoverEnter();
}

void TouchSlider::OnPointerExit(engine::PointerEventData&) {
    isHover = false;
    if (OnHoverExit) OnHoverExit();
}

void TouchSlider::Update() {
    if (!isHover || !isActiveAndEnabled()) return;
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        const engine::Vector2 touch = ZVInput::GetTouch();
        m_TouchPos = m_TouchBeginPos = touch;
        if (touch.SqrMagnitude() > TOUCH_EPSILON) {
            m_IsTouched = true;
            m_SliderBeginPos = value();
            if (OnTouchDown) OnTouchDown();
        }
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) {
        m_TouchPos = ZVInput::GetTouch();
        // Measured from the start of the drag, not from the last frame: from 0.5, a finger 0.21
        // higher gives 0.5 + 0.21 / 0.42 = 1.0.
        if (m_IsTouched && m_TouchPos.SqrMagnitude() > TOUCH_EPSILON)
            Set(std::clamp(m_SliderBeginPos + (m_TouchPos.y - m_TouchBeginPos.y) / m_DragSensitivity, 0.0f, maxValue),
                true);
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        m_IsTouched = false;
        if (OnTouchUp) OnTouchUp();
    }
}

}  // namespace dirudu
