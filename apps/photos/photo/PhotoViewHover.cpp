/*
 * Turns the pointer events of an interactive item into scale movements of the object itself. Awake
 * finds the item and subscribes, the handlers build a movement on first use and afterwards only
 * run it forwards or backwards, and OnDestroy kills the movements and gives the event tokens back.
 * Without an item, Awake subscribes to nothing.
 */
#include "apps/photos/photo/PhotoViewHover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu::photo {

namespace {

// The end scale is worked out once, at this call: a local scale of 2 with factor 1.3 ends at 2.6,
// and every later play of the same movement reuses that value.
tween::Tween PausedScale(const engine::Ref<engine::Transform>& target, float factor, float duration, tween::Ease ease) {
    tween::Sequence sequence = tween::Sequence::Create();
    // The ease goes on the tween itself: a sequence's ease would come on top of the tween's own.
    sequence.Append(tween::Scale(target, target->localScale() * factor, duration).SetEase(ease));
    // Auto-kill is off because a finished movement must stay active to be played backwards later.
    // It starts paused so that the caller picks the direction, and the link ties its life to the
    // target's object.
    sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(target->sceneObject()).Pause();
    return sequence;
}

}  // namespace

void PhotoThumbnailScrollbarView::Awake() {
    if (!m_InteractiveItem) m_InteractiveItem = sceneObject()->GetComponent<ARInteractiveItem>();
    if (!m_InteractiveItem) return;
    engine::Ref<PhotoThumbnailScrollbarView> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    m_ClickToken = m_InteractiveItem->OnClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void PhotoThumbnailScrollbarView::OnDestroy() {
    m_HoverInTween.Kill();
    // Null when Awake found no item, in which case there is no subscription to give back.
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
    m_InteractiveItem->OnClick.Unsubscribe(m_ClickToken);
}

void PhotoThumbnailScrollbarView::OnHover() {
    m_IsHover = true;
    // Built on the first hover only. Rebuilding it on a hover during the way back would take the
    // half-grown scale as its base, and the handle would grow a little more each time.
    if (!m_HoverInTween.IsActive()) m_HoverInTween = PausedScale(transform(), HOVER_SCALE, HOVER_DURATION, tween::Ease::Linear);
    m_HoverInTween.PlayForward();
}

void PhotoThumbnailScrollbarView::OnOut() {
    m_IsHover = false;
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
}

void PhotoThumbnailScrollbarView::OnClick() {
    // A click counts only between OnHover and OnOut; one that comes outside that span is dropped.
    if (m_IsHover && m_InteractiveItem) m_InteractiveItem->TriggerAutoSelect();
}

void PhotoViewHover::Awake() {
    if (!m_InteractiveItem) m_InteractiveItem = sceneObject()->GetComponent<ARInteractiveItem>();
    if (!m_InteractiveItem) return;
    engine::Ref<PhotoViewHover> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    m_DownToken = m_InteractiveItem->OnDown.Subscribe([self] {
        if (self) self->ClickDown();
    });
    m_UpToken = m_InteractiveItem->OnUp.Subscribe([self] {
        if (self) self->ClickUp();
    });
}

void PhotoViewHover::OnDestroy() {
    m_HoverInTween.Kill();
    m_ClickTween.Kill();
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
    m_InteractiveItem->OnDown.Unsubscribe(m_DownToken);
    m_InteractiveItem->OnUp.Unsubscribe(m_UpToken);
}

void PhotoViewHover::OnHover() {
    if (!m_HoverInTween.IsActive()) m_HoverInTween = PausedScale(transform(), HOVER_SCALE, DURATION, tween::Ease::OutCubic);
    m_HoverInTween.PlayForward();
}

void PhotoViewHover::OnOut() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    // Leaving also undoes the press, so the element does not stay shrunk if the pointer slides off
    // while held down.
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

void PhotoViewHover::ClickDown() {
    // The factor applies to the scale at the first press: from a finished hover at 1.1 the
    // movement ends at 1.1 * 0.9 = 0.99.
    if (!m_ClickTween.IsActive()) m_ClickTween = PausedScale(transform(), CLICK_SCALE, DURATION, tween::Ease::Linear);
    m_ClickTween.PlayForward();
}

void PhotoViewHover::ClickUp() {
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

}  // namespace dirudu::photo
