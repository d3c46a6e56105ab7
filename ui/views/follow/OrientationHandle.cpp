/*
 * Computes poses in front of the head, or toward another transform, from the head's pose at the
 * moment of the call. Nothing is kept between calls, so a placed transform does not follow later
 * head movement. The placing methods write position and rotation together, and the two queries
 * give the same straight-ahead pose in separate parts.
 */
#include "ui/views/follow/OrientationHandle.h"

#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

// Every placement is measured from the head, so that a point "in front" stays in front of a
// wearer standing anywhere; the rotation looks from the head toward it.

void OrientationHandle::CameraForwardPosAndRot(const engine::Ref<engine::Transform>& tran, float offset) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!tran || !head) return;
    const engine::Vector3 position = head->position() + head->forward() * offset;
    tran->SetPositionAndRotation(position, engine::Quaternion::LookRotation(position - head->position()));
}

void OrientationHandle::CameraForwardPosAndRotLockY(const engine::Ref<engine::Transform>& tran, float offset) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!tran || !head) return;
    const engine::Vector3 c = head->position();
    const engine::Vector3 f = head->forward();
    // The flattened forward is not rescaled, so the distance shrinks as the head pitches: with
    // offset 2 and a pitch of 60° the point is only 1 away.
    const engine::Vector3 position(c.x + f.x * offset, c.y, c.z + f.z * offset);
    tran->SetPositionAndRotation(position, engine::Quaternion::LookRotation(position - c));
}

engine::Vector3 OrientationHandle::GetCameraForwardPosByOffset(float offset) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    // The origin is also a possible real answer, so a caller that must tell the two apart has to
    // check for the head itself.
    return head ? head->position() + head->forward() * offset : engine::Vector3();
}

engine::Quaternion OrientationHandle::GetCameraForwardQuaternionByOffset(float offset) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    return head ? engine::Quaternion::LookRotation(head->forward() * offset) : engine::Quaternion::identity;
}

void OrientationHandle::SetTranPosAndRotByTran(const engine::Ref<engine::Transform>& targetTran,
                                               const engine::Ref<engine::Transform>& otherTran, float offset) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!targetTran || !otherTran || !head) return;
    // Only the direction to otherTran counts, not how far away it is: with otherTran 4 m off and
    // an offset of 1.5, the target lands 1.5 m out on the same line.
    const engine::Vector3 direction = (otherTran->position() - head->position()).Normalized();
    targetTran->SetPositionAndRotation(head->position() + direction * offset, otherTran->rotation());
}

}  // namespace dirudu
