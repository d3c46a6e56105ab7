/*
 * Connects a pointable item's four events to inherited handlers and supplies the hover and
 * fallback tweens. Awake finds the item, subscribes, records the rest pose and then builds the
 * tweens. OnEnable restores that pose, and OnDestroy ends the subscription.
 */
#include "ui/buttons/InteractiveAnim_MoveForward.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/input/PointableItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void InteractiveAnim_MoveForward::Awake() {
    if (!m_Interactive) m_Interactive = GetComponent<PointableItem>();
    if (!m_Interactive) {
        engine::Debug::LogError("[InteractiveAnim_MoveForward] No interactive item on " + name());
        return;
    }
    // The handlers hold a plain this pointer, so OnDestroy has to remove them before the component
    // goes away.
    m_Subscription.Subscribe(*m_Interactive, [this] { Hover(); }, [this] { Out(); }, [this] { Down(); }, [this] { Up(); });
    // The tween builders take their end values from the m_Cached rest pose, so it is recorded
    // before they run.
    KeepRestPose(m_Interactive->transform(), m_Target);
    SetHoverTween(GetDefaultHoverInTween());
    m_PressDownTween = GetDefaultDownTween();
    m_FallbackTween = GetFallbackTween();
}

tween::Tween InteractiveAnim_MoveForward::GetDefaultHoverInTween() {
    tween::Sequence sequence = tween::Sequence::Create();
    // Without a target the sequence stays empty but is still returned. With the default settings,
    // a target resting at z 5 and scale 1 goes to z -15 and scale 1.1.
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

void InteractiveAnim_MoveForward::OnEnable() {
    // An object disabled in mid-motion would otherwise come back in its half-moved pose.
    if (m_Interactive) RestoreRestPose(m_Interactive->transform(), m_Target);
}

void InteractiveAnim_MoveForward::OnDestroy() {
    if (m_Interactive) m_Subscription.Unsubscribe(*m_Interactive);
}

}  // namespace dirudu
