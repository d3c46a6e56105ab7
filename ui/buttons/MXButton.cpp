/*
 * Hands each pointer event to the tween base first and then mirrors it as a bool on the animators,
 * so tweens and controllers run side by side. While hovered, Update poses the button from the
 * current raycast hit, and Out clears that pose.
 */
#include "ui/buttons/MXButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ZVEventCenter.h"
#include "ui/buttons/MXUICommonString.h"

namespace dirudu {

bool MXButton::Hover() {
    MXTweenButton::Hover();
    SetBool(MXUICommonString::PARAM_BOOL_HOVERING, true);
    return true;
}

bool MXButton::Out() {
    MXTweenButton::Out();
    SetBool(MXUICommonString::PARAM_BOOL_HOVERING, false);
    const engine::Ref<engine::Transform> self = transform();
    if (self->parent()) {
        // The rest pose is zero position and no rotation, not a saved one, so the button's
        // placement has to sit on its parent.
        self->SetLocalPosition(engine::Vector3::zero);
        self->SetLocalRotation(engine::Quaternion::identity);
    }
    return true;
}

bool MXButton::Down() {
    MXTweenButton::Down();
    SetBool(MXUICommonString::PARAM_BOOL_PRESSING, true);
    return true;
}

bool MXButton::Up() {
    MXTweenButton::Up();
    SetBool(MXUICommonString::PARAM_BOOL_PRESSING, false);
    return true;
}

void MXButton::OnEnable() {
    MXTweenButton::OnEnable();
    for (const engine::Ref<engine::Animator>& animator : m_Animators) {
        // Layer 0 has to exist before its current state can be read below.
        if (!animator || animator->layerCount() == 0) continue;
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, 1.0f);
    }
}

void MXButton::Update() {
    MXTweenButton::Update();
    if (!IsHovering || !m_MoveCloseToHit) return;
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    const engine::Ref<engine::Transform> self = transform();
    const engine::Ref<engine::Transform> parent = self->parent();
    if (!hit.isValid() || !parent) return;
    // Measured in the parent's space, which the button's own shift and tilt do not change. A hit
    // at (0.2, 0.1) there gives position (0.01, 0.005, 0) and angles (5, -10, 0).
    const engine::Vector3 p = parent->InverseTransformPoint(hit.worldPosition);
    self->SetLocalPosition({HoveringDistanceRatio * p.x, HoveringDistanceRatio * p.y, 0.0f});
    self->SetLocalEulerAngles({HoveringRotationRatio * p.y, -HoveringRotationRatio * p.x, 0.0f});
}

void MXButton::SetBool(const char* name, bool value) {
    for (const engine::Ref<engine::Animator>& animator : m_Animators)
        if (animator) animator->SetBool(name, value);
}

}  // namespace dirudu
