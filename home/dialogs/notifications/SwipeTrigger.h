#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// A quick stroke on the touch pad while the trigger is held: released within minSwipeInterval
// and longer than minSwipeDistance along its dominant axis. Counts only while its object is active.
class SwipeTrigger : public engine::Behaviour {
public:
    enum class SwipeDirection { Right = 0, Left = 1, Up = 2, Down = 3 };
    using SwipeHandler = std::function<void(SwipeDirection direction, float distance)>;

    std::vector<SwipeHandler> OnSwipe;
    float minSwipeInterval = 0.6f;
    float minSwipeDistance = 0.18f;

    void Update() override;

private:
    void Raise(SwipeDirection direction, float distance);

    float m_TouchDownTime = 0.0f;
    engine::Vector2 m_TouchDownPos;
    engine::Vector2 m_TouchPreviousPos;
};

}  // namespace dirudu
