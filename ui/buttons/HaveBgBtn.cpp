/*
 * Animates a button and its icon with two stored sequences, one for hover and one for press. Both
 * first go through TakeIcon, then build their sequence if it is still empty and play it forward.
 * Out plays both back and returns the background to IsHaveBg, while a release reverses only the
 * press.
 */
#include "ui/buttons/HaveBgBtn.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {
constexpr float kDuration = 0.2f;
}

void HaveBgBtn::Awake() {
    if (!m_InteractiveItem) return;
    const engine::Ref<HaveBgBtn> self(this);
    m_HoverToken = m_InteractiveItem->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    m_OutToken = m_InteractiveItem->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
}

void HaveBgBtn::Start() { SetBackground(IsHaveBg); }

void HaveBgBtn::OnDestroy() {
    if (!m_InteractiveItem) return;
    m_InteractiveItem->OnHover.Unsubscribe(m_HoverToken);
    m_InteractiveItem->OnOut.Unsubscribe(m_OutToken);
}

void HaveBgBtn::OnHover() {
    TakeIcon();
    if (!m_HoverInTween) m_HoverInTween = Build(1.1f);
    m_HoverInTween.PlayForward();
}

void HaveBgBtn::OnOut() {
    SetBackground(IsHaveBg);
    m_HoverInTween.PlayBackwards();
    m_ClickTween.PlayBackwards();
}

void HaveBgBtn::ClickDown() {
    TakeIcon();
    if (!m_ClickTween) m_ClickTween = Build(0.9f);
    m_ClickTween.PlayForward();
}

void HaveBgBtn::ClickUp() { m_ClickTween.PlayBackwards(); }

void HaveBgBtn::TakeIcon() {
    // An unset or inactive first icon gives way to the second, whose own active state is not
    // checked. The choice affects only a sequence that is not built yet.
    const engine::Ref<engine::SceneObject> icon = m_IconObj && m_IconObj->activeSelf() ? m_IconObj : m_IconObjSecond;
    m_Trans = icon ? icon->transform() : engine::Ref<engine::Transform>();
    SetBackground(true);
}

tween::Tween HaveBgBtn::Build(float scaleFactor) {
    tween::Sequence sequence = tween::Sequence::Create();
    if (m_Trans) {
        // The end value is absolute and comes from the current pose: with OffsetZ 30, an icon at z
        // 0 ends its hover at -30, and a first press made there ends at -60.
        engine::Vector3 to = m_Trans->localPosition();
        to.z -= OffsetZ;
        sequence.Join(tween::LocalMove(m_Trans, to, kDuration).SetEase(tween::Ease::Linear));
    }
    sequence.Join(tween::Scale(transform(), transform()->localScale() * scaleFactor, kDuration).SetEase(tween::Ease::Linear));
    sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).Pause();
    return sequence;
}

void HaveBgBtn::SetBackground(bool enabled) {
    if (const engine::Ref<engine::Image> background = GetComponent<engine::Image>()) background->SetEnabled(enabled);
}

}  // namespace dirudu
