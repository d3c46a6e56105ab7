/*
 * Tests the domain hand's laser against one box each frame and raises an event only when the
 * answer changes. Awake finds the box; Update builds the ray, compares the result with the stored
 * state and calls Hover or Out.
 */
#include "home/icons/pages/LaserRaycastCollisionReceiver.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void LaserRaycastCollisionReceiver::Awake() {
    m_BoxCollider = sceneObject()->GetComponent<engine::BoxCollider>();
    if (!m_BoxCollider) {
        engine::Debug::LogError("No Box Collider !!");
        engine::Object::Destroy(engine::Ref<engine::Object>(this));
        return;
    }
    m_BoxCollider->SetIsTrigger(true);
}

void LaserRaycastCollisionReceiver::Update() {
    if (!m_BoxCollider) return;
    // Stays false when the helper or the anchor is missing, so losing either while pointed at
    // raises OnOut.
    bool pointed = false;
    if (engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper()) {
        const ControllerAnchorEnum which = ZVInput::DomainHand() == ControllerHandEnum::Left
                                               ? ControllerAnchorEnum::LeftLaserAnchor
                                               : ControllerAnchorEnum::RightLaserAnchor;
        if (engine::Ref<engine::Transform> laser = anchors->GetAnchor(which)) {
            const engine::Ray ray(laser->position(), laser->forward());
            pointed = engine::Physics::Raycast(ray) && m_BoxCollider->bounds().IntersectRay(ray);
        }
    }
    if (pointed == m_IsBeingPointAt) return;
    // Stored before the event, so a handler that reads IsBeingPointAt sees the new state.
    m_IsBeingPointAt = pointed;
    if (pointed)
        Hover();
    else
        Out();
}

}  // namespace dirudu
