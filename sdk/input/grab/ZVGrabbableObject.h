#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class ZVGrabber;

// An object a ZVGrabber can take along. It needs a rigid body, whose kinematic flag at wake is
// given back on every release, and colliders (its own or its children's) that measure how near
// the grabber is. Main thread.
class ZVGrabbableObject : public engine::Behaviour {
public:
    static constexpr const char* MissingCollidersError =
        "AttachedColliders can not be null for ZVGrabbableObject, please set collider !";

    ZVEvent<> OnGrabBegan;
    ZVEvent<> OnGrabEnded;

    engine::Ref<ZVGrabber> Grabber() const { return m_Grabber; }
    bool CanGrab() const { return !m_Grabber; }
    bool IsBeingGrabbed() const { return static_cast<bool>(m_Grabber); }
    // Looked up again first while empty.
    const std::vector<engine::Ref<engine::Collider>>& AttachedColliders();
    // The colliders that count, set in the scene before the object wakes; none means all of them.
    void SetAttachedColliders(std::vector<engine::Ref<engine::Collider>> colliders);

    // Nothing when already held or without a grabber.
    void GrabBegin(const engine::Ref<ZVGrabber>& grabber);
    void GrabEnd();
    // Only while held.
    void MoveRigidbody(const engine::Vector3& targetPos, const engine::Quaternion& targetRot);
    void MoveTransform(const engine::Vector3& targetPos, const engine::Quaternion& targetRot);

    void Awake() override { OnAwake(); }

protected:
    // The wake step; derived objects extend it.
    virtual void OnAwake();

private:
    void CheckColliders();

    engine::Ref<ZVGrabber> m_Grabber;
    engine::Ref<engine::Rigidbody> m_AttachedRigidbody;
    std::vector<engine::Ref<engine::Collider>> m_AttachedColliders;
    bool m_OriginRigidbodyKinematic = false;
};

}  // namespace dirudu
