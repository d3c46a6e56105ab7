#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "tween/Tween.h"

namespace dirudu {

class GroupBase;
class PageAreaTrigger;
class PageItem;
class PageScrolleView;

// Turns the icon pages: a horizontal touch-pad swipe while the trigger press that began on the
// page area is held, and animated turns by call. It turns its own object's local rotation about
// the up axis, so it sits on the page view's object, which resets that rotation when it
// re-arranges after a turn. Swipes run in the late update, after the page area has tested the
// press. Main thread.
class ScrolleViewController : public engine::Behaviour {
public:
    // A view that scrolls by itself and keeps the pages still meanwhile.
    class IDisableScorllElement {
    public:
        virtual ~IDisableScorllElement() = default;
        virtual bool DisableControllerScroll() const = 0;
    };

    static constexpr float SWIPE_SCALE = 0.75f;
    static constexpr float TURN_THRESHOLD = 0.5f;
    static constexpr float END_RESISTANCE = 0.3f;
    static constexpr float SLIDE_END_DURATION = 0.1f;
    static constexpr float TURN_DURATION = 0.5f;

    static void RegistDisableScorllElement(IDisableScorllElement* element);
    static void UnRegistDisableScorllElement(IDisableScorllElement* element);
    static bool ShouldDisableScroll();

    engine::Event<> OnScrolleCompleted;
    engine::Event<int, int> OnPageCountChanged;
    // The page view; the one on this object when not set.
    engine::Ref<PageScrolleView> scrolleView;

    bool isEnable() const;
    void EnableTouchMove(bool val) { m_DisableTouch = val; }
    void MoveToNext();
    void MoveToLast();
    void FillData(const std::vector<GroupBase*>& groupList);
    PageItem* currentPage() const;
    bool IsCurrentPageFull(float width) const;
    bool IsCurrentPageEmpty() const;
    bool IsCurrentPageFirst() const;
    bool IsCurrentPageLast() const;
    void ClearTempPage();
    const engine::Ref<PageAreaTrigger>& pageAreaTrigger() const { return m_PageAreaTrigger; }
    bool isLock() const { return m_IsLock; }
    // A slide under way, and whether a block broke it off.
    bool scrolleTrigger() const { return m_ScrolleTrigger; }
    bool interrupted() const { return m_Interrupted; }
    bool isEnding() const { return m_Ending; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // The animated turn by angle (a page's share of a turn); arrive moves the view to the page it
    // lands on. The controller stays locked until then.
    void AnimateTurn(float angle, void (ScrolleViewController::*arrive)());
    void ArriveAtNextPage();
    void ArriveAtLastPage();
    void FollowFinger(float moveX);
    void StartEndOfSlide(float movement);
    void StepEndOfSlide();
    void EndOfSlideDone();

    static std::vector<IDisableScorllElement*>& DisableScorllElements();

    engine::Vector2 startPos;
    engine::Vector2 m_LastTouch;
    int direction = 0;
    engine::Quaternion targetQua;
    engine::Quaternion cacheRotate;
    bool m_DisableTouch = false;
    bool m_Interrupted = false;
    bool m_ScrolleTrigger = false;
    engine::Ref<PageAreaTrigger> m_PageAreaTrigger;
    bool m_PreviousEnable = false;
    bool _LastFrameTouchState = false;
    engine::Ref<PageItem> tempPage;
    bool m_IsLock = false;
    // The end-of-slide routine.
    bool m_Ending = false;
    bool m_EndTurnsOn = false;
    engine::Quaternion m_EndStart;
    tween::Tween m_EndTween;
    engine::EventToken m_PageCountToken = 0;
};

}  // namespace dirudu
