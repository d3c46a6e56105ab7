/*
 * Gives interactive items their hover and press feedback by moving icons along z and scaling the
 * object. Start subscribes the handlers to the item's events; entering or pressing plays a tween
 * forward, and leaving or releasing plays the same tween backwards. Tweens are built on first use
 * and kept until OnDestroy, which also removes the subscriptions.
 */
#include "apps/media/windows/ViewHover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

// A kept, paused tween that moves the icons back by offsetZ and scales the owner by factor.
tween::Tween MakeTween(const engine::Ref<engine::Transform>& owner, std::initializer_list<engine::Ref<engine::Transform>> icons,
                       float offsetZ, float factor, float duration) {
    tween::Sequence sequence = tween::Sequence::Create();
    bool first = true;
    for (const engine::Ref<engine::Transform>& icon : icons) {
        // Unset icons are passed over, so callers may hand in null for a missing one.
        if (!icon) continue;
        // Each tween is linear itself: the sequence's ease does not reach the tweens inside it.
        const tween::Tween move = tween::LocalMoveZ(icon, icon->localPosition().z - offsetZ, duration).SetEase(tween::Ease::Linear);
        // The first tween is appended and the others joined to it, so they all run at the same
        // time. The scale follows the same rule and is appended itself when there was no icon.
        if (first)
            sequence.Append(move);
        else
            sequence.Join(move);
        first = false;
    }
    const tween::Tween scale = tween::Scale(owner, owner->localScale() * factor, duration).SetEase(tween::Ease::Linear);
    if (first)
        sequence.Append(scale);
    else
        sequence.Join(scale);
    // Auto-kill is off so the sequence can be reversed after it ends, and the pause holds it still
    // until the caller plays it. The link binds it to the owner's object.
    sequence.SetEase(tween::Ease::Linear).SetAutoKill(false).SetLink(owner->sceneObject()).Pause();
    return sequence;
}

void Backwards(tween::Tween& tween) {
    // A tween that was never made is skipped, for example when the pointer leaves before any
    // press.
    if (tween.IsActive()) tween.PlayBackwards();
}

void EnableOwnImage(engine::SceneObject& object, bool enabled) {
    if (engine::Ref<engine::Image> image = object.GetComponent<engine::Image>()) image->SetEnabled(enabled);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Hover, out, press and release of the item call the component's four handlers.
template <class T>
void Subscribe(T* component, const engine::Ref<ARInteractiveItem>& item, engine::EventToken& hover, engine::EventToken& out,
               engine::EventToken* down, engine::EventToken* up) {
    if (!item) return;
    engine::Ref<T> self(component);
    hover = item->OnHover.Subscribe([self] {
        if (self) self->OnHover();
    });
    out = item->OnOut.Subscribe([self] {
        if (self) self->OnOut();
    });
    // Decided at compile time: a component without ClickDown, such as ObjHoverHandle, gets no
    // press code at all and still fits this template.
    if constexpr (requires { component->ClickDown(); }) {
        if (down)
            *down = item->OnDown.Subscribe([self] {
                if (self) self->ClickDown();
            });
        if (up)
            *up = item->OnUp.Subscribe([self] {
                if (self) self->ClickUp();
            });
    }
}

void Unsubscribe(const engine::Ref<ARInteractiveItem>& item, engine::EventToken hover, engine::EventToken out,
                 engine::EventToken down, engine::EventToken up) {
    if (!item) return;
    item->OnHover.Unsubscribe(hover);
    item->OnOut.Unsubscribe(out);
    item->OnDown.Unsubscribe(down);
    item->OnUp.Unsubscribe(up);
}

}  // namespace

void IconHoverFeedback::OnDestroy() {
    m_HoverInTween.Kill();
    m_ClickTween.Kill();
    // Uses the tokens stored by Subscribe, so they must be kept unchanged until here.
    Unsubscribe(m_InteractiveItem, m_HoverToken, m_OutToken, m_DownToken, m_UpToken);
}

