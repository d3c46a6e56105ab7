/*
 * Connects a pointable item's hover, leave, press and release to sequences that move and scale a
 * button. Awake subscribes, records the rest pose and then builds the three motions from it, so
 * the pose must be cached before the getters run. HoverPressMotion chooses which motion plays,
 * while the methods here add the icon background and the selection.
 */
#include "framework/effects/MXButtonTweenAnimation.h"

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/input/PointableItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void MXButtonTweenAnimation::Awake() {
    if (!m_InteractiveItem) m_InteractiveItem = GetComponent<PointableItem>();
    if (!m_InteractiveItem) {
        engine::Debug::LogError("[MXButtonTweenAnimation] No interactive item on " + name());
        return;
    }
    // The lambdas reach this class's Hover, Out and Up, which hide the non-virtual base ones. They
    // capture this, so the subscription has to end in OnDestroy.
    m_Subscription.Subscribe(*m_InteractiveItem, [this] { Hover(); }, [this] { Out(); }, [this] { Down(); }, [this] { Up(); });

    KeepRestPose(m_InteractiveItem->transform(), m_IconGo);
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
    // Auto-kill is off so that a finished sequence can be restarted or played backwards, and the
    // pause keeps it from running as soon as it is built.
    sequence.SetAutoKill(false).Pause();
    if (m_InteractiveItem) sequence.SetLink(m_InteractiveItem->sceneObject());
    return sequence;
}

tween::Tween MXButtonTweenAnimation::GetDefaultHoverInTween() {
    // With the defaults, an icon of scale 1 at z 0 grows to 1.1 and moves to z -20.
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

void MXButtonTweenAnimation::Hover() {
    IconBgAnimation().OnHover();
    HoverPressMotion::Hover();
}

void MXButtonTweenAnimation::Out() {
    IconBgAnimation().OnOut();
    HoverPressMotion::Out();
}

void MXButtonTweenAnimation::Up() {
    HoverPressMotion::Up();
    engine::Ref<engine::EventSystem> events = engine::EventSystem::current();
    // Only this button's own selection is cleared; another selected object stays selected.
    if (events && events->currentSelectedGameObject() == sceneObject()) events->SetSelectedGameObject(nullptr);
}

void MXButtonTweenAnimation::OnEnable() {
    // A button disabled in mid-motion comes back with its rest scale and icon position.
    if (m_InteractiveItem) RestoreRestPose(m_InteractiveItem->transform(), m_IconGo);
}

void MXButtonTweenAnimation::OnDestroy() {
    if (m_InteractiveItem) m_Subscription.Unsubscribe(*m_InteractiveItem);
}

}  // namespace dirudu
