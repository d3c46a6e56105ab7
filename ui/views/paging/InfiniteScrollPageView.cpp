/*
 * Runs an endless pager around one number, the scroll distance counted in pages, from which page
 * poses and the current page index are both derived. Touch scrolling changes the distance
 * directly, while turning a page only changes the target, towards which Update eases the distance
 * when no touch is scrolling. Wrapping shifts the distance by the page count, which leaves the
 * picture the same but lets the motion go on in one direction. Init must build the pages before
 * Update does anything.
 */
#include "ui/views/paging/InfiniteScrollPageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "ui/views/paging/MXPageViewBar.h"

namespace dirudu {

namespace {

constexpr const char* kAutoTurnInvoke = "AutoTurnToNextPage";
constexpr float kSettledDistance = 0.0001f;

}  // namespace

void InfiniteScrollPageView::Init(int pageCount) {
    if (m_Inited) return;
    for (int i = 0; i < pageCount; ++i) {
        const engine::Ref<engine::SceneObject> page = engine::Templates::Instantiate(pagePrefab, pagesContainter);
        // Instantiate has logged why; the same template fails for every page.
        if (!page) break;
        page->SetName("page_" + std::to_string(i));
        allPages.push_back(page->transform());
    }
    // Counts the pages really built, which may be fewer than requested; all wrapping relies on
    // this number.
    m_TotalPageCount = static_cast<int>(allPages.size());
    if (pageViewBar) pageViewBar->UpdatePageCount(m_TotalPageCount);
    OnScrolling();
    m_Inited = true;
}

engine::Ref<engine::Transform> InfiniteScrollPageView::GetPage(int index) const {
    if (!m_Inited || index < 0 || index >= m_TotalPageCount) return {};
    return allPages[index];
}

float InfiniteScrollPageView::RepeatPages(float t) const {
    return engine::Mathf::Repeat(t, static_cast<float>(m_TotalPageCount));
}

// With five pages, −1 gives 4 and 5 gives 0. At least one page is needed, or the clamp's bounds
// would cross; both callers return early below two.
int InfiniteScrollPageView::WrapPageIndex(int index) const {
    return std::clamp(static_cast<int>(RepeatPages(static_cast<float>(index))), 0, m_TotalPageCount - 1);
}

int InfiniteScrollPageView::ConvertScrollDistanceToPageIndex(float scrollDistance) const {
    if (m_TotalPageCount < 1) return 0;
    // Adding one half rounds to the nearest page. With five pages, 4.6 becomes 5.1, wraps to 0.1
    // and gives page 0; −0.6 gives page 4.
    return std::clamp(static_cast<int>(RepeatPages(scrollDistance + 0.5f)), 0, m_TotalPageCount - 1);
}

// Returns the signed offset of the scroll position from a page, 0 when the page is centred. With
// five pages and a distance of 4.3, page 4 is at 0.3 and page 0 at −0.7; at −0.3, page 4 is at
// 0.7.
float InfiniteScrollPageView::GetPageValByIndex(int index) const {
    const float d = m_CurrentScrollDistance;
    const int n = m_TotalPageCount;
    // The first page follows the last, and the last precedes the first.
    if (index == 0 && d > static_cast<float>(n - 1)) return d - static_cast<float>(n);
    if (d < 0.0f && index == n - 1) return d + static_cast<float>(n - index);
    return d - static_cast<float>(index);
}

void InfiniteScrollPageView::UpdatePage(int index) {
    const engine::Ref<engine::Transform>& page = allPages[index];
    if (!page) return;
    const float v = GetPageValByIndex(index);
    if (v <= -1.0f || v >= 1.0f) {
        page->sceneObject()->SetActive(false);
        return;
    }
    // The anchors stand for offsets −1, −0.5, 0, 0.5 and 1. An offset of −0.7 lies between the
    // first two with t = 0.6, and a centred page sits exactly on m_Anchor_2.
    const engine::Ref<engine::Transform> anchors[] = {m_Anchor_0, m_Anchor_1, m_Anchor_2, m_Anchor_3, m_Anchor_4};
    int from = 0;
    float t = 0.0f;
    if (v < -0.5f) {
        from = 0;
        t = (v + 1.0f) * 2.0f;
    } else if (v < 0.0f) {
        from = 1;
        t = (v + 0.5f) * 2.0f;
    } else if (v < 0.5f) {
        from = 2;
        t = v * 2.0f;
    } else {
        from = 3;
        t = (v - 0.5f) * 2.0f;
    }
    const engine::Ref<engine::Transform>& a = anchors[from];
    const engine::Ref<engine::Transform>& b = anchors[from + 1];
    if (a && b) {
        t = engine::Mathf::Clamp01(t);
        page->SetLocalPosition(engine::Vector3::Lerp(a->localPosition(), b->localPosition(), t));
        page->SetLocalScale(engine::Vector3::Lerp(a->localScale(), b->localScale(), t));
    }
    page->sceneObject()->SetActive(true);
}

void InfiniteScrollPageView::OnScrolling() {
    for (int i = 0; i < static_cast<int>(allPages.size()); ++i) UpdatePage(i);
}

void InfiniteScrollPageView::Update() {
    if (!m_Inited || m_ForbidScroll) return;
    // The flag of the frame before: pages follow the scroll position one frame late, and the
    // automatic turn is armed again only in the first frame that finds the view at rest.
    if (m_IsScrolling) {
        // Dropping the timer while the view moves makes the interval count from rest, not from the
        // previous turn.
        if (m_IsInvokingNextPage) SetAutoNextPageEnabled(false);
        OnScrolling();
    } else if (autoNextPage && !m_IsInvokingNextPage) {
        SetAutoNextPageEnabled(true);
    }
    m_IsScrolling = false;
    if (!IsTouchScrolling) {
        const float n = static_cast<float>(m_TotalPageCount);
        const float target = static_cast<float>(m_TargetPageIndex);
        // Wraps backwards from the first page to the last.
        if (m_TotalPageCount == m_TargetPageIndex + 1 && m_CurrentScrollDistance < 0.0f) m_CurrentScrollDistance += n;
        if (std::fabs(m_CurrentScrollDistance - target) > kSettledDistance) {
            m_IsScrolling = true;
            // Covers a fraction of the remaining way each frame, so it slows down near the target;
            // the snap below ends the approach.
            m_CurrentScrollDistance = engine::Mathf::Lerp(m_CurrentScrollDistance, target,
                                                          engine::Time::deltaTime() * m_AutoScrollSpeed);
            if (std::fabs(m_CurrentScrollDistance - target) <= kSettledDistance) m_CurrentScrollDistance = target;
        }
    }
    CheckCurrentPageChange();
}

// Reports a page once the distance rounds to it, about halfway through a turn, not when the view
// settles. The index is stored before the calls, so a listener that leads back here does not
// report the same page again.
void InfiniteScrollPageView::CheckCurrentPageChange() {
    const int index = ConvertScrollDistanceToPageIndex(m_CurrentScrollDistance);
    if (index == m_CurrentPageIndex) return;
    m_CurrentPageIndex = index;
    if (pageViewBar) pageViewBar->OnCurrentPageChanged(index);
    OnPage.Invoke(index);
}

void InfiniteScrollPageView::SetAutoNextPageEnabled(bool isEnabled) {
    // Cancelling first keeps repeated enabling from stacking timers.
    CancelInvoke(kAutoTurnInvoke);
    m_IsInvokingNextPage = isEnabled;
    if (isEnabled)
        InvokeRepeating(kAutoTurnInvoke, [this] { AutoTurnToNextPage(); }, autoNextPageInterval, autoNextPageInterval);
}

void InfiniteScrollPageView::AutoTurnToNextPage() {
    // Focus only skips this turn; the timer keeps running and tries again after the next interval.
    if (!IsFocusing) TurnToNextPage();
}

void InfiniteScrollPageView::TurnToNextPage() {
    if (IsTouchScrolling || m_TotalPageCount < 2) return;
    m_IsScrolling = true;
    m_TargetPageIndex = WrapPageIndex(m_TargetPageIndex + 1);
    // Settles forward from just before page 0 rather than back through every page.
    if (m_TargetPageIndex == 0 && m_CurrentScrollDistance > static_cast<float>(m_TotalPageCount - 2))
        m_CurrentScrollDistance -= static_cast<float>(m_TotalPageCount);
}

void InfiniteScrollPageView::TurnToPreviousPage() {
    if (IsTouchScrolling || m_TotalPageCount < 2) return;
    m_IsScrolling = true;
    m_TargetPageIndex = WrapPageIndex(m_TargetPageIndex - 1);
    // The mirror case: going back from page 0 shifts the distance from 0 to 5, and the view eases
    // down to 4.
    if (m_TargetPageIndex == m_TotalPageCount - 1 && m_CurrentScrollDistance < 2.0f)
        m_CurrentScrollDistance += static_cast<float>(m_TotalPageCount);
}

void InfiniteScrollPageView::ChangeCurrentScrollPosition(engine::Vector2 delta, float strength) {
    m_IsScrolling = true;
    IsTouchScrolling = true;
    const float scroll = (scrollDirection == ScrollDirection::Horizontal ? delta.x : delta.y) * strength;
    // The delegate returns true to take the scroll over. Both flags are set by then, so settling
    // is held off and the automatic turn is cancelled all the same.
    if (mExternalScrollAction && mExternalScrollAction(delta)) return;
    if (scroll == 0.0f || m_TotalPageCount < 2) return;
    // Keeps the distance from −1 up to the page count less 1, the range GetPageValByIndex handles
    // at the seam. With five pages, 3.8 + 0.4 = 4.2 becomes −0.8, where page 4 still has the
    // offset 0.2.
    m_CurrentScrollDistance = RepeatPages(m_CurrentScrollDistance + scroll + 1.0f) - 1.0f;
    m_TargetPageIndex = ConvertScrollDistanceToPageIndex(m_CurrentScrollDistance);
}

void InfiniteScrollPageView::SetExternalScrollDelegate(std::function<void()> beginAct,
                                                       std::function<bool(engine::Vector2)> scrollingAct,
                                                       std::function<void()> endAct) {
    mExternalBeginScroll = std::move(beginAct);
    mExternalScrollAction = std::move(scrollingAct);
    mExternalEndScroll = std::move(endAct);
}

void InfiniteScrollPageView::OnBeginScroll() {
    if (mExternalBeginScroll) mExternalBeginScroll();
}

void InfiniteScrollPageView::OnEndScroll() {
    if (mExternalEndScroll) mExternalEndScroll();
}

void InfiniteScrollPageView::MakeTargetPageIndexSafe() {
    // Without pages the upper bound would be −1, below the lower one, so 0 is set directly.
    m_TargetPageIndex = m_TotalPageCount < 1 ? 0 : std::clamp(m_TargetPageIndex, 0, m_TotalPageCount - 1);
}

}  // namespace dirudu
