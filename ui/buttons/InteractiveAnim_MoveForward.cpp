#include "ui/buttons/InteractiveAnim_MoveForward.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/input/PointableItem.h"
#include "framework/uikit/SoundEffect.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void InteractiveAnim_MoveForward::Awake() {
    if (!m_Interactive) m_Interactive = GetComponent<PointableItem>();
    if (!m_Interactive) {
        engine::Debug::LogError("[InteractiveAnim_MoveForward] No interactive item on " + name());
        return;
    }
    m_Subscription.Subscribe(*m_Interactive, [this] { Hover(); }, [this] { Out(); }, [this] { Down(); }, [this] { Up(); });
    m_CachedLocalScale = m_Interactive->transform()->localScale();
    if (m_Target) {
        m_CachedIconLocalPosition = m_Target->transform()->localPosition();
        m_CachedIconLocalScale = m_Target->transform()->localScale();
    }
    SetHoverTween(GetDefaultHoverInTween());
    m_PressDownTween = GetDefaultDownTween();
    m_FallbackTween = GetFallbackTween();
}

tween::Tween InteractiveAnim_MoveForward::GetDefaultHoverInTween() {
    tween::Sequence sequence = tween::Sequence::Create();
    if (m_Target) {
        // Linear each: the sequence's ease does not reach the tweens inside it.
        sequence.Join(tween::LocalMoveZ(m_Target->transform(), m_CachedIconLocalPosition.z - m_HoverFowardDistance,
                                        m_TweenDuration)
                          .SetEase(tween::Ease::Linear));
        sequence.Join(tween::Scale(m_Target->transform(), m_CachedIconLocalScale * (1.0f + m_HoverByScale), m_TweenDuration)
                          .SetEase(tween::Ease::Linear));
    }
    sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).Pause();
    if (m_Interactive) sequence.SetLink(m_Interactive->sceneObject());
    return sequence;
}

// Back to the resting depth and the item's own scale; the picture's growth is not part of it.
tween::Tween InteractiveAnim_MoveForward::GetFallbackTween() {
    tween::Sequence sequence = tween::Sequence::Create();
    if (m_Target) sequence.Join(tween::LocalMoveZ(m_Target->transform(), m_CachedIconLocalPosition.z, m_TweenDuration));
    if (m_Interactive) sequence.Join(tween::Scale(m_Interactive->transform(), m_CachedLocalScale, m_TweenDuration));
    sequence.SetAutoKill(false).Pause();
    if (m_Interactive) sequence.SetLink(m_Interactive->sceneObject());
    return sequence;
}

void InteractiveAnim_MoveForward::SetHoverTween(const tween::Tween& tween) {
    if (!(m_HoverInTween == tween)) m_HoverInTween.Kill();
    m_HoverInTween = tween;
    if (!m_IsHovering) ResetTween();
}

void InteractiveAnim_MoveForward::SetPressDownTween(const tween::Tween& tween) {
    if (!(m_PressDownTween == tween)) m_PressDownTween.Kill();
    m_PressDownTween = tween;
    if (!m_IsDowning) ResetTween();
}

void InteractiveAnim_MoveForward::ResetTween() {
    if (m_HoverInTween) m_HoverInTween.PlayBackwards();
    if (m_PressDownTween) m_PressDownTween.PlayBackwards();
}

void InteractiveAnim_MoveForward::Hover() {
    m_IsHovering = true;
    SoundEffect::Play(HoverSound, 1.0f, 0.0f, 1.0f, false, nullptr);
    if (m_HoverInTween) m_HoverInTween.Restart();
}

void InteractiveAnim_MoveForward::Out() {
    m_IsHovering = false;
    if (!m_IsDowning && m_HoverInTween) m_HoverInTween.PlayBackwards();
}

void InteractiveAnim_MoveForward::Down() {
    m_IsDowning = true;
    if (m_PressDownTween) m_PressDownTween.Restart();
}

void InteractiveAnim_MoveForward::Up() {
    m_IsDowning = false;
    if (m_IsHovering) {
        if (m_PressDownTween) m_PressDownTween.PlayBackwards();
    } else if (m_FallbackTween) {
        m_FallbackTween.Restart();
    }
}

void InteractiveAnim_MoveForward::OnEnable() {
    if (!m_Interactive) return;
    m_Interactive->transform()->SetLocalScale(m_CachedLocalScale);
    if (m_Target) m_Target->transform()->SetLocalPosition(m_CachedIconLocalPosition);
}

void InteractiveAnim_MoveForward::OnDestroy() {
    if (m_Interactive) m_Subscription.Unsubscribe(*m_Interactive);
}

}  // namespace dirudu
