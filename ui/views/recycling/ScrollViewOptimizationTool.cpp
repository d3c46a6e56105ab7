#include "ui/views/recycling/ScrollViewOptimizationTool.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

void ScrollViewOptimizationTool::Awake() { FindParts(); }

void ScrollViewOptimizationTool::OnDestroy() {
    if (scrollRect && m_ScrollToken != 0) scrollRect->onValueChanged().RemoveListener(m_ScrollToken);
    m_ScrollToken = 0;
}

void ScrollViewOptimizationTool::FindParts() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect) return;
    if (!content) content = scrollRect->content();
    if (content && !layout) layout = content->GetComponent<engine::GridLayoutGroup>();
    if (!verticalScrollbar) verticalScrollbar = scrollRect->verticalScrollbar();
}

void ScrollViewOptimizationTool::Init(int count) {
    if (m_IsInited) {
        ReInit(count);
        return;
    }
    FindParts();
    totalCount = count;
    m_IsInited = true;
    if (scrollRect && m_ScrollToken == 0)
        m_ScrollToken = scrollRect->onValueChanged().AddListener([this](engine::Vector2 v) { OnScroll(v); });
    SetLayout();
    headIndex = 0;
    tailIndex = fixedCount - 1;
    SetContentSize();
    SetContentPosition();
    InitItem();
    m_InitTime = engine::Time::time();
}

void ScrollViewOptimizationTool::SetLayout() {
    if (!scrollRect || !layout) return;
    const bool vertical = scrollType == ScrollType::Vertical;
    scrollRect->SetVertical(vertical);
    scrollRect->SetHorizontal(!vertical);
    layout->SetConstraint(vertical ? engine::GridLayoutGroup::Constraint::FixedColumnCount
                                   : engine::GridLayoutGroup::Constraint::FixedRowCount);
}

void ScrollViewOptimizationTool::SetContentSize() {
    FindParts();
    if (!content || !layout) return;
    const engine::Vector2 cell = layout->cellSize();
    const engine::Vector2 spacing = layout->spacing();
    const float height = (spacing.y + cell.y) * static_cast<float>(totalCount) + static_cast<float>(layout->padding().top) +
                         static_cast<float>(layout->padding().bottom) - spacing.y;
    content->SetSizeDelta(engine::Vector2(0.0f, height));
}

void ScrollViewOptimizationTool::SetContentPosition() {
    FindParts();
    if (!layout) return;
    firstItemAnchoredPos = engine::Vector2(layout->cellSize().x * 0.5f + static_cast<float>(layout->padding().left),
                                           -static_cast<float>(layout->padding().top) - layout->cellSize().y * 0.5f);
}

void ScrollViewOptimizationTool::InitItem() {
    if (!content) return;
    for (int k = 0; k < fixedCount; ++k) {
        if (!engine::Templates::Exists(itemPrefab)) {
            ZVDebugger::Error("[bicycle] itemPrefab don't have IScrollViewItem!!!");
            continue;
        }
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(itemPrefab, content);
        object->SetActive(true);
        engine::Ref<IScrollViewItem> item = object->GetComponent<IScrollViewItem>();
        if (!item) {
            ZVDebugger::Error("[bicycle] itemPrefab don't have IScrollViewItem!!!");
            continue;
        }
        dataLink.push_back(item);
        item->Init(*this);
        // A view's name is the index last handed to it, from the first fill on.
        item->SetName(std::to_string(k));
        if (showInfoEvent.Count() > 0) showInfoEvent.Invoke(*item, k);
    }
    if (layout && layout->enabled()) return;
    int k = 0;
    for (const engine::Ref<IScrollViewItem>& item : dataLink) {
        SetPos(*item, k++);
        SetSize(*item);
    }
}

