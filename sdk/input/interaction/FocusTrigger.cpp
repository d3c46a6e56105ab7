/*
 * Tells listeners when the laser or the gaze enters and leaves the box on the same object. Update
 * casts the ray every frame and compares the result with the last one, so Hover and Out are called
 * only on a change.
 */
#include "sdk/input/interaction/FocusTrigger.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void FocusTrigger::Awake() {
    m_BoxCollider = GetComponent<engine::BoxCollider>();
    if (!m_BoxCollider) {
        engine::Debug::LogError("No Box Collider !!");
        engine::Object::Destroy(this);
        return;
    }
    // As a trigger the box still answers the ray but does not physically stop objects that move
    // through it.
    m_BoxCollider->SetIsTrigger(true);
}

void FocusTrigger::Update() {
    if (!m_BoxCollider) return;
    const bool was = m_IsFocusing;
    m_IsFocusing = CheckHovering();
    if (!was && m_IsFocusing) Hover();
    if (was && !m_IsFocusing) Out();
}

void FocusTrigger::Hover() {
    if (OnHover) OnHover();
}

void FocusTrigger::Out() {
    if (OnOut) OnOut();
}

bool FocusTrigger::Raycast(const engine::Ray& ray) const {
    engine::RaycastHit hit;
    return m_BoxCollider && m_BoxCollider->Raycast(ray, hit, 100.0f);
}

bool FocusTrigger::CheckHovering() const {
    // Counting as not hovered makes Update call Out when a pickup begins, and Hover again after
    // the release if the ray still hits.
    if (LostFocusWhenPickingUpObject && MoveablePhysicsObject::IsAnyObjectPickedUp) return false;
    engine::Ref<engine::Transform> from;
    if (triggerSource == TriggerSource::Laser) {
        if (engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper())
            from = anchors->GetAnchor(ZVInput::DomainHand() == ControllerHandEnum::Left ? ControllerAnchorEnum::LeftLaserAnchor
                                                                                         : ControllerAnchorEnum::RightLaserAnchor);
    } else if (triggerSource == TriggerSource::Gaze) {
        from = ZVInput::CameraCenter();
    }
    // A missing anchor or camera also ends a focus that was held, through the same change in
    // Update.
    if (!from) return false;
    return Raycast(engine::Ray(from->position(), from->forward()));
}

}  // namespace dirudu
