/*
 * Reads the current touches, filters them, and turns the movement of the remaining fingers into a
 * zoom factor, which the mouse wheel can also change.
 */
#include "devtools/debug/TouchGestures.h"

#include "engine/ui/events/EventSystem.h"

namespace dirudu {

namespace {

// The mean distance of the points from their centre.
float Spread(const std::vector<engine::Vector2>& points) {
    // Avoids dividing by a count of zero. For (0,0) and (6,8) the centre is (3,4) and both points
    // lie 5 away, so the spread is 5, half the gap.
    if (points.empty()) return 0.0f;
    engine::Vector2 centre = engine::Vector2::zero;
    for (const engine::Vector2& p : points) centre += p;
    centre /= static_cast<float>(points.size());
    float total = 0.0f;
    for (const engine::Vector2& p : points) total += (p - centre).Magnitude();
    return total / static_cast<float>(points.size());
}

}  // namespace

std::vector<engine::Touch> TouchGestures::GetFingers(bool ignoreIfStartedOverGui, bool ignoreIfOverGui,
                                                     int requiredFingerCount) {
    const engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
    std::vector<engine::Touch> fingers;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
        if (events && ignoreIfStartedOverGui && events->TouchStartedOverGameObject(touch.fingerId)) continue;
        if (events && ignoreIfOverGui && events->IsTouchOverGameObject(touch.fingerId)) continue;
        fingers.push_back(touch);
    }
    // The count is checked after the filters: three touches with one over the UI still satisfy a
    // required count of 2.
    if (requiredFingerCount > 0 && static_cast<int>(fingers.size()) != requiredFingerCount) fingers.clear();
    return fingers;
}

float TouchGestures::GetPinchRatio(const std::vector<engine::Touch>& fingers, float wheelSensitivity) {
    float ratio = 1.0f;
    if (fingers.size() >= 2) {
        // Both lists hold the same fingers, so a finger joining the pinch enters both spreads and
        // causes no jump by its arrival alone.
        std::vector<engine::Vector2> now, before;
        for (const engine::Touch& finger : fingers) {
            now.push_back(finger.position);
            // A finger that came down this frame has no earlier place than its first.
            before.push_back(finger.phase == engine::TouchPhase::Began ? finger.position
                                                                      : finger.position - finger.deltaPosition);
        }
        const float current = Spread(now);
        // Fingers all on one point have no spread to divide by and leave the ratio at 1. Two
        // fingers moving from 100 to 200 apart give 50 / 100 = 0.5.
        if (current > 0.0f) ratio = Spread(before) / current;
    }
    // The wheel works without any touch, and only its direction counts: at sensitivity 0.1, up
    // gives 0.9 and down 1.1, however far it turned.
    if (wheelSensitivity != 0.0f) {
        const float scroll = engine::Input::mouseScrollDelta().y;
        if (scroll > 0.0f) ratio *= 1.0f - wheelSensitivity;
        else if (scroll < 0.0f) ratio *= 1.0f + wheelSensitivity;
    }
    return ratio;
}

}  // namespace dirudu
