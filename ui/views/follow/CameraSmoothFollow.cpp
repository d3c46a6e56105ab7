/*
 * Computes where a panel should stand relative to the head and moves it there a step at a time
 * after the frame's updates. SetDefaultRotation turns two angles into cached quaternions, which
 * CalculateRotation and YawTowards combine with the head's rotation, while CalculatePosition adds
 * distance and anchor offset to the head's position. LateUpdate looks up the head, then eases
 * toward that pose itself or hands over to BoundStep in the bound modes. There m_Following acts as
 * a latch between frames: the adapter sets it, and arrival or Apply clears it. Without a head the
 * panel stays where it is.
 */
#include "ui/views/follow/CameraSmoothFollow.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/core/math/ValueText.h"

namespace dirudu {

using engine::Quaternion;
using engine::Vector3;

// The cached quaternions are refreshed only here, so writing defaultRotation directly has no
// effect on the pose. The axes cross the names: m_HorizontalRotation tilts about right by
// rotation.y, m_VerticalRotation turns about up by rotation.x.
void CameraSmoothFollow::SetDefaultRotation(const engine::Vector2& rotation) {
    defaultRotation = rotation;
    m_HorizontalRotation = Quaternion::AngleAxis(rotation.y, Vector3::right);
    m_HorizontalRotationInverse = Quaternion::Inverse(m_HorizontalRotation);
    m_VerticalRotation = Quaternion::AngleAxis(rotation.x, Vector3::up);
    m_VerticalRotationInverse = Quaternion::Inverse(m_VerticalRotation);
}

// Zero and negative requests become 0.1 too, so the panel stays in front of the head instead of on
// it or behind it.
void CameraSmoothFollow::SetDefaultDistance(float distance) { defaultDistance = std::max(distance, 0.1f); }

void CameraSmoothFollow::Awake() {
    // Builds the quaternions from the field's value before the head check, so they are ready even
    // when no head exists yet.
    SetDefaultRotation(defaultRotation);
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    const Vector3 own = transform()->position();
    const Vector3 cam = head->position();
    defaultDistance = Vector3::Distance(own, cam);
    ZVLogger::Info("[CameraSmoothFollow] Start: {0} distance to camera is {1}, transform pos = {2}, cam pos = {3}",
                   {sceneObject()->name(), defaultDistance, Vector3Text{own}, Vector3Text{cam}});
}

Vector3 CameraSmoothFollow::CalculatePosition(const engine::Transform& head) const {
    return CalculatePosition(head, head.forward());
}

// The middle anchor 4 takes the default branch and gets no offset. With the head at the origin,
// right as +x, up as +y, forward as +z, distance 2 and Offset (0.1, 0.1), anchor 0 gives (-0.1,
// 0.1, 2) and anchor 8 gives (0.1, -0.1, 2).
Vector3 CameraSmoothFollow::CalculatePosition(const engine::Transform& head, const Vector3& forward) const {
    const Vector3 base = head.position() + forward * defaultDistance;
    const Vector3 side = head.right() * Offset.x;
    const Vector3 lift = head.up() * Offset.y;
    switch (Anchor) {
        case 0: return base + lift - side;
        case 1: return base + lift;
        case 2: return base + lift + side;
        case 3: return base - side;
        case 5: return base + side;
        case 6: return base - (lift + side);
        case 7: return base - lift;
        case 8: return base + side - lift;
        default: return base;
    }
}

// Opposite anchors tilt in opposite senses: the upper row uses the inverse tilt and the left
// column the inverse turn. With defaultRotation (20, 10), anchor 0 gets -10° about right and -20°
// about up, anchor 8 gets +10° and +20°, and anchor 4 keeps the head's rotation.
Quaternion CameraSmoothFollow::CalculateRotation(const engine::Transform& head) const {
    const Quaternion rotation = head.rotation();
    switch (Anchor) {
        case 0: return rotation * m_HorizontalRotationInverse * m_VerticalRotationInverse;
        case 1: return rotation * m_HorizontalRotationInverse;
        case 2: return rotation * m_HorizontalRotationInverse * m_VerticalRotation;
        case 3: return rotation * m_VerticalRotationInverse;
        case 5: return rotation * m_VerticalRotation;
        case 6: return rotation * m_HorizontalRotation * m_VerticalRotationInverse;
        case 7: return rotation * m_HorizontalRotation;
        case 8: return rotation * m_HorizontalRotation * m_VerticalRotation;
        default: return rotation;
    }
}

bool CameraSmoothFollow::IsInFOV(const Vector3& point) const {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return false;
    // Projecting along the head's right axis removes the sideways part, so a point far to the side
    // still passes if its up or down angle is small.
    const Vector3 inVerticalPlane = Vector3::ProjectOnPlane(point - head->position(), head->right());
    return std::abs(Vector3::Angle(inVerticalPlane, head->forward())) < 12.5f;
}

Quaternion CameraSmoothFollow::YawTowards(const engine::Transform& head, const Vector3& position) const {
    const Vector3 look = position - head.position();
    // A zero vector has no direction to look along, so a panel exactly at the head gets yaw 0.
    const float yaw = look.SqrMagnitude() > 0.0f ? Quaternion::LookRotation(look).EulerAngles().y : 0.0f;
    return Quaternion::Euler(0.0f, yaw, 0.0f) * m_HorizontalRotation * m_VerticalRotation * m_PitchOffset;
}

void CameraSmoothFollow::Apply() {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    const engine::Ref<engine::Transform> own = transform();
    const Vector3 position = CalculatePosition(*head);
    own->SetPosition(position);
    if (m_FollowMode == FollowMode::BoundFollow2Dof) {
        // The head's pitch is sampled only here and must be set before YawTowards reads it; later
        // steps in this mode reuse the stored value, so the panel does not nod with the head.
        m_PitchOffset = Quaternion::AngleAxis(head->rotation().EulerAngles().x, Vector3::right);
        own->SetRotation(YawTowards(*head, position));
    } else {
        own->SetRotation(CalculateRotation(*head));
    }
    // The panel is already at its target, so any catch-up still running has nothing left to do.
    m_Following = false;
}

void CameraSmoothFollow::BoundStep(const engine::Transform& head, float t) {
    const engine::Ref<engine::Transform> own = transform();
    const bool twoDof = m_FollowMode == FollowMode::BoundFollow2Dof;
    // Once set, the latch holds even after the panel is back in view, until the distance test
    // below clears it. The two-degree mode ignores the vertical check because it never changes the
    // panel's height. With no adapter nothing sets the latch, and only the rotation follows.
    if (m_Adapter && (!m_Adapter->IsInHorizontalFOV() || (!twoDof && !m_Adapter->IsInVerticalFOV())))
        m_Following = true;
    if (m_Following) {
        Vector3 target;
        if (twoDof) {
            // The flattened forward is left unnormalised, as in the level mode; the height stays.
            const Vector3 forward = head.forward();
            const Vector3 p = CalculatePosition(head, Vector3(forward.x, 0.0f, forward.z));
            target = Vector3(p.x, own->position().y, p.z);
        } else {
            target = CalculatePosition(head);
        }
        // The velocity starts from rest every frame, so each step takes a fixed share of the way.
        Vector3 velocity;
        // t is deltaTime times FollowSpeed, so at speed 5 the smoothing time spans five frames in
        // the two-degree mode and three in the other.
        const float smoothTime = twoDof ? t : t * 0.6f;
        const Vector3 moved = Vector3::SmoothDamp(own->position(), target, velocity, smoothTime,
                                                  std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
        own->SetPosition(moved);
        if (Vector3::Distance(moved, target) < 0.01f) m_Following = false;
    }
    // The yaw is taken from the position after the move, so the panel faces along the line it now
    // stands on rather than the one to its target.
    const Quaternion rotation = twoDof ? YawTowards(head, own->position()) : CalculateRotation(head);
    own->SetRotation(Quaternion::Slerp(own->rotation(), rotation, std::clamp(t, 0.0f, 1.0f)));
}

void CameraSmoothFollow::LateUpdate() {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    if (!head) return;
    const engine::Ref<engine::Transform> own = transform();
    if (m_FollowMode != FollowMode::Always) {
        // The product goes in unclamped because BoundStep uses it as a smoothing time; it clamps
        // it only for the rotation.
        BoundStep(*head, engine::Time::deltaTime() * FollowSpeed);
        return;
    }
    // At speed 5 a 0.02 s frame covers a tenth of the remaining way; frames of 0.2 s or longer
    // land on the target without overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * FollowSpeed, 0.0f, 1.0f);

    if (Constraints != FollowConstraints::FreeRotationX) {
        // The panel never rolls with the head.
        const Vector3 euler = CalculateRotation(*head).EulerAngles();
        own->SetPosition(Vector3::Lerp(own->position(), CalculatePosition(*head), t));
        own->SetRotation(Quaternion::Slerp(own->rotation(), Quaternion::Euler(euler.x, euler.y, 0.0f), t));
        return;
    }

    // The flattened forward is left unnormalised, so the level point comes nearer as the head pitches.
    const Vector3 forward = head->forward();
    const Vector3 level = CalculatePosition(*head, Vector3(forward.x, 0.0f, forward.z));
    const Vector3 euler = head->rotation().EulerAngles();
    Quaternion target;
    // The level pose holds while its point stays near the line of sight: with anchor 4, a head
    // pitched 10° keeps it, and at 20° the panel follows the pitch instead.
    if (IsInFOV(level)) {
        own->SetPosition(Vector3::Lerp(own->position(), level, t));
        target = Quaternion::Euler(0.0f, euler.y, 0.0f);
    } else {
        own->SetPosition(Vector3::Lerp(own->position(), CalculatePosition(*head), t));
        target = Quaternion::Euler(euler.x, euler.y, 0.0f);
    }
    // Both branches add the default tilt and turn as they are, without the mirroring by anchor
    // that CalculateRotation does.
    target = target * m_HorizontalRotation * m_VerticalRotation;
    own->SetRotation(Quaternion::Slerp(own->rotation(), target, t));
}

}  // namespace dirudu
