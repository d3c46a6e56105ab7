/*
 * Lets an object be carried at the end of a controller's pointing ray. OnSelect() records the grab
 * as a direction and a distance from the control; each frame OnDrag() turns these into a target
 * point and sets the object's rotation, while FixedUpdate() steers the rigid body towards the
 * target by velocity, so that obstacles can hold it back. Touch swipes change the distance, scale
 * or turn, and a collision resets the distance to where the object really is. OnDeselect()
 * restores the body's resting settings.
 */
#include "sdk/input/MoveablePhysicsObject.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "framework/settings/Constant.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/FlexLaserVisual.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

using engine::Quaternion;
using engine::Vector3;

namespace {

// The angle in degrees between two rotations: a dot product of 0.5 gives 2 x 60 = 120. The
// absolute value is needed because a quaternion and its negative are the same rotation, and the
// cap at 1 keeps rounding from making acos return NaN.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    if (a == b) return 0.0f;
    return 2.0f * std::acos(std::min(std::fabs(Quaternion::Dot(a, b)), 1.0f)) * 57.29578f;
}

}  // namespace

MoveablePhysicsObject::MoveablePhysicsObject() = default;
MoveablePhysicsObject::~MoveablePhysicsObject() = default;

Vector3 MoveablePhysicsObject::ControlPosition() const {
    return m_ControlTransform ? m_ControlTransform->position() : Vector3();
}
Vector3 MoveablePhysicsObject::ControlForward() const {
    return m_ControlTransform ? m_ControlTransform->forward() : Vector3::forward;
}
Quaternion MoveablePhysicsObject::ControlRotation() const {
    return m_ControlTransform ? m_ControlTransform->rotation() : Quaternion::identity;
}

// The double remainder brings any layer number into 0 to 31, so the shift stays within the mask:
// 33 becomes 1 and -1 becomes 31. The three functions must wrap alike to agree on a layer.
void MoveablePhysicsObject::AddCollisionDistanceIgnoreLayer(int layer) { s_IgnoredLayerMask |= 1 << (((layer % 32) + 32) % 32); }
void MoveablePhysicsObject::RemoveCollisionDistanceIgnoreLayer(int layer) {
    s_IgnoredLayerMask &= ~(1 << (((layer % 32) + 32) % 32));
}
bool MoveablePhysicsObject::IsIgnoreLayer(int layer) { return (s_IgnoredLayerMask & (1 << (((layer % 32) + 32) % 32))) != 0; }

void MoveablePhysicsObject::Awake() {
    m_InteractiveItem = GetComponent<ARInteractiveItem>();
    // The item is added when the object has none, as picking up and dropping reach this class only
    // through its two events.
    if (!m_InteractiveItem) m_InteractiveItem = sceneObject()->AddComponent<ARInteractiveItem>();
    m_SelectedToken = m_InteractiveItem->OnSelected.Subscribe([this] { OnSelect(); });
    m_DeselectedToken = m_InteractiveItem->OnDeselected.Subscribe([this] { OnDeselect(); });
    m_CamRoot = ZVInput::CameraCenter();
    // Scale rate 1 means this scale; every later rate multiplies it.
    m_AwakeScale = transform()->localScale();
    // Rotation and scaling exclude each other; a turning object does not face the wearer.
    if (enableRotate) {
        // With both options set, scaling wins and the object goes on facing the wearer if that was
        // chosen.
        enableRotate = !enableScale;
        if (enableRotate) faceCameraOnDrag = false;
    }
}

void MoveablePhysicsObject::OnDestroy() {
    if (!m_InteractiveItem) return;
    // The subscribed callbacks capture this object, so they must go before it does.
    m_InteractiveItem->OnSelected.Unsubscribe(m_SelectedToken);
    m_InteractiveItem->OnDeselected.Unsubscribe(m_DeselectedToken);
}

void MoveablePhysicsObject::ForceSetScaleRate(float scaleRate) {
    CurrentScaleRate = scaleRate;
    transform()->SetLocalScale(m_AwakeScale * scaleRate);
}

