/*
 * Runs a card from Start to its destruction. Hovering switches the swipe trigger on and off, and
 * either the life timer or a sideways swipe begins the exit. Both exits check and set m_IsExiting,
 * so only the first one plays, and both end in a delayed Shrink that destroys the object. The
 * callbacks hold a Ref and test it, since they can fire when the card is already gone.
 */
#include "home/dialogs/notifications/NotificationListCellView.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/input/PointableItem.h"
#include "home/dialogs/notifications/NotificationInfo.h"
#include "tween/Ease.h"
#include "tween/ValueTweens.h"

namespace dirudu {

void NotificationListCellView::Start() {
    engine::Ref<NotificationListCellView> self(this);
    if (m_InteractiveItem) {
        m_InteractiveItem->OnHover.Subscribe([self] {
            if (self) self->OnHover();
        });
        m_InteractiveItem->OnOut.Subscribe([self] {
            if (self) self->OnOut();
        });
    }
    if (m_SwipeTrigger) {
        m_SwipeTrigger->OnSwipe.push_back([self](SwipeTrigger::SwipeDirection direction, float distance) {
            if (self) self->OnSwipe(direction, distance);
        });
        // Off until the pointer is on the card: SwipeTrigger polls the controller itself, so with
        // several active cards one stroke would swipe them all.
        m_SwipeTrigger->sceneObject()->SetActive(false);
    }
    m_Animator = GetComponent<engine::Animator>();
    if (m_Animator) m_Animator->SetTrigger(APPEAR);
    m_LayoutElement = GetComponent<engine::LayoutElement>();
    // A swipe does not cancel this timer; FadeExit returns early if the card is already leaving.
    Invoke("FadeExit", [self] {
        if (self) self->FadeExit();
    }, LIFE_SECONDS);
}

void NotificationListCellView::UpdateContent(const NotificationInfo& notificationInfo) {
    if (m_Icon) m_Icon->SetSprite(notificationInfo.icon);
    if (m_ContentTitle) m_ContentTitle->SetText(notificationInfo.contentTitle);
    if (m_ContextText) m_ContextText->SetText(notificationInfo.GetContentText());
}

void NotificationListCellView::OnHover() {
    if (m_SwipeTrigger) m_SwipeTrigger->sceneObject()->SetActive(true);
}

void NotificationListCellView::OnOut() {
    if (m_SwipeTrigger) m_SwipeTrigger->sceneObject()->SetActive(false);
}

void NotificationListCellView::OnSwipe(SwipeTrigger::SwipeDirection direction, float) {
    if (direction != SwipeTrigger::SwipeDirection::Right && direction != SwipeTrigger::SwipeDirection::Left) return;
    if (m_IsExiting) return;
    m_IsExiting = true;
    engine::Ref<NotificationListCellView> self(this);
    if (m_ContentAnchor) {
        const engine::Ref<engine::RectTransform> anchor = m_ContentAnchor;
        // The card travels its own width from where it is: with a width of 400 and x at 0, a right
        // swipe ends at 400 and a left one at -400.
        const float width = anchor->sizeDelta().x;
        const float from = anchor->anchoredPosition().x;
        // Only x is driven; y is read again at each step, so a change to it during the slide is
        // kept.
        tween::ToFloat([anchor] { return anchor ? anchor->anchoredPosition().x : 0.0f; },
                       [anchor](float x) {
                           if (anchor) anchor->SetAnchoredPosition(engine::Vector2(x, anchor->anchoredPosition().y));
                       },
                       direction == SwipeTrigger::SwipeDirection::Right ? from + width : from - width, LEAVE_SECONDS)
            .SetEase(tween::Ease::OutQuad)
            .SetLink(sceneObject());
    }
    // Waits as long as the slide lasts, so the height starts to close when the card has moved out.
    Invoke("Shrink", [self] {
        if (self) self->Shrink();
    }, LEAVE_SECONDS);
}

void NotificationListCellView::FadeExit() {
    if (m_IsExiting) return;
    m_IsExiting = true;
    if (m_Animator) m_Animator->SetTrigger(DISAPPEAR);
    engine::Ref<NotificationListCellView> self(this);
    Invoke("Shrink", [self] {
        if (self) self->Shrink();
    }, LEAVE_SECONDS);
}

void NotificationListCellView::Shrink() {
    const engine::Ref<engine::SceneObject> card = sceneObject();
    // Without a layout element there is no height to animate, so the card goes at once.
    if (!m_LayoutElement) {
        engine::Object::Destroy(card);
        return;
    }
    const engine::Ref<engine::LayoutElement> layout = m_LayoutElement;
    // The height runs down to 0 before the object is destroyed, so the layout can close the gap
    // gradually. With the 0.15 s before it, an exit takes about 0.3 s.
    tween::ToFloat([layout] { return layout ? layout->preferredHeight() : 0.0f; },
                   [layout](float height) {
                       if (layout) layout->SetPreferredHeight(height);
                   },
                   0.0f, LEAVE_SECONDS)
        .SetLink(card)
        .OnComplete([card] {
            if (card) engine::Object::Destroy(card);
        });
}

}  // namespace dirudu
