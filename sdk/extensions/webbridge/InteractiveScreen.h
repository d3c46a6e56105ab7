#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Laser touches on a screen with a box collider: the trigger presses and releases, the pointing
// ray (at most 10 m) gives the point across the box's face, 0 to 1 from the left and from the top.
class InteractiveScreen : public engine::Behaviour {
public:
    struct TouchState {
        engine::Vector2 touchPoint;
        std::int64_t timeStamp = 0;
        bool isTouching = false;

        // "touchPoint:{0} isTouching:{1}", the point with two decimals.
        std::string ToString() const;
    };

    static constexpr float kMaxRayDistance = 10.0f;

    // Raised while the trigger is held over the screen and in the frame it is released there.
    engine::Event<TouchState> onUpdateTouchState;
    TouchState touchState;

    void Update() override;
};

}  // namespace dirudu
