#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "sdk/input/interaction/IFocusReceiver.h"

namespace dirudu {

// Scrolls the UI scroll view on its object with the touch pad while its focus trigger has the
// focus: the content follows the finger while TRIGGER (the pad's press) is held, with a rubber
// band past the ends, and coasts on release. Meanwhile the view's own dragging is off and, once
// the finger has moved, the list's items get no pointer events. Main thread.
class ScrollViewFocusReceiver : public engine::Behaviour, public IFocusReceiver {
public:
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<FocusTrigger> focusTrigger;
    bool IgnoreScrolling = false;
    float ScrollLimitOffset = 0.1f;
    float TouchScrollUnit = 400.0f;
    float JudgeMoveDistance = 0.01f;
    // A horizontal view scrolls only once the finger has moved JudgeMoveDistance.
    bool IsControlMove = false;
    // The vertical position after each touch scroll step.
    engine::Event<float> onValueChanged;
    // The velocity handed to the view when the finger lifts.
    engine::Event<engine::Vector2> OnScrollEnd;

    bool IsUpdateScrolling() const { return m_IsUpdateScrolling; }
    engine::Ref<FocusTrigger> GetFocusTrigger() const override { return focusTrigger; }

    void ResetScrollView();
    // Past an end the content follows ever more slowly, never beyond ScrollLimitOffset.
    float GetRestrictNormalizedPosition(float normalizedPosition) const;

    void Awake() override;
    void Update() override;

private:
    void UpdateScrollView();
    void EndScroll();

    bool m_IsUpdateScrolling = false;
    float m_CurrentNormalizedPosition = -1.0f;
    engine::Vector2 m_CurrentVelocity;
    bool m_HasMoved = false;
    engine::Vector2 m_DownPos;
};

}  // namespace dirudu
