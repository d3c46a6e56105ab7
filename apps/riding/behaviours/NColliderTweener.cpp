/*
 * Moves and scales an item between its rest pose, recorded at Start, and a hover pose derived from
 * it. Goals come from the recorded pose, so repeated hovers do not drift.
 */
#include "apps/riding/behaviours/NColliderTweener.h"

#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void NColliderTweener::Start() {
    m_OriginPos = transform()->position();
    m_OriginLocalScale = transform()->localScale();
}

void NColliderTweener::Replay(tween::Tween& extra) {
    // An extra tween that was not set is not active and is skipped.
    if (extra.IsActive()) extra.Restart();
}

void NColliderTweener::PlayEnterTween() {
    m_Move.Kill();
    m_Scale.Kill();
    // With the defaults the goal lies 0.02 against the forward axis, at 1.1 times the rest scale.
    m_Move = tween::Move(transform(), m_OriginPos - transform()->forward() * m_HoverOffset, m_MoveDuration);
    m_Scale = tween::Scale(transform(), m_OriginLocalScale * m_HoverScale, m_MoveDuration);
}

void NColliderTweener::PlayExitTween() {
    m_Move.Kill();
    m_Scale.Kill();
    m_Move = tween::Move(transform(), m_OriginPos, m_MoveDuration);
    m_Scale = tween::Scale(transform(), m_OriginLocalScale, m_MoveDuration);
}

void NColliderTweener::OnPointerEnterEvent() {
    PlayEnterTween();
    Replay(tweenerEnter);
}

void NColliderTweener::OnPointerExitEvent() {
    PlayExitTween();
    Replay(tweenerExit);
}

void NColliderTweener::OnPointerClickEvent() {
    PlayExitTween();
    Replay(tweenerClick);
    // Called last, when the return tweens are already running.
    if (clickEvent) clickEvent();
}

}  // namespace dirudu
