/*
 * Records the object's pose at Start and restores it in the first Update that finds the object
 * below the height limit.
 */
#include "devtools/sdk_samples/display/RecyclableToys.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace dirudu {

void RecyclableToys::Start() {
    m_OriginPos = transform()->position();
    m_OriginRot = transform()->rotation();
}

void RecyclableToys::Update() {
    if (transform()->position().y < m_MinPositionY) RecycleSelf();
}

void RecyclableToys::RecycleSelf() {
    transform()->SetPositionAndRotation(m_OriginPos, m_OriginRot);
    // The body takes the same pose, and its speeds are cleared, or the fall would carry on from
    // the start point.
    if (engine::Ref<engine::Rigidbody> body = GetComponent<engine::Rigidbody>()) {
        body->SetPosition(m_OriginPos);
        body->SetRotation(m_OriginRot);
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
}

}  // namespace dirudu
