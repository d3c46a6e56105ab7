/*
 * Measures the object's distance to the head once at start, then in each late update puts it that
 * far along the head's forward axis, turned as the head is.
 */
#include "devtools/sdk_samples/tracking/MoveWithCamera.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

engine::Ref<engine::Transform> MoveWithCamera::Camera() const {
    return m_CenterCamera ? m_CenterCamera : ZVSessionManager::Instance().CenterCameraAnchor();
}

void MoveWithCamera::Start() {
    const engine::Ref<engine::Transform> camera = Camera();
    // The direction is not kept: an object 0.3 m aside and 0.4 m ahead ends up 0.5 m straight
    // ahead.
    originDistance = camera ? engine::Vector3::Distance(transform()->position(), camera->position()) : 0.0f;
}

void MoveWithCamera::LateUpdate() {
    const engine::Ref<engine::Transform> camera = Camera();
    if (!camera) return;
    transform()->SetPositionAndRotation(camera->position() + camera->forward() * originDistance, camera->rotation());
}

}  // namespace dirudu
