#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// A filled bar the wearer sets by resting the laser on it and sliding a finger up or down the
// touch pad while the trigger is held: the bar follows the finger's travel from where it first
// touched, 0.42 of travel being the whole range. Main thread.
class TouchSlider : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    // A squared touch position above this is a finger on the pad.
    static constexpr float TOUCH_EPSILON = 0.0002f;

    bool isHover = false;
    float m_DragSensitivity = 0.42f;
    float m_SliderBeginPos = 0.0f;
    engine::Vector2 m_TouchBeginPos;
    engine::Vector2 m_TouchPos;
    bool m_IsTouched = false;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::function<void()> OnHoverEnter;
    std::function<void()> OnHoverExit;
    std::function<void()> OnTouchUp;
    std::function<void()> OnTouchDown;
    engine::Ref<engine::Image> m_Fill;
    engine::UIEvent<float> onValueChanged;

    // The fill amount, or the value kept without a fill image.
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void Set(float value, bool sendCallback);
    void SetFillValue(float value) { Set(value, false); }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;

private:
    float m_Value = 0.0f;
};

}  // namespace dirudu
