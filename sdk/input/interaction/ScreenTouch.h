#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// What the laser input looks for on the object it hits: a screen (a virtual display's quad)
// that takes presses, drags, touch-pad scrolls and hovers at world-space points. The windows of
// the layers above implement it. Main thread.
class ScreenTouch : public engine::Behaviour {
public:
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
