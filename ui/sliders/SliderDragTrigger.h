#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class CustomSlider;

// Moves a slider by sliding a finger up and down the touch pad while the trigger is held,
// wherever the laser points: sliding up raises the value, m_DragSensitivity pad units span a
// value range of 1. A press with the finger at the pad's very centre starts no drag, but its
// release still raises OnTouchUp. Main thread.
class SliderDragTrigger : public engine::Behaviour {
public:
    // A touch closer to the pad's centre than this (squared length) is no touch.
    static constexpr float TOUCH_DEAD_ZONE_SQR = 0.0002f;

    engine::Event<> OnTouchDown;
    engine::Event<> OnTouchUp;

    engine::Ref<CustomSlider> m_Slider;
    float m_DragSensitivity = 0.2f;

    // Whether any drag control's slider is on screen.
    static bool AnyActiveTrigger() { return !s_ActiveTriggers.empty(); }
    bool IsTouched() const { return m_IsTouched; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();

    float m_SliderBeginPos = 0.0f;
    engine::Vector2 m_TouchBeginPos;
    engine::Vector2 m_TouchPos;
    bool m_IsTouched = false;

    // The controls whose slider is shown; the entries are identities only.
    static inline std::vector<const SliderDragTrigger*> s_ActiveTriggers;
};

}  // namespace dirudu
