/*
 * Turns touch-pad presses into scrolling of a page view. Update passes the focus state on, then
 * starts, continues or ends a drag according to the trigger button. UpdateScrollView feeds finger
 * moves to the view and smooths a velocity, which EndScroll hands to listeners. Losing focus,
 * ignoring scrolling or being disabled ends a drag through that same EndScroll.
 */
#include "ui/views/paging/InfiniteScrollPageViewFocusReceiver.h"

#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {

namespace {

constexpr float kHorizontalMoveAngle = 20.0f;
// Touch-pad units per second to the velocity handed on.
constexpr float kVelocityScale = 200.0f;
constexpr float kVelocitySmoothing = 0.5f;

}  // namespace

// Both directions are tested because the angle to one side alone would reject the other: (1, 0.3)
// lies about 17 degrees off and passes, (1, 0.4) about 22 and fails.
bool InfiniteScrollPageViewFocusReceiver::CalMoveState(engine::Vector2 delta) {
    // Angle answers 0 for no move.
    return engine::Vector2::Angle(delta, engine::Vector2(-1.0f, 0.0f)) < kHorizontalMoveAngle ||
           engine::Vector2::Angle(delta, engine::Vector2(1.0f, 0.0f)) < kHorizontalMoveAngle;
}

void InfiniteScrollPageViewFocusReceiver::Update() {
    if (!m_ScrollPageView) return;
    const bool focused = m_FocusTrigger && m_FocusTrigger->IsFocusing();
    m_ScrollPageView->IsFocusing = focused;
    if (!focused || IgnoreScrolling) {
        // The early return skips the assignment at the bottom, so without this the view would stay
        // marked as touch scrolling.
        if (m_IsUpdateScrolling) EndScroll();
        return;
    }
    const ControllerHandEnum hand = ZVInput::DomainHand();
    if (ZVInput::GetButtonDown(hand, ControllerButton::TRIGGER)) {
        m_DownPos = ZVInput::GetTouch(hand);
        m_HasMoved = false;
        m_IsUpdateScrolling = true;
        m_ScrollPageView->OnBeginScroll();
    } else if (ZVInput::GetButton(hand, ControllerButton::TRIGGER)) {
        UpdateScrollView();
        m_IsUpdateScrolling = true;
    } else if (ZVInput::GetButtonUp(hand, ControllerButton::TRIGGER) && m_IsUpdateScrolling) {
        EndScroll();
    }
    m_ScrollPageView->IsTouchScrolling = m_IsUpdateScrolling;
}

void InfiniteScrollPageViewFocusReceiver::OnDisable() {
    if (!m_ScrollPageView) return;
    if (m_IsUpdateScrolling) EndScroll();
    m_ScrollPageView->IsFocusing = false;
}

void InfiniteScrollPageViewFocusReceiver::UpdateScrollView() {
    const ControllerHandEnum hand = ZVInput::DomainHand();
    engine::Vector2 delta = ZVInput::GetDeltaTouch(hand);
    if (m_IsTV && !CalMoveState(delta)) return;
    // A frame of no time gives no velocity.
    const float dt = engine::Time::deltaTime();
    // Half the gap to the new reading closes per frame: 0.01 units in 0.02 s reads as 100, taking
    // a velocity of 0 to 50, then 75.
    if (dt > 0.0f)
        m_CurrentVelocity = m_CurrentVelocity + (delta / dt * kVelocityScale - m_CurrentVelocity) * kVelocitySmoothing;
    // A finger that rests on the pad trembles: nothing scrolls until it has left the press's circle.
    if (!m_HasMoved) {
        if (engine::Vector2::Distance(ZVInput::GetTouch(hand), m_DownPos) > JudgeMoveDistance)
            m_HasMoved = true;
        else
            delta = engine::Vector2::zero;
    }
    m_ScrollPageView->ChangeCurrentScrollPosition(delta, TouchScrollSensitivity);
}

void InfiniteScrollPageViewFocusReceiver::EndScroll() {
    // Cleared before the event, so a handler that disables this component does not end the drag
    // twice.
    m_IsUpdateScrolling = false;
    m_ScrollPageView->IsTouchScrolling = false;
    const bool horizontal = m_ScrollPageView->scrollDirection == InfiniteScrollPageView::ScrollDirection::Horizontal;
    const engine::Vector2 velocity = engine::Vector2::Scale(m_CurrentVelocity, horizontal ? engine::Vector2(1.0f, 0.0f)
                                                                                          : engine::Vector2(0.0f, 1.0f));
    OnScrollEnd.Invoke(velocity);
    m_HasMoved = false;
    m_ScrollPageView->OnEndScroll();
}

}  // namespace dirudu
