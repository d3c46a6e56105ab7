/*
 * Shows one child visual at a time, chosen from the raycaster's first hit and the trigger, and
 * moves the reticle to that hit. Awake prepares the hover tween; OnEnable starts a routine that
 * calls OnEndOfFrame, which picks the look mostly through SetState and then places and sizes the
 * object. SetState remembers the last state so that the pause and play tweens start on a change
 * only. The visuals and the raycaster have to be wired before Awake, which reads them once for the
 * hover scale and the distance clamp.
 */
#include "sdk/input/laser/BrightLaserReticle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/EndOfFrameStep.h"
#include "sdk/input/laser/ReticlePlacement.h"
#include "sdk/input/laser/LaserRaycastTarget.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/TransformTweens.h"

namespace dirudu {

using TargetType = LaserRaycastTarget::TargetTypeEnum;

void BrightLaserReticle::Awake() {
    InitHoverTween();
    SetState(ReticleState::Hide);
    // With a far distance of 2, for example, the default of 2.5 becomes 2, so the resting reticle
    // stays within the raycaster's reach.
    if (m_Raycaster)
        defaultDistance = engine::Mathf::Clamp(defaultDistance, m_Raycaster->NearDistance(), m_Raycaster->FarDistance());
}

void BrightLaserReticle::OnEnable() {
    PlayHoverTween();
    StartCoroutine(RunAtEndOfFrame([this] { OnEndOfFrame(); }));
}

// The end-of-frame routine stops with this behaviour, so no later step would put the visuals away.
void BrightLaserReticle::OnDisable() { SetState(ReticleState::Hide); }

void BrightLaserReticle::OnDestroy() {
    // The hover tween is set not to kill itself, so it has to be ended here before the transform
    // it scales is gone.
    for (tween::Tween* t : {&m_HoverEffectTween, &m_PauseEffectTween, &m_PlayEffectTween})
        if (*t) t->Kill();
}

void BrightLaserReticle::InitHoverTween() {
    if (!m_HoverVisual) return;
    const engine::Ref<engine::Transform> hover = m_HoverVisual->transform();
    // Saved before the visual is shrunk to zero, because it is the tween's goal; in the reverse
    // order the tween would run to zero.
    m_HoverScale = hover->localScale();
    hover->SetLocalScale(engine::Vector3::zero);
    m_HoverEffectTween = tween::Scale(hover, m_HoverScale, m_HoverEffectDuration);
    // Kept alive and paused, so that one tween can be restarted for each new hover.
    m_HoverEffectTween.SetEase(tween::Ease::Linear).SetAutoKill(false).Pause();
}

void BrightLaserReticle::PlayHoverTween() {
    if (m_HoverEffectTween) m_HoverEffectTween.Restart();
}

void BrightLaserReticle::PlayPauseTween() {
    // Has no effect until SetState has made the tween through ScaleTo.
    if (m_PauseEffectTween) m_PauseEffectTween.Restart();
}

void BrightLaserReticle::PlayPlayTween() {
    if (m_PlayEffectTween) m_PlayEffectTween.Restart();
}

void BrightLaserReticle::ShowOnly(const engine::Ref<engine::SceneObject>& visual) {
    // Unset visuals are skipped, so a null argument matches none of the others and switches them
    // all off.
    for (const engine::Ref<engine::SceneObject>& each : {m_DefaultVisual, m_HoverVisual, m_IBeamVisual, m_PauseVisual,
                                                         m_PlayVisual, m_HandUpVisual, m_HandDownVisual})
        if (each) each->SetActive(each == visual);
}

void BrightLaserReticle::ScaleTo(tween::Tween& running, const engine::Ref<engine::SceneObject>& visual, float scale) {
    // Ended first, so that two tweens never pull the same scale towards different goals.
    if (running) running.Kill();
    if (!visual) return;
    running = tween::Scale(visual->transform(), scale, m_HoverEffectDuration);
    running.SetEase(tween::Ease::Linear);
}

void BrightLaserReticle::SetState(ReticleState state) {
    // The tweens start when the look changes, not again in every frame that keeps it.
    const bool changed = !m_HasState || state != m_State;
    // Has to be read before ShowOnly switches the visual on; afterwards it would be active in
    // every case and the hover tween would not start.
    const bool hoverWasOff = !m_HoverVisual || !m_HoverVisual->activeSelf();
    m_State = state;
    m_HasState = true;
    switch (state) {
        case ReticleState::Hide: ShowOnly(nullptr); break;
        case ReticleState::Normal: ShowOnly(m_DefaultVisual); break;
        case ReticleState::Hover:
            ShowOnly(m_HoverVisual);
            if (hoverWasOff) PlayHoverTween();
            break;
        case ReticleState::Pause:
        case ReticleState::PauseClick:
            ShowOnly(m_PauseVisual);
            // Pulling the trigger over a pause target goes from Pause to PauseClick and shrinks
            // the icon from 5 to 4; holding it keeps the state, so no new tween starts.
            if (changed) ScaleTo(m_PauseEffectTween, m_PauseVisual, state == ReticleState::Pause ? 5.0f : 4.0f);
            break;
        case ReticleState::Play:
        case ReticleState::PlayClick:
            ShowOnly(m_PlayVisual);
            if (changed) ScaleTo(m_PlayEffectTween, m_PlayVisual, state == ReticleState::Play ? 5.0f : 4.0f);
            break;
        case ReticleState::HandUp: ShowOnly(m_HandUpVisual); break;
        case ReticleState::HandDown: ShowOnly(m_HandDownVisual); break;
    }
}

void BrightLaserReticle::OnEndOfFrame() {
    if (!m_IsVisible || !ZVInput::ReticleVisualActive() || !m_Raycaster) {
        SetState(ReticleState::Hide);
        return;
    }
    const engine::RaycastResult first = m_Raycaster->FirstRaycastResult();
    const bool pressed = ZVInput::GetButton(m_Raycaster->RelatedHand(), ControllerButton::TRIGGER);
    const engine::Ref<engine::Transform> self = transform();
    if (first.isValid()) {
        const engine::Ref<LaserRaycastTarget> marker = first.gameObject->GetComponent<LaserRaycastTarget>();
        // A hit without a marker counts as None and gets the hover look, or the default one while
        // the trigger is held.
        const TargetType type = marker ? marker->targetType : TargetType::None;
        if (type == TargetType::None) {
            SetState(pressed ? ReticleState::Normal : ReticleState::Hover);
            // The beam's direction is the up hint here, so the roll follows the pointer; the
            // marked targets below give no hint.
            self->SetRotation(engine::Quaternion::LookRotation(first.worldNormal, m_Raycaster->transform()->forward()));
        } else {
            switch (type) {
                case TargetType::Pause: SetState(pressed ? ReticleState::PauseClick : ReticleState::Pause); break;
                case TargetType::Play: SetState(pressed ? ReticleState::PlayClick : ReticleState::Play); break;
                case TargetType::Hand: SetState(pressed ? ReticleState::HandDown : ReticleState::HandUp); break;
                default:
                    // The I-beam has no state of its own.
                    SetState(ReticleState::Hide);
                    if (m_IBeamVisual) m_IBeamVisual->SetActive(true);
                    break;
            }
            self->SetRotation(engine::Quaternion::LookRotation(first.worldNormal));
        }
        self->SetPosition(first.worldPosition);
        m_HitTarget = first.gameObject;
    } else {
        SetState(ReticleState::Hide);
        RestReticleOnBeam(self, *m_Raycaster, defaultDistance);
        m_HitTarget = engine::Ref<engine::SceneObject>();
    }
    // Comes after both branches, since the scale depends on where the reticle has been placed.
    KeepReticleApparentSize(self, reticleSizeRatio);
}

}  // namespace dirudu
