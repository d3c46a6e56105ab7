#include "framework/effects/MXButtonTweenAnimation.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/input/PointableItem.h"
#include "framework/uikit/SoundEffect.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void MXButtonTweenAnimation::Awake() {
    if (!m_InteractiveItem) m_InteractiveItem = GetComponent<PointableItem>();
    if (!m_InteractiveItem) {
        engine::Debug::LogError("[MXButtonTweenAnimation] No interactive item on " + name());
        return;
    }
    m_Subscription.Subscribe(*m_InteractiveItem, [this] { Hover(); }, [this] { Out(); }, [this] { Down(); }, [this] { Up(); });

    m_CachedLocalScale = m_InteractiveItem->transform()->localScale();
    if (m_IconGo) {
        m_CachedIconLocalPosition = m_IconGo->transform()->localPosition();
        m_CachedIconLocalScale = m_IconGo->transform()->localScale();
    }
    SetHoverTween(GetDefaultHoverInTween());
    m_PressDownTween = GetDefaultDownTween();
    m_FallbackTween = GetFallbackTween();
    IconBgAnimation().Init();
}

tween::Tween MXButtonTweenAnimation::Motion(float iconZ, const engine::Vector3* iconScale,
                                            const engine::Vector3* itemScale, tween::Ease ease, bool setEase) {
    tween::Sequence sequence = tween::Sequence::Create();
    if (m_IconGo) {
        sequence.Join(tween::LocalMoveZ(m_IconGo->transform(), iconZ, m_TweenDuration));
        if (iconScale) sequence.Join(tween::Scale(m_IconGo->transform(), *iconScale, m_TweenDuration));
    }
    if (itemScale && m_InteractiveItem) {
        sequence.Join(tween::Scale(m_InteractiveItem->transform(), *itemScale, m_TweenDuration));
    }
    if (setEase) sequence.SetEase(ease);
    sequence.SetAutoKill(false).Pause();
    if (m_InteractiveItem) sequence.SetLink(m_InteractiveItem->sceneObject());
    return sequence;
}

tween::Tween MXButtonTweenAnimation::GetDefaultHoverInTween() {
    const engine::Vector3 iconScale = m_CachedIconLocalScale * (1.0f + m_HoverByScale);
    return Motion(m_CachedIconLocalPosition.z - m_HoverFowardDistance, &iconScale, nullptr, tween::Ease::Linear, true);
}

tween::Tween MXButtonTweenAnimation::GetDefaultDownTween() {
    const engine::Vector3 itemScale = m_CachedLocalScale * 0.8f;
    return Motion(m_CachedIconLocalPosition.z, nullptr, &itemScale, tween::Ease::OutQuad, true);
}

tween::Tween MXButtonTweenAnimation::GetFallbackTween() {
    return Motion(m_CachedIconLocalPosition.z, nullptr, &m_CachedLocalScale, tween::Ease::Unset, false);
}

void MXButtonTweenAnimation::SetHoverTween(const tween::Tween& tween) {
    if (!(m_HoverInTween == tween)) m_HoverInTween.Kill();
    m_HoverInTween = tween;
    if (!m_IsHovering) ResetTween();
}

void MXButtonTweenAnimation::SetPressDownTween(const tween::Tween& tween) {
    if (!(m_PressDownTween == tween)) m_PressDownTween.Kill();
    m_PressDownTween = tween;
    if (!m_IsDowning) ResetTween();
}

void MXButtonTweenAnimation::Hover() {
    IconBgAnimation().OnHover();
    m_IsHovering = true;
    SoundEffect::Play(HoverSound, 1.0f, 0.0f, 1.0f, false, nullptr);
    m_HoverInTween.Restart();
}

void MXButtonTweenAnimation::Out() {
    IconBgAnimation().OnOut();
    m_IsHovering = false;
    if (!m_IsDowning) m_HoverInTween.PlayBackwards();
}

void MXButtonTweenAnimation::Down() {
    m_IsDowning = true;
    m_PressDownTween.Restart();
}

void MXButtonTweenAnimation::Up() {
    m_IsDowning = false;
    if (m_IsHovering) {
        m_PressDownTween.PlayBackwards();
    } else {
        m_FallbackTween.Restart();
    }
    engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
    if (events && events->currentSelectedGameObject() == sceneObject()) events->SetSelectedGameObject(nullptr);
}

void MXButtonTweenAnimation::ResetTween() {
    m_HoverInTween.PlayBackwards();
    m_PressDownTween.PlayBackwards();
}

void MXButtonTweenAnimation::OnEnable() {
    if (!m_InteractiveItem) return;
    m_InteractiveItem->transform()->SetLocalScale(m_CachedLocalScale);
    if (m_IconGo) m_IconGo->transform()->SetLocalPosition(m_CachedIconLocalPosition);
}

void MXButtonTweenAnimation::OnDestroy() {
    if (m_InteractiveItem) m_Subscription.Unsubscribe(*m_InteractiveItem);
}

}  // namespace dirudu