void ScrollViewOptimizationTool::SetPos(IScrollViewItem& item, int index) {
    engine::Ref<engine::RectTransform> rect = item.rectTransform();
    if (!rect || !layout) return;
    const engine::Vector2 cell = layout->cellSize();
    const engine::Vector2 spacing = layout->spacing();
    if (scrollType == ScrollType::Vertical) {
        rect->SetAnchoredPosition(index == 0 ? firstItemAnchoredPos
                                             : engine::Vector2(firstItemAnchoredPos.x,
                                                               firstItemAnchoredPos.y - (cell.y + spacing.y) * static_cast<float>(index)));
    } else {
        rect->SetAnchoredPosition(engine::Vector2(
            firstItemAnchoredPos.x + static_cast<float>(layout->padding().left) + (cell.x + spacing.x) * static_cast<float>(index),
            firstItemAnchoredPos.y));
    }
    const engine::GridLayoutGroup::Corner corner = layout->startCorner();
    if (corner == engine::GridLayoutGroup::Corner::LowerLeft || corner == engine::GridLayoutGroup::Corner::LowerRight)
        rect->SetSiblingIndex(tailIndex + 1 - index);
}

void ScrollViewOptimizationTool::SetSize(IScrollViewItem& item) {
    if (engine::Ref<engine::RectTransform> rect = item.rectTransform(); rect && layout) rect->SetSizeDelta(layout->cellSize());
}

void ScrollViewOptimizationTool::SetShow(IScrollViewItem& item, int index) {
    item.SetName(std::to_string(index));
    if (totalCount < 1 || showInfoEvent.Count() == 0) return;
    int d = index;
    if (d < 0 && totalCount >= fixedCount)
        while (d < 0) d += totalCount;
    if (d >= totalCount) {
        if (totalCount < fixedCount) {
            item.sceneObject()->SetActive(false);
            return;
        }
        while (d >= totalCount) d -= totalCount;
    }
    if (d < 0) {
        item.sceneObject()->SetActive(false);
        return;
    }
    showInfoEvent.Invoke(item, d);
}

void ScrollViewOptimizationTool::OnScroll(const engine::Vector2& v) {
    if (engine::Time::time() - m_InitTime < kInitQuietSeconds) return;
    if (dataLink.empty()) {
        ZVDebugger::Error("先调用SetTotalCount方法设置数据总数量再调用Init方法进行初始化");
        return;
    }
    if (!content || !layout || !scrollRect) return;
    const engine::Vector2 cell = layout->cellSize();
    const engine::Vector2 spacing = layout->spacing();
    const float top = static_cast<float>(layout->padding().top);
    const float left = static_cast<float>(layout->padding().left);
    const bool unrestricted = scrollRect->movementType() == engine::ScrollRect::MovementType::Unrestricted;
    if (scrollType == ScrollType::Vertical) {
        OnScrollVerticalExpand(v);
        const float y = content->anchoredPosition().y;
        if (!m_IsZVPointDrag && std::abs(y - m_PointDownAnchoredPosition.y) > kDragDistance) m_IsZVPointDrag = true;
        while (y >= cell.y * static_cast<float>(headIndex + 1) + top + spacing.y * static_cast<float>(headIndex) &&
               (unrestricted || tailIndex < totalCount - 1)) {
            engine::Ref<IScrollViewItem> item = dataLink.front();
            dataLink.pop_front();
            dataLink.push_back(item);
            item->Recover();
            SetPos(*item, tailIndex + 1);
            SetShow(*item, tailIndex + 1);
            ++headIndex;
            ++tailIndex;
        }
        while ((unrestricted || headIndex > 0) &&
               y < cell.y * static_cast<float>(headIndex) + top + spacing.y * static_cast<float>(headIndex - 1)) {
            engine::Ref<IScrollViewItem> item = dataLink.back();
            dataLink.pop_back();
            dataLink.push_front(item);
            item->Recover();
            SetPos(*item, headIndex - 1);
            SetShow(*item, headIndex - 1);
            --headIndex;
            --tailIndex;
        }
        return;
    }
    const float x = content->anchoredPosition().x;
    while (x <= -left - (cell.x + spacing.x) * static_cast<float>(headIndex + 1) && tailIndex + 1 != totalCount) {
        engine::Ref<IScrollViewItem> item = dataLink.front();
        dataLink.pop_front();
        dataLink.push_back(item);
        SetPos(*item, tailIndex + 1);
        SetShow(*item, tailIndex + 1);
        ++headIndex;
        ++tailIndex;
    }
    while (headIndex != 0 && x >= -left - (cell.x + spacing.x) * static_cast<float>(headIndex)) {
        engine::Ref<IScrollViewItem> item = dataLink.back();
        dataLink.pop_back();
        dataLink.push_front(item);
        SetPos(*item, headIndex - 1);
        SetShow(*item, headIndex - 1);
        --headIndex;
        --tailIndex;
    }
}

