/*
 * Turns vertical finger travel on the touch pad into slider changes, frame by frame. A trigger
 * press records the touch and slider value as origin, holding applies the travel since then, and
 * release ends the drag. While its slider object is active, the control also stays listed in
 * s_ActiveTriggers.
 */
#include "ui/sliders/SliderDragTrigger.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "sdk/input/ZVInput.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

void SliderDragTrigger::Update() {
    if (!m_Slider || !m_Slider->sceneObject()->activeSelf()) {
        Unregister();
        return;
    }
    if (std::find(s_ActiveTriggers.begin(), s_ActiveTriggers.end(), this) == s_ActiveTriggers.end())
        s_ActiveTriggers.push_back(this);

    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        m_TouchBeginPos = ZVInput::GetTouch();
        m_TouchPos = m_TouchBeginPos;
        if (m_TouchPos.SqrMagnitude() > TOUCH_DEAD_ZONE_SQR) {
            m_SliderBeginPos = m_Slider->value();
            m_IsTouched = true;
            OnTouchDown.Invoke();
        }
    }
    if (ZVInput::GetButton(ControllerButton::TRIGGER)) {
        m_TouchPos = ZVInput::GetTouch();
        // A lifted finger reads (0, 0): the value stays until the finger is back.
        if (m_IsTouched && m_TouchPos.SqrMagnitude() > TOUCH_DEAD_ZONE_SQR) {
            // Travel counts from the press, so the value does not jump at the start: with
            // sensitivity 0.2, moving up 0.1 from value 0.3 gives 0.8.
            const float moved = (m_TouchPos.y - m_TouchBeginPos.y) / m_DragSensitivity;
            m_Slider->SetValue(std::clamp(m_SliderBeginPos + moved, 0.0f, std::max(0.0f, m_Slider->maxValue)));
        }
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        m_IsTouched = false;
        OnTouchUp.Invoke();
    }
}

void SliderDragTrigger::OnDisable() { Unregister(); }

void SliderDragTrigger::OnDestroy() { Unregister(); }

// Erasing an absent entry does nothing, so repeated calls are harmless; OnDestroy needs it so that
// no dangling pointer stays listed.
void SliderDragTrigger::Unregister() { std::erase(s_ActiveTriggers, this); }

}  // namespace dirudu