void MoveablePhysicsObject::SetScaleInfo() {
    const engine::Vector3 scale = transform()->localScale();
    // The x axis alone decides the rate: 0.5 at the start and 1.0 now gives 2. A zero start scale
    // counts as rate 1 to avoid dividing by zero.
    const float rate = m_AwakeScale.x != 0.0f ? scale.x / m_AwakeScale.x : 1.0f;
    CurrentScaleRate = rate;
    m_OriginScaleRate = rate;
    m_ScaleOnSelect = scale;
}

void MoveablePhysicsObject::ResetControlTransform() {
    m_ControlTransformPosition = ControlPosition();
    // Zero tension makes the blend factor in MoveRigidbody() zero, so the old target stops
    // steering the body until the next drag update computes both anew.
    m_ControlTension = 0.0f;
}

void MoveablePhysicsObject::OnReset() {
    ResetControlTransform();
    transform()->SetPositionAndRotation(m_PositionOnSelect, m_RotationOnSelect);
    transform()->SetLocalScale(m_ScaleOnSelect);
}

void MoveablePhysicsObject::OnSelect() {
    m_DragRaycaster = m_InteractiveItem->SelectingRaycaster();
    if (m_DragRaycaster) {
        // The raycaster carrying it now is the control, whichever carried it before.
        m_ControlTransform = m_DragRaycaster->transform();
        m_FlexLaserVisual = m_DragRaycaster->GetComponentInChildren<FlexLaserVisual>(true);
    }
    if (m_FlexLaserVisual) m_FlexLaserVisual->SelectedObject = transform();

    const engine::Ref<engine::Transform> self = transform();
    CurrentScaleRate = m_OriginScaleRate = m_AwakeScale.x != 0.0f ? self->localScale().x / m_AwakeScale.x : 1.0f;
    m_ScaleOnSelect = self->localScale();
    m_RotationOnSelect = self->rotation();
    m_PositionOnSelect = self->position();

    // Done at the first pick-up only; later ones reuse the body and the resting settings read
    // below.
    if (!m_Rigidbody) {
        m_Rigidbody = GetComponent<engine::Rigidbody>();
        if (!m_Rigidbody) m_Rigidbody = sceneObject()->AddComponent<engine::Rigidbody>();
        m_Rigidbody->SetIsKinematic(true);
        m_Rigidbody->SetUseGravity(false);
        m_Rigidbody->SetMass(rigidbodyMass);
        m_Rigidbody->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        m_Rigidbody->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
        // Read back after the setters above, so a drop returns the body to gravity off and
        // kinematic on.
        m_UseGravityDefault = m_Rigidbody->useGravity();
        m_IsKinematicDefault = m_Rigidbody->isKinematic();
    }

    // Multiplied later by the control's current rotation, this yields the turn made since the
    // grab, which is the identity at this moment.
    m_InverseControllerOrientation = Quaternion::Inverse(ControlRotation());
    const Vector3 offset = self->position() - ControlPosition();
    const float magnitude = offset.Magnitude();
    m_ControlTransformPosition = self->position();
    m_ObjectStartRotation = self->rotation();
    m_VerifyRotation = Quaternion::identity;
    // The offset is split into a unit direction and a length so that swipes can change the length
    // alone. An object sitting on the control has no direction to normalise, so the control's
    // forward is used with distance 0.
    if (magnitude > NORMALIZATION_EPSILON) {
        m_NormalizedForward = offset / magnitude;
        m_ControlZDistance = magnitude;
    } else {
        m_NormalizedForward = ControlForward();
        m_ControlZDistance = 0.0f;
    }
    m_OrientationDelta = m_TargetOrientationDelta = Quaternion::identity;
    // An upside-down object would turn the wrong way under a swipe; UpdateTouchPad() flips the
    // sign for it.
    m_ObjectInverted = Vector3::Dot(self->up(), Vector3::up) < 0.0f;
    IsAnyObjectPickedUp = true;
    m_LastSelectedBeginTime = engine::Time::unscaledTime();
}

