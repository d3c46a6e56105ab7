/*
 * Scales a button through two separate routes that write the same transform. Hover and out start a
 * new tween to a fixed scale, while a press plays one stored sequence forward and a release or an
 * out plays it back.
 */
#include "ui/buttons/ButtonHoverOutHandle.h"

#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void ButtonHoverOutHandle::Awake() {
    if (!m_InteractiveItem) return;
    const engine::Ref<ButtonHoverOutHandle> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
}

void ButtonHoverOutHandle::OnDestroy() {
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
}

void ButtonHoverOutHandle::OnHover() {
    tween::Scale(transform(), engine::Vector3::one * InTweenScale, InTweenTime).SetEase(tween::Ease::OutExpo);
}

void ButtonHoverOutHandle::OnOut() {
    tween::Scale(transform(), engine::Vector3::one * OutTweenScale, OutTweenTime).SetEase(tween::Ease::OutExpo);
    // Leaving the item also undoes a press that has not been released.
    m_ClickTween.PlayBackwards();
}

void ButtonHoverOutHandle::ClickDown() {
    // Built at the first press from the scale of that moment, then reused: a press at scale 1.2
    // fixes the end value at 1.08 for later presses too.
    if (!m_ClickTween) {
        tween::Sequence sequence = tween::Sequence::Create();
        sequence.Append(tween::Scale(transform(), transform()->localScale() * 0.9f, 0.2f).SetEase(tween::Ease::Linear));
        sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).Pause();
        m_ClickTween = sequence;
    }
    m_ClickTween.PlayForward();
}

void ButtonHoverOutHandle::ClickUp() { m_ClickTween.PlayBackwards(); }

}  // namespace dirudu