void IconHoverFeedback::PlayForward(tween::Tween& tween, std::initializer_list<engine::Ref<engine::Transform>> icons, float offsetZ,
                                    float factor) {
    EnableOwnImage(*sceneObject(), true);
    // Icons, offset and factor are read only when the tween is made. Start positions and scale are
    // taken at that moment, and later calls replay the same movement.
    if (!tween.IsActive()) tween = MakeTween(transform(), icons, offsetZ, factor, kDuration);
    tween.PlayForward();
}

// Prefers the first icon while it is active and otherwise falls back to the second without
// checking its state. The result may be null, which MakeTween accepts.
engine::Ref<engine::Transform> IconHoverFeedback::ActiveIcon() const {
    if (m_IconObj && m_IconObj->activeSelf()) return m_IconObj->transform();
    return m_IconObjSecond ? m_IconObjSecond->transform() : nullptr;
}

void IconHoverFeedback::OnOut() {
    // The object's own image is a hover background that goes off on leaving, unless IsLayout keeps
    // it on.
    EnableOwnImage(*sceneObject(), IsLayout);
    Backwards(m_HoverInTween);
    // Leaving in the middle of a press undoes the press as well, without waiting for a release.
    Backwards(m_ClickTween);
}

// Only the press is undone; the hover tween stays forward because the pointer may still be on the
// item.
void IconHoverFeedback::ClickUp() { Backwards(m_ClickTween); }

void TippedIconHoverFeedback::Start() {
    Subscribe(this, m_InteractiveItem, m_HoverToken, m_OutToken, &m_DownToken, &m_UpToken);
    // The tip starts hidden and then follows hover and out. With IsHaveTip off these handlers do
    // not touch it.
    if (IsHaveTip) Show(m_BtnTipObj, false);
}

void TippedIconHoverFeedback::OnHover() {
    m_Trans = ActiveIcon();
    PlayForward(m_HoverInTween, {m_Trans}, OffsetZ, kHoverScale);
    if (IsHaveTip) Show(m_BtnTipObj, true);
}

void TippedIconHoverFeedback::OnOut() {
    IconHoverFeedback::OnOut();
    if (IsHaveTip) Show(m_BtnTipObj, false);
}

void TippedIconHoverFeedback::ClickDown() {
    m_Trans = ActiveIcon();
    PlayForward(m_ClickTween, {m_Trans}, OffsetZ, kClickScale);
}

// Works regardless of IsHaveTip, so an owner can hide the tip after switching tips off.
void ViewHover::SetTipObjState(bool isShow) { Show(m_BtnTipObj, isShow); }

void DoubleViewHover::Start() { Subscribe(this, m_InteractiveItem, m_HoverToken, m_OutToken, &m_DownToken, &m_UpToken); }

void DoubleViewHover::OnHover() {
    m_Trans = ActiveIcon();
    // Both icons move together here, whether active or not, unlike the single active icon of the
    // tipped variant.
    PlayForward(m_HoverInTween, {m_IconObj ? m_IconObj->transform() : nullptr, m_IconObjSecond ? m_IconObjSecond->transform() : nullptr},
                kOffsetZ, kHoverScale);
}

void DoubleViewHover::ClickDown() {
    PlayForward(m_ClickTween, {m_IconObj ? m_IconObj->transform() : nullptr, m_IconObjSecond ? m_IconObjSecond->transform() : nullptr},
                kOffsetZ, kClickScale);
}

// Only hover and out are wanted, hence the null press tokens.
void ObjHoverHandle::Start() { Subscribe(this, m_InteractiveItem, m_HoverToken, m_OutToken, nullptr, nullptr); }

void ObjHoverHandle::OnDestroy() {
    m_HoverInTween.Kill();
    // The zeros fill the places of the press events, which this component never subscribed.
    Unsubscribe(m_InteractiveItem, m_HoverToken, m_OutToken, 0, 0);
}

void ObjHoverHandle::OnHover() {
    // The object serves as both icon and owner, so it moves and grows as a whole, using its own
    // duration m_TimeDel.
    if (!m_HoverInTween.IsActive()) m_HoverInTween = MakeTween(transform(), {transform()}, OffsetZ, IconHoverFeedback::kHoverScale, m_TimeDel);
    m_HoverInTween.PlayForward();
}

void ObjHoverHandle::OnOut() { Backwards(m_HoverInTween); }

}  // namespace dirudu