void MoveablePhysicsObject::OnDeselect() {
    if (m_FlexLaserVisual) m_FlexLaserVisual->SelectedObject = engine::Ref<engine::Transform>();
    m_FlexLaserVisual = engine::Ref<FlexLaserVisual>();
    m_LastSelectedBeginTime = 0.0f;
    if (m_Rigidbody) {
        // FixedUpdate() made the body dynamic for the carry; without this step it would stay so
        // after the drop.
        m_Rigidbody->SetUseGravity(m_UseGravityDefault);
        m_Rigidbody->SetIsKinematic(m_IsKinematicDefault);
        if (resetPhysicsOnDrop) {
            m_Rigidbody->SetVelocity(Vector3::zero);
            m_Rigidbody->SetAngularVelocity(Vector3::zero);
        }
    }
    IsAnyObjectPickedUp = false;
}

void MoveablePhysicsObject::Update() {
    if (m_InteractiveItem && m_InteractiveItem->IsBeingSelected())
        OnDrag();
    else
        m_DragRaycaster = engine::Ref<ZVPointerRaycaster>();
}

void MoveablePhysicsObject::OnDrag() {
    if (!m_DragRaycaster) return;
    UpdateControlTransform();
    const engine::Ref<engine::Transform> self = transform();
    if (!faceCameraOnDrag) {
        // The control's own turning moves the object but does not rotate it; only the swiped turn
        // is added to the rotation it had when grabbed.
        self->SetRotation(m_ObjectStartRotation * m_VerifyRotation);
        return;
    }
    const Vector3 head = m_CamRoot ? m_CamRoot->position() : Vector3();
    // The reversed target is the head mirrored through the object: with the object at 5 and the
    // head at 1 on an axis, it lies at 9, so the object faces away from the wearer.
    Vector3 look = useReverseFoward ? self->position() * 2.0f - head : head;
    // A target at the object's own height keeps it from tilting up or down.
    if (useWorldUpward) look.y = self->position().y;
    if (Constant::UseGravity()) {
        const Vector3 direction = look - self->position();
        const Vector3 right = Vector3::Cross(direction, Vector3::up);
        // Two cross products give an up vector at right angles to the viewing direction: for
        // direction (0, 0, 1), right is (-1, 0, 0) and up comes out as (0, 1, 0).
        const Vector3 up = useWorldUpward ? Vector3::up : Vector3::Cross(right, direction);
        self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(direction, up),
                                            engine::Time::deltaTime() * rotateSmoothSpeed));
    } else if (useWorldUpward) {
        self->LookAt(look, Vector3::up);
    } else {
        const engine::Ref<engine::Transform> control = m_ControlTransform;
        // Dropping the vertical part of the control's right axis keeps a rolled controller from
        // rolling the object with it.
        const Vector3 right = control ? Vector3::ProjectOnPlane(control->right(), Vector3::up) : Vector3::right;
        self->LookAt(look, Vector3::Cross(right, ControlPosition() - self->position()));
    }
}

