/*
 * Snaps a horizontal scroll view to evenly spaced pages. OnEnable sizes the content and stores the
 * pages' normalized positions, which the other methods index. Update eases toward the target
 * unless a drag is on or the move has finished. Ending a drag picks a new target and restarts the
 * easing, while pageTo jumps and stops it; both report through SetPageIndex.
 */
#include "ui/views/paging/ScrollViewListener.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"

namespace dirudu {

void ScrollViewListener::OnEnable() {
    m_Rect = GetComponent<engine::ScrollRect>();
    engine::Ref<engine::RectTransform> own = GetComponent<engine::RectTransform>();
    if (!m_Rect || !own || !content) return;
    const engine::Vector2 size = own->rect().Size();
    content->SetSizeDelta(engine::Vector2(size.x * static_cast<float>(Count), size.y));
    m_PosList.clear();
    // Normalized positions span the content's width less one view: three pages of 400 travel 800,
    // giving 0, 0.5 and 1. A single page travels 0 and must not be divided by it.
    const float travel = size.x * static_cast<float>(Count) - size.x;
    for (int i = 0; i < Count; ++i)
        m_PosList.push_back(travel > 0.0f ? size.x * static_cast<float>(i) / travel : 0.0f);
    // A single page has nowhere else to open.
    m_TargetHorizontal = m_PosList.size() > 1 ? m_PosList[1] : 0.0f;
    m_IsDrag = false;
    m_StopMove = false;
    m_StartTime = 0.9f;
}

void ScrollViewListener::Update() {
    if (!m_Rect || m_IsDrag || m_StopMove) return;
    m_StartTime += engine::Time::deltaTime();
    const float t = m_StartTime * smooting;
    // Starts from the current position with a factor that grows over time, so the gap closes ever
    // faster; with smooting 1 the easing lasts about a second after a drag.
    m_Rect->SetHorizontalNormalizedPosition(
        engine::Mathf::Lerp(m_Rect->horizontalNormalizedPosition(), m_TargetHorizontal, t));
    if (t >= 1.0f) m_StopMove = true;
}

void ScrollViewListener::OnBeginDrag(engine::PointerEventData&) {
    if (!m_Rect) return;
    m_IsDrag = true;
    m_StartDragHorizontal = m_Rect->horizontalNormalizedPosition();
}

// The snap runs once, when the drag ends, so the drag itself is never overridden.
void ScrollViewListener::OnEndDrag(engine::PointerEventData&) {
    if (!m_Rect || m_PosList.empty()) return;
    const float position = m_Rect->horizontalNormalizedPosition();
    // From 0.5 to 0.6 with sensitivity 2 the heading is 0.8, nearest to page 2 of three; with 0 it
    // is 0.6, so page 1.
    const float heading =
        engine::Mathf::Clamp01(position + (position - m_StartDragHorizontal) * sensitivity);
    const int page = NearestPage(heading);
    m_TargetHorizontal = m_PosList[static_cast<std::size_t>(page)];
    m_IsDrag = false;
    m_StopMove = false;
    m_StartTime = 0.0f;
    // Comes last, so listeners already see the new target.
    SetPageIndex(page);
}

// The strict comparison gives a tie to the lower page: 0.25 between 0 and 0.5 picks page 0.
int ScrollViewListener::NearestPage(float position) const {
    int nearest = 0;
    for (std::size_t i = 1; i < m_PosList.size(); ++i)
        if (std::fabs(position - m_PosList[i]) < std::fabs(position - m_PosList[static_cast<std::size_t>(nearest)]))
            nearest = static_cast<int>(i);
    return nearest;
}

void ScrollViewListener::pageTo(int index) {
    if (!m_Rect || index < 0 || index >= static_cast<int>(m_PosList.size())) return;
    // The easing would otherwise pull the view back to the page it was heading for.
    m_TargetHorizontal = m_PosList[static_cast<std::size_t>(index)];
    m_StopMove = true;
    m_Rect->SetHorizontalNormalizedPosition(m_TargetHorizontal);
    SetPageIndex(index);
}

void ScrollViewListener::SetPageIndex(int index) {
    // The index starts at -1, so the first page set is reported even if it is 0.
    if (index != m_CurrentPageIndex) {
        m_CurrentPageIndex = index;
        OnPageChanged.Invoke(index);
    }
    for (const auto& dot : DotObjList)
        if (dot) dot->SetActive(false);
    // There may be fewer dots than pages; a page without one leaves them all off.
    if (index < static_cast<int>(DotObjList.size()) && DotObjList[static_cast<std::size_t>(index)])
        DotObjList[static_cast<std::size_t>(index)]->SetActive(true);
}

}  // namespace dirudu
