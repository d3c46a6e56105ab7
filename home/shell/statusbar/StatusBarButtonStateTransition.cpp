/*
 * Turns the pointer events of one ARInteractiveItem into a hover sound and tween playback. Awake
 * remembers the item's resting pose, subscribes the four handlers and builds the default tweens
 * once; the handlers then only play, rewind or restart the stored handles. Every handle is tested
 * with IsActive before use, so a tween that was never set is skipped. OnDestroy gives back the
 * subscriptions made in Awake.
 */
#include "home/shell/statusbar/StatusBarButtonStateTransition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/uikit/SoundEffect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void StatusBarButtonStateTransition::Awake() {
    if (!m_InteractiveItem) m_InteractiveItem = GetComponent<ARInteractiveItem>();
    if (!m_InteractiveItem) return;
    const engine::Ref<engine::Transform> item = m_InteractiveItem->transform();
    m_CachedLocalScale = item->localScale();
    m_CachedLocalPosition = item->localPosition();
    m_Cached = true;
    engine::Ref<StatusBarButtonStateTransition> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    m_DownToken = m_InteractiveItem->OnDown.Subscribe([self] {
        if (self) self->OnDown();
    });
    m_UpToken = m_InteractiveItem->OnUp.Subscribe([self] {
        if (self) self->OnUp();
    });
    // Both default tweens depend on the icon: without one, the press shrink of the item is not
    // built either.
    if (!m_UseDefaultTween || !m_IconGo) return;
    const engine::Ref<engine::SceneObject> owner = m_InteractiveItem->sceneObject();
    // Auto-kill is off and the tween starts paused, so this one handle can run forwards and
    // backwards on every hover; the link ties its life to the item's object.
    m_HoverInTween = tween::LocalMoveZ(m_IconGo->transform(), ICON_HOVER_Z, HOVER_DURATION);
    m_HoverInTween.SetEase(tween::Ease::OutQuad).SetAutoKill(false).SetLink(owner).Pause();
    tween::Sequence press = tween::Sequence::Create();
    // Append followed by Join runs both parts over the same 0.1 s, the icon going to z 0 while the
    // item goes to scale 0.8.
    press.Append(tween::LocalMoveZ(m_IconGo->transform(), 0.0f, PRESS_DURATION).SetEase(tween::Ease::OutQuad))
        .Join(tween::Scale(item, PRESS_SCALE, PRESS_DURATION).SetEase(tween::Ease::OutQuad))
        .SetAutoKill(false)
        .SetLink(owner)
        .Pause();
    m_PressDownTween = press;
}

void StatusBarButtonStateTransition::OnEnable() {
    // Without the flag, the default scale of 1 and zero position would overwrite the pose of an
    // item that Awake never measured.
    if (!m_Cached || !m_InteractiveItem) return;
    m_InteractiveItem->transform()->SetLocalScale(m_CachedLocalScale);
    m_InteractiveItem->transform()->SetLocalPosition(m_CachedLocalPosition);
}

void StatusBarButtonStateTransition::OnDestroy() {
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
    m_InteractiveItem->OnDown.Unsubscribe(m_DownToken);
    m_InteractiveItem->OnUp.Unsubscribe(m_UpToken);
}

void StatusBarButtonStateTransition::SetHoverTween(const tween::Tween& inTween, const tween::Tween& outTween) {
    m_HoverInTween = inTween;
    m_HoverOutTween = outTween;
    // The new in tween is already stored here, so it is the one rewound; under a hovering pointer
    // nothing is rewound.
    if (!m_InteractiveItem || !m_InteractiveItem->IsHovering) ResetTween();
}

void StatusBarButtonStateTransition::SetPressTween(const tween::Tween& downTween, const tween::Tween& upTween) {
    m_PressDownTween = downTween;
    m_PressUpTween = upTween;
}

void StatusBarButtonStateTransition::ResetTween() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    if (m_PressDownTween.IsActive()) m_PressDownTween.PlayBackwards();
}

void StatusBarButtonStateTransition::OnHover() {
    SoundEffect::Play(HOVER_SOUND, 1.0f, 0.0f, 1.0f, false, nullptr);
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayForward();
}

void StatusBarButtonStateTransition::OnOut() {
    // Rewinding starts from where the hover-in tween stands: after 0.1 s of the 0.2 s lift, the
    // way back also takes 0.1 s.
    if (m_HoverOutTween.IsActive())
        m_HoverOutTween.Restart();
    else if (m_HoverInTween.IsActive())
        m_HoverInTween.PlayBackwards();
}

void StatusBarButtonStateTransition::OnDown() {
    // Restart begins at the tween's start even when the previous release is still rewinding.
    if (m_PressDownTween.IsActive()) m_PressDownTween.Restart();
}

void StatusBarButtonStateTransition::OnUp() {
    if (m_PressUpTween.IsActive())
        m_PressUpTween.Restart();
    else if (m_PressDownTween.IsActive())
        m_PressDownTween.PlayBackwards();
}

}  // namespace dirudu
