/*
 * Turns the trigger and the pointing ray into touch states in the coordinates of the screen's
 * face. Update takes the trigger first and the ray second, so a release away from any box still
 * ends the touch, though no event is raised for it.
 */
#include "sdk/extensions/webbridge/InteractiveScreen.h"

#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

std::string InteractiveScreen::TouchState::ToString() const {
    char text[96];
    std::snprintf(text, sizeof text, "touchPoint:(%.2f, %.2f) isTouching:%s", touchPoint.x, touchPoint.y,
                  isTouching ? "True" : "False");
    return text;
}

void InteractiveScreen::Update() {
    const bool released = ZVInput::GetButtonUp(ControllerButton::TRIGGER);
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) touchState.isTouching = true;
    if (released) touchState.isTouching = false;

    engine::Ref<engine::Transform> anchor = ZVDataSourceProvider::PointingAnchor();
    if (!anchor) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(engine::Ray(anchor->position(), anchor->forward()), hit, kMaxRayDistance)) return;
    auto box = engine::Ref<engine::BoxCollider>(dynamic_cast<engine::BoxCollider*>(hit.collider.Get()));
    if (!box) return;

    // In the box's own space, so that a screen placed and turned anywhere maps its face to 0..1.
    const engine::Vector3 local = box->transform()->InverseTransformPoint(hit.point) - box->center();
    // The local origin is the box's centre and y points up, hence the half offsets and the flipped
    // y. On a box of 2 x 1, a hit at (0.5, 0.25) gives (0.75, 0.25).
    touchState.touchPoint = {local.x / box->size().x + 0.5f, 0.5f - local.y / box->size().y};
    touchState.timeStamp = static_cast<std::int64_t>(ZVTools::GetTimeStampNanos());
    // In the release frame isTouching is already false, so released lets that last state through.
    if (touchState.isTouching || released) onUpdateTouchState.Invoke(touchState);
}

}  // namespace dirudu
