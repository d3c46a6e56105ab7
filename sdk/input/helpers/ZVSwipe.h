#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Recognises swipes on the domain hand's touch pad: the finger pressed (TRIGGER), moved more than
// 0.18 along one axis (more than along the other) and released within 0.6 s. Main thread.
class ZVSwipe : public engine::Behaviour {
public:
    enum class SwipeDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    static constexpr float MIN_SWIPE_INTERVAL = 0.6f;
    static constexpr float MIN_SWIPE_DISTANCE = 0.18f;

    // The direction and the distance along it, in touch-pad units.
    std::function<void(SwipeDirection direction, float distance)> OnSwipe;

    void Update() override;

private:
    float m_TouchDownTime = 0;
    engine::Vector2 m_TouchDownPos;
    engine::Vector2 m_TouchPreviousPos;
};

}  // namespace dirudu