void ScrollViewOptimizationTool::ReInit(int count) {
    StopSlide();
    m_InitTime = engine::Time::time();
    totalCount = count;
    SetContentSize();
    headIndex = 0;
    tailIndex = fixedCount - 1;
    int k = 0;
    for (const engine::Ref<IScrollViewItem>& item : dataLink) {
        SetPos(*item, k);
        SetSize(*item);
        SetShow(*item, k + headIndex);
        ++k;
    }
}

void ScrollViewOptimizationTool::SetTotalCount(int count) {
    totalCount = count;
    SetContentSize();
}

void ScrollViewOptimizationTool::UpdateData() {
    int k = 0;
    for (const engine::Ref<IScrollViewItem>& item : dataLink) SetShow(*item, headIndex + k++);
}

void ScrollViewOptimizationTool::MoveAppointPos(int itemIndex) {
    headIndex = itemIndex;
    tailIndex = itemIndex + fixedCount - 1;
    if (content && layout)
        content->SetAnchoredPosition(engine::Vector2(
            0.0f, (layout->spacing().y + layout->cellSize().y) * static_cast<float>(headIndex) +
                      static_cast<float>(layout->padding().top) + static_cast<float>(layout->padding().bottom) - layout->spacing().y));
    int index = headIndex;
    for (const engine::Ref<IScrollViewItem>& item : dataLink) {
        if (index <= tailIndex) {
            SetPos(*item, index);
            SetSize(*item);
        }
        SetShow(*item, index);
        ++index;
    }
}

void ScrollViewOptimizationTool::DestoryAll() {
    for (const engine::Ref<IScrollViewItem>& item : dataLink)
        if (item) engine::Object::DestroyImmediate(item->sceneObject());
    dataLink.clear();
}

void ScrollViewOptimizationTool::StopSlide() {
    if (scrollRect) scrollRect->SetVelocity(engine::Vector2());
}

bool ScrollViewOptimizationTool::IsDrap() const { return m_IsDrap || m_IsZVPointDrag; }

bool ScrollViewOptimizationTool::IsMoving() const { return m_IsDrap || (scrollRect && scrollRect->velocity().y > 1.0f); }

void ScrollViewOptimizationTool::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (content) m_PointDownAnchoredPosition = content->anchoredPosition();
    m_DownDeltaTouch = ZVInput::GetDeltaTouch();
    m_IsPointDown = true;
    m_IsZVPointDrag = false;
}

void ScrollViewOptimizationTool::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsPointDown = false;
}

void ScrollViewOptimizationTool::OnBeginDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsDrap = true;
    m_IsZVPointDrag = false;
}

void ScrollViewOptimizationTool::OnEndDrag(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsDrap = false;
}

void ScrollViewOptimizationTool::Update() {
    if (!m_IsDrap && !m_IsPointDown) return;
    const engine::Vector2 delta = ZVInput::GetDeltaTouch();
    if (!m_IsZVPointDrag && engine::Vector2::Distance(delta, m_DownDeltaTouch) > kTouchDragDistance) m_IsZVPointDrag = true;
    if (scrollRect)
        scrollRect->SetVelocity(engine::Vector2(delta.x * m_ZVTouchSpeed * static_cast<float>(engine::Screen::width()),
                                                delta.y * m_ZVTouchSpeed * static_cast<float>(engine::Screen::height())));
}

}  // namespace dirudu
