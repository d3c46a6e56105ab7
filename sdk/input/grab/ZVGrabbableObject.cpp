/*
 * Holds an object's grab state and keeps its rigid body kinematic while a grabber has it. The
 * grabber reference is the whole state: GrabBegin sets it, GrabEnd clears it, and both move
 * methods do nothing without it. OnAwake has to run before the first grab, because it fetches the
 * body and the kinematic flag that GrabEnd writes back.
 */
#include "sdk/input/grab/ZVGrabbableObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/grab/ZVGrabber.h"

namespace dirudu {

void ZVGrabbableObject::OnAwake() {
    m_AttachedRigidbody = GetComponent<engine::Rigidbody>();
    m_OriginRigidbodyKinematic = m_AttachedRigidbody && m_AttachedRigidbody->isKinematic();
    CheckColliders();
}

void ZVGrabbableObject::CheckColliders() {
    // Null entries go first, so that a list with nothing else in it counts as empty and is filled
    // from the children.
    std::erase_if(m_AttachedColliders, [](const engine::Ref<engine::Collider>& c) { return !c; });
    if (m_AttachedColliders.empty()) m_AttachedColliders = GetComponentsInChildren<engine::Collider>(true);
    if (m_AttachedColliders.empty()) ZVDebugger::Error(MissingCollidersError);
}

const std::vector<engine::Ref<engine::Collider>>& ZVGrabbableObject::AttachedColliders() {
    if (m_AttachedColliders.empty()) m_AttachedColliders = GetComponentsInChildren<engine::Collider>(true);
    return m_AttachedColliders;
}

void ZVGrabbableObject::SetAttachedColliders(std::vector<engine::Ref<engine::Collider>> colliders) {
    m_AttachedColliders = std::move(colliders);
}

void ZVGrabbableObject::GrabBegin(const engine::Ref<ZVGrabber>& grabber) {
    if (IsBeingGrabbed() || !grabber) return;
    if (m_AttachedRigidbody) m_AttachedRigidbody->SetIsKinematic(true);
    m_Grabber = grabber;
    // Raised last, so handlers already find the object held and its body kinematic.
    OnGrabBegan.Invoke();
}

void ZVGrabbableObject::GrabEnd() {
    if (m_AttachedRigidbody) m_AttachedRigidbody->SetIsKinematic(m_OriginRigidbodyKinematic);
    // Cleared before the event, so a handler of OnGrabEnded can already grab the object again.
    m_Grabber = engine::Ref<ZVGrabber>();
    OnGrabEnded.Invoke();
}

void ZVGrabbableObject::MoveRigidbody(const engine::Vector3& targetPos, const engine::Quaternion& targetRot) {
    if (!IsBeingGrabbed() || !m_AttachedRigidbody) return;
    m_AttachedRigidbody->MovePosition(targetPos);
    m_AttachedRigidbody->MoveRotation(targetRot);
}

void ZVGrabbableObject::MoveTransform(const engine::Vector3& targetPos, const engine::Quaternion& targetRot) {
    if (!IsBeingGrabbed()) return;
    transform()->SetPositionAndRotation(targetPos, targetRot);
}

}  // namespace dirudu