void MoveablePhysicsObject::UpdateControlTransform() {
    // Comes first so that a swiped distance counts in this frame's target. The lag it measures
    // therefore still uses the target of the frame before.
    UpdateTouchPad();
    m_TargetOrientationDelta = ControlRotation() * m_InverseControllerOrientation;
    // Without a smoothing time the turn is taken over at once, which also avoids dividing by zero.
    // Otherwise, 7.5 degrees behind with a 0.02 s frame and 0.1 s smoothing, the step is 0.5 x
    // 0.02 / 0.1, a tenth of the gap.
    if (orientationSmoothingTime > 0.0f) {
        const float angle = AngleBetween(m_OrientationDelta, m_TargetOrientationDelta);
        // Small turns are damped; from 15 degrees on the object follows at the full rate.
        const float t = engine::Mathf::Clamp01(angle / MAX_ANGULAR_DELTA) * engine::Time::deltaTime() / orientationSmoothingTime;
        m_OrientationDelta = Quaternion::Slerp(m_OrientationDelta, m_TargetOrientationDelta, t);
    } else {
        m_OrientationDelta = m_TargetOrientationDelta;
    }
    // The grab direction turned with the control and stretched to the distance: an object grabbed
    // at (0, 0, 3) from a control at the origin is wanted at (3, 0, 0) after a quarter turn about
    // the vertical axis.
    m_ControlTransformPosition = ControlPosition() + (m_OrientationDelta * m_NormalizedForward) * m_ControlZDistance;

    if (alwaysOnGround) {
        if (engine::Ref<engine::BoxCollider> box = m_InteractiveItem->GetComponent<engine::BoxCollider>()) {
            engine::RaycastHit hit;
            const engine::Ray down(transform()->position() + box->center(), Vector3::down);
            // Only nearly level ground counts, up to about 18 degrees of slope. The height puts
            // the box's base on the hit point: for size 2, centre 0.5, scale 1 and ground at 0,
            // the target is 0.5, and the box reaches from 0 to 2.
            if (engine::Physics::Raycast(down, hit, 500.0f) && Vector3::Dot(hit.normal, Vector3::up) > 0.95f)
                m_ControlTransformPosition.y =
                    hit.point.y + (box->size().y * 0.5f - box->center().y) * transform()->localScale().y;
        }
    }
    const float reach = std::max((ControlPosition() - m_ControlTransformPosition).Magnitude() - distanceFromControllerMin, 0.0f);
    // Full tension while the reach is within the allowed span, weaker beyond it: with limits 0.5
    // and 5 and the target 9.5 away, 4.5 / 9 gives 0.5. The small addend covers a reach of zero.
    m_ControlTension = engine::Mathf::Clamp01((distanceFromControllerMax - distanceFromControllerMin) / (reach + 0.0001f));
    const float mass = m_Rigidbody ? m_Rigidbody->mass() : rigidbodyMass;
    // The two limits bound the resulting factor, not the mass itself; mass 2 gives 5 before
    // clamping, so heavier bodies are pulled more slowly.
    m_WeightScale = engine::Mathf::Clamp(10.0f / mass, MIN_MASS, MAX_MASS);
}

void MoveablePhysicsObject::UpdateTouchPad() {
    // The touch that picked the object up may still be on the pad, so touches are ignored for a
    // while after the pick-up.
    if (!ZVInput::IsTouching() || engine::Time::unscaledTime() - m_LastSelectedBeginTime <= touchIgnoreDuration) return;
    m_DeltaTouch = ZVInput::GetDeltaTouch();
    // Vertical unless the horizontal part is at least twice the vertical one.
    const float swipe = std::fabs(m_DeltaTouch.x) < 2.0f * std::fabs(m_DeltaTouch.y) ? m_DeltaTouch.y : 0.0f;
    if (enableFarAndNear) {
        const Vector3 lag = m_ControlTransformPosition - (m_Rigidbody ? m_Rigidbody->position() : transform()->position());
        // The distance is held only when the object touches something, trails its target by 0.1 or
        // more, and the swipe would push the target further ahead. A swipe that brings the target
        // back has a negative product and is let through.
        if (!CheckOverlapColliders() || lag.Magnitude() < 0.1f || swipe * Vector3::Dot(lag, ControlForward()) < 0.0f)
            m_ControlZDistance += swipe * distanceIncrementOnSwipe * engine::Time::deltaTime() * 50.0f;
        m_ControlZDistance = engine::Mathf::Clamp(m_ControlZDistance, distanceFromControllerMin, distanceFromControllerMax);
    }
    // A vertical swipe ends here, so moving an object nearer or farther does not also scale or
    // turn it.
    if (swipe != 0.0f) return;
    if (enableScale) {
        float dx = m_DeltaTouch.x;
        // Each flag stops one direction only, so an object blocked from growing can still shrink.
        if ((dx > 0.0f && BlockScaleBig) || (dx < 0.0f && BlockScaleSmall)) dx = 0.0f;
        CurrentScaleRate = engine::Mathf::Clamp(CurrentScaleRate + dx * scaleSensitivity * engine::Time::deltaTime(),
                                                scaleOfOriginMin, scaleOfOriginMax);
        transform()->SetLocalScale(m_AwakeScale * CurrentScaleRate);
    } else if (enableRotate) {
        const float b = m_ObjectInverted ? -m_DeltaTouch.x : m_DeltaTouch.x;
        // The touch distance is read as radians and converted: 0.1 on an upright object turns it
        // by about -5.7 degrees.
        m_VerifyRotation = m_VerifyRotation * Quaternion::AngleAxis(-b * 57.29578f, Vector3::up);
    }
}

