/*
 * Carries an object along with the head by parenting it to a separate anchor and moving that
 * anchor after the frame's updates. OnFollowCamera builds a fresh anchor at the head's current
 * pose, which fixes the offset, and LateUpdate then copies the head's position, or its whole pose,
 * onto it according to CurrentFollowMode.
 */
#include "ui/views/follow/FollowCameraAgent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

engine::Ref<engine::Transform> FollowCameraAgent::CameraCenter() const { return CacheTransform::headCenter(); }

void FollowCameraAgent::Start() { OnFollowCamera(CurrentFollowMode); }

// Asking for the mode already running still replaces the anchor, so the offset is taken anew from
// the present poses.
void FollowCameraAgent::OnFollowCamera(FollowMode followMode) {
    switch (followMode) {
        case FollowMode::POSITION_ONLY:
        case FollowMode::POSITION_AND_ROTATION:
            ReplaceFollowAnchor();
            CurrentFollowMode = followMode;
            break;
        case FollowMode::NONE:
            CurrentFollowMode = FollowMode::NONE;
            break;
    }
}

void FollowCameraAgent::ReplaceFollowAnchor() {
    const engine::Ref<engine::Transform> last = m_FollowAnchor;
    m_FollowAnchor = CreateFollowAnchor();
    // Keeps the world pose, so the object does not jump. This must come before the old anchor is
    // destroyed, since destroying a parent takes its children with it.
    transform()->SetParent(m_FollowAnchor, true);
    ClearLastFollowAnchor(last);
}

engine::Ref<engine::Transform> FollowCameraAgent::CreateFollowAnchor() {
    const engine::Ref<engine::Transform> anchor = engine::SceneObject::Create("followNode")->transform();
    if (const engine::Ref<engine::Transform> head = CameraCenter())
        anchor->SetPositionAndRotation(head->position(), head->rotation());
    return anchor;
}

void FollowCameraAgent::ClearLastFollowAnchor(const engine::Ref<engine::Transform>& lastAnchor) {
    if (lastAnchor) engine::Object::Destroy(lastAnchor->sceneObject());
}

void FollowCameraAgent::LateUpdate() {
    const engine::Ref<engine::Transform> head = CameraCenter();
    if (!m_FollowAnchor || !head) return;
    if (CurrentFollowMode == FollowMode::POSITION_AND_ROTATION)
        m_FollowAnchor->SetPositionAndRotation(head->position(), head->rotation());
    else if (CurrentFollowMode == FollowMode::POSITION_ONLY)
        m_FollowAnchor->SetPosition(head->position());
}

// The anchor is this object's parent, not its child, so it would otherwise outlive it.
void FollowCameraAgent::OnDestroy() {
    if (m_FollowAnchor) engine::Object::Destroy(m_FollowAnchor->sceneObject());
}

}  // namespace dirudu
