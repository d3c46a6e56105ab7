/*
 * Keeps an object at a set distance from the camera rig and brings it back towards the view when
 * the head turns far from it. Start records the distance and offset, Update either carries the
 * object along with the rig or starts MoveToCenter, and isMoving keeps a second coroutine from
 * starting.
 */
#include "ui/views/follow/CameraConditionalFollow.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

using engine::Vector3;

void CameraConditionalFollow::Start() {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (head) cameraRoot = head->parent();
    if (!cameraRoot) return;
    distance = Vector3::Distance(transform()->position(), cameraRoot->position());
    direction = transform()->position() - cameraRoot->position();
}

float CameraConditionalFollow::AngleOffRigForward() const {
    return Vector3::Angle(cameraRoot->forward(), transform()->position() - cameraRoot->position());
}

void CameraConditionalFollow::Update() {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head || !cameraRoot) return;
    // Refreshed before the isMoving test, so a running MoveToCenter chases the current view
    // centre.
    screenCenter = head->position() + head->forward() * distance;
    if (Vector3::Distance(transform()->position(), screenCenter) < minDistance || isMoving) return;
    if (AngleOffRigForward() < 60.0f) {
        // Within 60 degrees of the rig's forward the object keeps its world-space offset and
        // follows only the rig's translation.
        transform()->SetPosition(cameraRoot->position() + direction);
        return;
    }
    StartCoroutine(MoveToCenter());
}

engine::Routine CameraConditionalFollow::MoveToCenter() {
    isMoving = true;
    // Steps are metres per frame, not scaled by the frame time.
    while (cameraRoot && Vector3::Distance(transform()->position(), screenCenter) > 0.01f) {
        co_await engine::EndOfFrame{};
        if (!cameraRoot) break;
        const float angle = AngleOffRigForward();
        const float speed = angle < 52.0f ? minSpeed : maxSpeed;
        float step = speed * angle / 180.0f;
        const float remaining = Vector3::Distance(transform()->position(), screenCenter);
        // Sets a floor of one percent of the way left: at 2 m the step is at least 0.02 m.
        if (remaining > 0.3f) step = std::max(step, 0.01f * remaining);
        const Vector3 moved = Vector3::MoveTowards(transform()->position(), screenCenter, step);
        // The forward is set first because the next line places the object along it, back at the
        // fixed distance from the rig.
        transform()->SetForward(Vector3::Normalize(moved - cameraRoot->position()));
        transform()->SetPosition(cameraRoot->position() + transform()->forward() * distance);
    }
    // Without the new offset, the next Update within 60 degrees would put the object back where it
    // was before the move.
    if (cameraRoot) direction = transform()->position() - cameraRoot->position();
    isMoving = false;
}

}  // namespace dirudu
