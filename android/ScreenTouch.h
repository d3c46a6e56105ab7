#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// What the laser input looks for on the object it hits: a screen that takes presses, drags, touch-pad
// scrolls and hovers at world-space points. Main thread.
class ScreenTouch : public engine::Behaviour {
public:
    // The input layer's vertical gain of touch-pad scrolls on a display (2 unless it sets another).
    static float& TouchVerticalDistanceScale();

    // A press (touchMove false) or a drag (true) at a point on the screen.
    virtual void touch(const engine::Vector3& touchPoint, bool touchMove) = 0;
    // The touch pad moved this much, in touch-pad units, while the press is held.
    virtual void touchScroll(float hScroll, float vScroll) = 0;
    virtual void touchUp() = 0;
    // The laser points at the screen without pressing (hoverMove false on entering).
    virtual void hover(const engine::Vector3& hoverPoint, bool hoverMove) = 0;
    virtual void hoverExit() = 0;
};

}  // namespace dirudu
