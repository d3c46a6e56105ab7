#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/controls/Slider.h"

namespace dirudu {

// A ride-screen slider (brightness, volume) that the laser does not drag: while the laser rests
// on it, a finger moving up and down the phone's touch pad with the trigger held moves the value.
// It brightens while hovered.
class RidingSlider : public engine::Slider {
public:
    static constexpr float kTouchThreshold = 0.0002f;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_DragSensitivity = 1.0f;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    bool IsHover() const { return m_IsHover; }
    bool IsTouched() const { return m_IsTouched; }

protected:
    void Update() override;

private:
    bool m_IsHover = false;
    float m_SliderBeginPos = 0.0f;
    engine::Vector2 m_TouchBeginPos;
    engine::Vector2 m_TouchPos;
    bool m_IsTouched = false;
};

}  // namespace dirudu
