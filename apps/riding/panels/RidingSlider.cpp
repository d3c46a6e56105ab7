/*
 * Lets a pointer-hovered slider be moved by the touch pad. The enter and exit handlers keep the
 * hover flag and alpha, the press and drag overrides withhold those events from the base slider,
 * and Update polls trigger and pad on frames spent hovering.
 */
#include "apps/riding/panels/RidingSlider.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

constexpr float kRestAlpha = 0.4f;

}  // namespace

void RidingSlider::OnPointerEnter(engine::PointerEventData& eventData) {
    engine::Slider::OnPointerEnter(eventData);
    m_IsHover = true;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1.0f);
}

void RidingSlider::OnPointerExit(engine::PointerEventData& eventData) {
    engine::Slider::OnPointerExit(eventData);
    m_IsHover = false;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(kRestAlpha);
}

void RidingSlider::OnPointerDown(engine::PointerEventData& eventData) { (void)eventData; }

void RidingSlider::OnPointerUp(engine::PointerEventData& eventData) { (void)eventData; }

void RidingSlider::OnDrag(engine::PointerEventData& eventData) { (void)eventData; }

void RidingSlider::Update() {
    engine::Slider::Update();
    if (!isActiveAndEnabled() || !m_IsHover) return;
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchBeginPos = ZVInput::GetTouch();
        m_TouchPos = m_TouchBeginPos;
        // The squared length is compared, so 0.0002 means about 0.014 from the pad's origin; a
        // press nearer than that starts no drag.
        if (m_TouchBeginPos.SqrMagnitude() > kTouchThreshold) {
            m_SliderBeginPos = value();
            m_IsTouched = true;
        }
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) {
        m_TouchPos = ZVInput::GetTouch();
        // Measured from the press, not frame by frame: start 0.4, finger from -0.2 to 0.3,
        // sensitivity 1, gives 0.9.
        if (m_IsTouched && m_TouchPos.SqrMagnitude() > kTouchThreshold)
            SetValue(std::clamp(m_SliderBeginPos + (m_TouchPos.y - m_TouchBeginPos.y) / m_DragSensitivity, 0.0f, maxValue()));
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) m_IsTouched = false;
}

}  // namespace dirudu
