#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class MXPageViewBar;

// A carousel of a fixed number of pages that scrolls without end: after the last page comes the
// first. Each page is placed between five anchors by its distance from the scroll position, so
// the page in front sits at anchor 2 and its neighbours move toward the outer anchors; at most
// two pages show at once. While at rest and not focused it turns to the next page on a timer;
// after a drag it settles on the nearest page. Inert until Init; the pages never change after.
class InfiniteScrollPageView : public engine::Behaviour {
public:
    enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

    // Which component of a touch delta scrolls.
    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    engine::Ref<MXPageViewBar> pageViewBar;
    bool autoNextPage = true;
    float autoNextPageInterval = 4.0f;
    // Receives the pages.
    engine::Ref<engine::Transform> pagesContainter;
    // Template path of a page; every page keeps the local pose the template gives it.
    std::string pagePrefab;
    // In the pages' parent space; anchor 2 is the front.
    engine::Ref<engine::Transform> m_Anchor_0, m_Anchor_1, m_Anchor_2, m_Anchor_3, m_Anchor_4;
    // Share of the remaining distance settled per second.
    float m_AutoScrollSpeed = 4.0f;

    // Set while a touch drag moves the view; its driver clears it when the drag ends.
    bool IsTouchScrolling = false;
    // Set while the laser focuses the view: the automatic turn then does nothing.
    bool IsFocusing = false;

    // The page now in front changed to this index.
    engine::Event<int> OnPage;

    // Builds the pages, page 0 in front; later calls do nothing.
    void Init(int pageCount);
    // Null before Init and outside the pages.
    engine::Ref<engine::Transform> GetPage(int index) const;
    void TurnToNextPage();
    void TurnToPreviousPage();
    // Arms or disarms the repeating automatic turn.
    void SetAutoNextPageEnabled(bool isEnabled);
    // The automatic turn: the next page, unless the view is focused.
    void AutoTurnToNextPage();
    // Scrolls by a touch delta times strength along the scroll direction.
    void ChangeCurrentScrollPosition(engine::Vector2 delta, float strength);
    // An external scroll action that answers true takes the scroll over; any may be empty.
    void SetExternalScrollDelegate(std::function<void()> beginAct, std::function<bool(engine::Vector2)> scrollingAct,
                                   std::function<void()> endAct);
    void OnBeginScroll();
    void OnEndScroll();
    void MakeTargetPageIndexSafe();
    // The nearest page of a scroll position, halves going up, wrapping around.
    int ConvertScrollDistanceToPageIndex(float scrollDistance) const;
    // Where page index stands relative to the scroll position: 0 in front, -1 and 1 out of view.
    float GetPageValByIndex(int index) const;

    int TotalPageCount() const { return m_TotalPageCount; }
    int CurrentPageIndex() const { return m_CurrentPageIndex; }
    bool ForbidScroll() const { return m_ForbidScroll; }
    // Freezes the view, its settling and its automatic turn's arming.
    void SetForbidScroll(bool value) { m_ForbidScroll = value; }
    float CurrentScrollDistance() const { return m_CurrentScrollDistance; }
    int targetPageIndex() const { return m_TargetPageIndex; }
    bool isInvokingNextPage() const { return m_IsInvokingNextPage; }

protected:
    void Update() override;

private:
    void OnScrolling();
    void UpdatePage(int index);
    void CheckCurrentPageChange();
    // Into [0, pages).
    float RepeatPages(float t) const;
    int WrapPageIndex(int index) const;

    std::function<bool(engine::Vector2)> mExternalScrollAction;
    std::function<void()> mExternalBeginScroll;
    std::function<void()> mExternalEndScroll;
    std::vector<engine::Ref<engine::Transform>> allPages;
    bool m_IsScrolling = false;
    // In pages; page i is in front at i. Touch scrolling keeps it in [-1, pages - 1).
    float m_CurrentScrollDistance = 0.0f;
    bool m_IsInvokingNextPage = false;
    int m_TargetPageIndex = 0;
    bool m_Inited = false;
    bool m_ForbidScroll = false;
    int m_TotalPageCount = 0;
    int m_CurrentPageIndex = 0;
};

}  // namespace dirudu
