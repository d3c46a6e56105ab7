/*
 * Drives a scroll view from the touch pad while the focus trigger reports focus. A trigger press
 * arms the scroll, the first held frame after it records the starting position and finger point,
 * and later held frames move the content. Release or loss of focus hands the smoothed finger
 * velocity to the view. A view with horizontal scrolling enabled is moved along that axis only.
 */
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"

namespace dirudu {

void ScrollViewFocusReceiver::Awake() {
    if (!scrollView) scrollView = GetComponent<engine::ScrollRect>();
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    // Update needs a group to switch pointer events off for the whole list, so one is added when
    // the object has none.
    if (!canvasGroup) canvasGroup = sceneObject()->AddComponent<engine::CanvasGroup>();
}

void ScrollViewFocusReceiver::ResetScrollView() {
    m_IsUpdateScrolling = false;
    m_HasMoved = false;
    if (!scrollView) return;
    scrollView->SetVelocity(engine::Vector2::zero);
    if (scrollView->horizontal()) scrollView->SetHorizontalNormalizedPosition(1.0f);
    if (scrollView->vertical()) scrollView->SetVerticalNormalizedPosition(1.0f);
}

float ScrollViewFocusReceiver::GetRestrictNormalizedPosition(float p) const {
    // Continuous at the end and flattening beyond it: with an offset of 0.1, p = 1 gives 1, p = 2
    // gives 1.1 - 0.1 / 4 = 1.075, and larger values approach 1.1. The branch below mirrors this,
    // so p = -1 gives -0.075.
    if (p > 1.0f) return 1.0f + ScrollLimitOffset - ScrollLimitOffset / (p * p);
    if (p < 0.0f) return ScrollLimitOffset / ((1.0f - p) * (1.0f - p)) - ScrollLimitOffset;
    return p;
}

void ScrollViewFocusReceiver::Update() {
    if (!scrollView) return;
    if (!focusTrigger || !focusTrigger->IsFocusing() || IgnoreScrolling) {
        // Focus can go while the trigger is still held; the scroll is then finished as on release,
        // and the view gets its own dragging and pointer events back.
        if (m_IsUpdateScrolling) EndScroll();
        scrollView->SetEnabled(true);
        if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
        return;
    }
    const ControllerHandEnum hand = ZVInput::DomainHand();
    const bool held = ZVInput::GetButton(hand, ControllerButton::TRIGGER);
    if (ZVInput::GetButtonDown(hand, ControllerButton::TRIGGER)) {
        // -1 marks the start as not yet recorded; UpdateScrollView fills it in on the next held
        // frame.
        m_CurrentNormalizedPosition = -1.0f;
        m_IsUpdateScrolling = true;
    } else if (held) {
        UpdateScrollView();
        m_IsUpdateScrolling = true;
    } else if (ZVInput::GetButtonUp(hand, ControllerButton::TRIGGER) && m_IsUpdateScrolling) {
        EndScroll();
    }
    // The view's own dragging and inertia must not fight the finger.
    scrollView->SetEnabled(!held);
    // Items keep their pointer events until the finger has really moved, so a press without
    // movement can still reach them.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(!(held && m_HasMoved));
}

void ScrollViewFocusReceiver::UpdateScrollView() {
    const engine::Vector2 touch = ZVInput::GetTouch();
    if (m_CurrentNormalizedPosition == -1.0f) {
        m_CurrentNormalizedPosition =
            scrollView->horizontal() ? scrollView->horizontalNormalizedPosition() : scrollView->verticalNormalizedPosition();
        m_DownPos = touch;
        m_HasMoved = false;
        return;
    }
    const engine::Vector2 delta = ZVInput::GetDeltaTouch();
    const float dt = engine::Time::deltaTime();
    // Halfway towards the new speed each frame, which evens out jitter: a steady 0.01 per 0.02 s
    // aims at 100, and from rest gives 50, then 75. A zero frame time is skipped to avoid dividing
    // by it.
    if (dt > 0.0f) m_CurrentVelocity = m_CurrentVelocity + (delta / dt * 200.0f - m_CurrentVelocity) * 0.5f;
    if (!m_HasMoved) m_HasMoved = engine::Vector2::Distance(m_DownPos, touch) > JudgeMoveDistance;
    const engine::Ref<engine::RectTransform> content = scrollView->content();
    if (scrollView->horizontal()) {
        // The distance is taken from the press point each frame, so a finger that returns close to
        // it pauses the scroll again.
        if (IsControlMove && engine::Vector2::Distance(m_DownPos, touch) <= JudgeMoveDistance) return;
        const float width = content ? content->rect().width : 0.0f;
        // Dividing by the content's size turns finger travel into a share of it: a delta of 0.1
        // over a width of 800 gives 0.1 * 400 / 800 = 0.05. Missing or nearly empty content gives
        // no step.
        const float step = width < 0.01f ? 0.0f : delta.x * TouchScrollUnit / width;
        // The unlimited position is what accumulates; only the shown value is damped, so a finger
        // coming back retraces the same curve.
        m_CurrentNormalizedPosition -= step;
        const float shown = GetRestrictNormalizedPosition(m_CurrentNormalizedPosition);
        scrollView->SetHorizontalNormalizedPosition(shown);
        if (scrollView->horizontalScrollbar()) scrollView->horizontalScrollbar()->SetValue(shown);
    } else {
        const float height = content ? content->rect().height : 0.0f;
        const float step = height < 0.01f ? 0.0f : delta.y * TouchScrollUnit / height;
        m_CurrentNormalizedPosition -= step;
        const float shown = GetRestrictNormalizedPosition(m_CurrentNormalizedPosition);
        scrollView->SetVerticalNormalizedPosition(shown);
        if (scrollView->verticalScrollbar()) scrollView->verticalScrollbar()->SetValue(shown);
        // Raised for vertical scrolling only, with the position read back from the view.
        onValueChanged.Invoke(scrollView->verticalNormalizedPosition());
    }
}

void ScrollViewFocusReceiver::EndScroll() {
    m_IsUpdateScrolling = false;
    const engine::Vector2 velocity = scrollView->horizontal() ? engine::Vector2(m_CurrentVelocity.x, 0.0f)
                                                              : engine::Vector2(0.0f, m_CurrentVelocity.y);
    scrollView->SetVelocity(velocity);
    m_HasMoved = false;
    // Listeners run after the state is cleared, so IsUpdateScrolling() is already false for them.
    OnScrollEnd.Invoke(velocity);
}

}  // namespace dirudu
