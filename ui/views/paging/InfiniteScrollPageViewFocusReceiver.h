#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "sdk/input/interaction/IFocusReceiver.h"

namespace dirudu {

class InfiniteScrollPageView;

// Drives a carousel from the touch pad while its focus trigger has the focus: the pages follow
// the finger while TRIGGER (the pad's press) is held, once it has left a small circle round the
// press, and the view settles on the nearest page when it lifts. It also tells the view whether
// it is focused, which holds back the automatic turn. Main thread.
class InfiniteScrollPageViewFocusReceiver : public engine::Behaviour, public IFocusReceiver {
public:
    engine::Ref<InfiniteScrollPageView> m_ScrollPageView;
    engine::Ref<FocusTrigger> m_FocusTrigger;
    // Only nearly horizontal moves scroll, as on a television's remote.
    bool m_IsTV = false;

    bool IgnoreScrolling = false;
    // Pages per touch-pad unit.
    float TouchScrollSensitivity = 3.0f;
    // Touch-pad units the finger must move from the press before the pages follow.
    float JudgeMoveDistance = 0.01f;

    // The smoothed velocity along the scroll direction when the finger lifts.
    engine::Event<engine::Vector2> OnScrollEnd;

    bool IsUpdateScrolling() const { return m_IsUpdateScrolling; }
    engine::Ref<FocusTrigger> GetFocusTrigger() const override { return m_FocusTrigger; }

    // Whether a move is within 20 degrees of horizontal; no move counts as horizontal.
    static bool CalMoveState(engine::Vector2 delta);

    void Update() override;
    // Ends a drag in hand, so that the view is not left scrolling and focused.
    void OnDisable() override;

private:
    void UpdateScrollView();
    void EndScroll();

    bool m_IsUpdateScrolling = false;
    bool m_HasMoved = false;
    engine::Vector2 m_DownPos;
    engine::Vector2 m_CurrentVelocity;
};

}  // namespace dirudu