void MoveablePhysicsObject::FixedUpdate() {
    if (!m_InteractiveItem || !m_InteractiveItem->IsBeingSelected() || !m_Rigidbody) return;
    // Repeated at each physics step of a carry, since the body must be dynamic to be moved by the
    // velocity set below and to be stopped by what it hits.
    m_Rigidbody->SetUseGravity(false);
    m_Rigidbody->SetIsKinematic(false);
    MoveRigidbody();
}

void MoveablePhysicsObject::MoveRigidbody() {
    const Vector3 offset = m_ControlTransformPosition - m_Rigidbody->position();
    const float magnitude = offset.Magnitude();
    // Capped at unit length, and growing with the square of small distances.
    const Vector3 pull = magnitude > 1.0f ? offset / magnitude : offset * magnitude;
    // The share of the gap to the wanted velocity closed in this step: 0.02 s at full tension
    // gives 0.16. The clamp keeps it from overshooting.
    const float k = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * m_ControlTension * 8.0f);
    const Vector3 velocity = m_Rigidbody->velocity();
    m_Rigidbody->SetVelocity(velocity + (pull * m_WeightScale - velocity) * k);
    // Rotation is set by OnDrag(), so spin picked up from contacts is removed.
    m_Rigidbody->SetAngularVelocity(Vector3::zero);
}

bool MoveablePhysicsObject::CheckOverlapColliders() {
    if (!m_MovableCollider) m_MovableCollider = m_InteractiveItem->GetComponent<engine::BoxCollider>();
    if (!m_MovableCollider) return false;
    const engine::Ref<engine::Transform> box = m_MovableCollider->transform();
    const Vector3 scale = transform()->lossyScale();
    const Vector3 size = m_MovableCollider->size();
    // The box size is local and unscaled, while the query takes world half extents.
    const Vector3 halfExtents(size.x * 0.5f * scale.x, size.y * 0.5f * scale.y, size.z * 0.5f * scale.z);
    // The hits land in a member array, so no memory is allocated per call, and its size limits how
    // many are examined.
    const int count = engine::Physics::OverlapBoxNonAlloc(box->position(), halfExtents,
                                                          std::span<engine::Ref<engine::Collider>>(m_OverlapedColliders),
                                                          box->rotation());
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Collider>& other = m_OverlapedColliders[static_cast<std::size_t>(i)];
        // Colliders on the object itself or below it overlap it all the time and would otherwise
        // count as an obstacle.
        if (!other || other->transform()->IsChildOf(transform())) continue;
        if (!engine::Physics::GetIgnoreLayerCollision(sceneObject()->layer(), other->sceneObject()->layer())) return true;
    }
    return false;
}

void MoveablePhysicsObject::OnCollisionEnter(const engine::Collision& collision) { OnCollisionChanged(collision); }
void MoveablePhysicsObject::OnCollisionExit(const engine::Collision& collision) { OnCollisionChanged(collision); }

void MoveablePhysicsObject::OnCollisionChanged(const engine::Collision& collision) {
    const engine::Ref<engine::SceneObject> other = collision.sceneObject();
    // There is no control before the first pick-up. A distance written between two carries does
    // not matter, as OnSelect() measures it afresh.
    if (!other || IsIgnoreLayer(other->layer()) || !m_ControlTransform) return;
    // A blocked object pulls the control point back to itself, so it does not jump once free.
    m_ControlZDistance = Vector3::Distance(ControlPosition(), transform()->position());
}

}  // namespace dirudu
