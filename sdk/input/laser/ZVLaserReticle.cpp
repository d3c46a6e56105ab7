/*
 * Drives a reticle from the raycaster's first hit, once per frame through an end-of-frame
 * coroutine. Each pass picks a state, which switches the two visuals, then places the object and
 * finally scales it. A missing raycaster, a hidden reticle or an inactive reticle visual ends the
 * pass before any placement.
 */
#include "sdk/input/laser/ZVLaserReticle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/EndOfFrameStep.h"
#include "sdk/input/laser/ReticlePlacement.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

void ZVLaserReticle::Awake() {
    SetState(ReticleState::Hide);
    // The resting distance is held within the raycaster's range: with a far distance of 2, the
    // default 2.5 becomes 2. Without a raycaster it stays as set.
    if (m_Raycaster)
        defaultDistance = engine::Mathf::Clamp(defaultDistance, m_Raycaster->NearDistance(), m_Raycaster->FarDistance());
}

void ZVLaserReticle::OnEnable() { m_Routine = StartCoroutine(RunAtEndOfFrame([this] { OnEndOfFrame(); })); }

void ZVLaserReticle::OnDisable() { SetState(ReticleState::Hide); }

void ZVLaserReticle::SetState(ReticleState state) {
    m_State = state;
    // At most one visual is on; Hide matches neither comparison, so it turns both off.
    if (m_DefaultVisual) m_DefaultVisual->SetActive(state == ReticleState::Normal);
    if (m_HoverVisual) m_HoverVisual->SetActive(state == ReticleState::Hover);
}

void ZVLaserReticle::OnEndOfFrame() {
    if (!m_IsVisible || !ZVInput::ReticleVisualActive() || !m_Raycaster) {
        SetState(ReticleState::Hide);
        return;
    }
    const engine::RaycastResult first = m_Raycaster->FirstRaycastResult();
    const engine::Ref<engine::Transform> self = transform();
    if (first.isValid()) {
        SetState(ReticleState::Hover);
        self->SetPosition(first.worldPosition);
        // The reticle's forward axis follows the surface normal, and the beam's direction serves
        // only as the up hint.
        self->SetRotation(engine::Quaternion::LookRotation(first.worldNormal, m_Raycaster->transform()->forward()));
        m_HitTarget = first.gameObject;
    } else {
        SetState(ReticleState::Normal);
        RestReticleOnBeam(self, *m_Raycaster, defaultDistance);
        m_HitTarget = engine::Ref<engine::SceneObject>();
    }
    // Runs after both branches because the scale depends on the position just set.
    KeepReticleApparentSize(self, reticleSizeRatio);
}

}  // namespace dirudu
