/*
 * Shows a long list through a fixed set of children that are moved and refilled as the content
 * scrolls. InitContentSize sizes the content for the full count, has the delegate create the
 * children once, places them and fills them; scroll events then reach OnDragHandle, which shifts
 * far children by whole loop lengths. A child's local position is the only record of the item it
 * shows: GetDataIndex reads the index back from it, so PlaceChild and GetDataIndex must keep to
 * the same geometry.
 */
#include "apps/photos/photo/LoopScrollView.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"

namespace dirudu::photo {

namespace {

using Constraint = engine::GridLayoutGroup::Constraint;

int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

LoopScrollView::LoopScrollView(engine::Ref<engine::SceneObject> go) : GO(std::move(go)) { Init(); }

// The listener's lambda holds this, so it must be gone before the object is. The children are not
// handed to the delegate here; CleanContent does that.
LoopScrollView::~LoopScrollView() {
    if (m_Listening && m_ScrollRect) m_ScrollRect->onValueChanged().RemoveListener(m_ScrollToken);
}

void LoopScrollView::Init() {
    if (!GO) return;
    m_ScrollRect = GO->GetComponent<engine::ScrollRect>();
    if (m_ScrollRect) {
        m_Viewport = m_ScrollRect->viewport();
        if (!m_Viewport) m_Viewport = GO->GetComponent<engine::RectTransform>();
    }
    m_GridLayoutGroup = GO->GetComponentInChildren<engine::GridLayoutGroup>(true);
    if (m_GridLayoutGroup) {
        // The loop places the children itself.
        m_GridLayoutGroup->SetEnabled(false);
        m_GridLayoutRectTransform = m_GridLayoutGroup->GetComponent<engine::RectTransform>();
    }
    // A mismatch is only logged: with both tests false, InitContentSize finds no children to
    // create and a new view stays empty.
    if (!IsVertical() && !IsHorizontal()) engine::Debug::LogError(CONFIGURATION_ERROR);
}

bool LoopScrollView::IsVertical() const {
    return m_ScrollRect && m_GridLayoutGroup && m_ScrollRect->vertical() && !m_ScrollRect->horizontal() &&
           m_GridLayoutGroup->constraint() == Constraint::FixedColumnCount;
}

bool LoopScrollView::IsHorizontal() const {
    return m_ScrollRect && m_GridLayoutGroup && m_ScrollRect->horizontal() && !m_ScrollRect->vertical() &&
           m_GridLayoutGroup->constraint() == Constraint::FixedRowCount;
}

// With keepLast and children already present, the anchors, the measured viewport size and the
// scroll position stay, and only the content size and the items are refreshed. Otherwise the view
// is measured again and goes back to the start.
void LoopScrollView::InitContentSize(int count, LoopScrollViewDelegate* scrollViewDelegate, bool keepLast) {
    if (!m_Viewport || !m_GridLayoutGroup || !m_GridLayoutRectTransform) return;
    m_MaxCount = count;
    m_ScrollViewDelegate = scrollViewDelegate;
    const bool existed = !m_ChildList.empty();
    if (!(keepLast && existed)) {
        m_Viewport->SetPivot({0.5f, 0.5f});
        m_GridLayoutRectTransform->SetAnchorMin({0.5f, 0.5f});
        m_GridLayoutRectTransform->SetAnchorMax({0.5f, 0.5f});
        m_GridLayoutRectTransform->SetPivot({0.0f, 1.0f});
        const engine::Rect rect = m_Viewport->rect();
        m_ScrollRectSize = engine::Vector2(rect.width, rect.height);
        const float x = m_ScrollRectSize.x / 2, y = m_ScrollRectSize.y / 2;
        m_ScrollRectConners = {engine::Vector3(-x, y, 0), engine::Vector3(x, y, 0), engine::Vector3(-x, -y, 0),
                               engine::Vector3(x, -y, 0)};
    }
    const engine::Vector2 view = m_ScrollRectSize;
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const engine::Vector2 spacing = m_GridLayoutGroup->spacing();
    const auto& padding = m_GridLayoutGroup->padding();
    const int k = std::max(1, m_GridLayoutGroup->constraintCount());
    int toCreate = 0;
    bool smaller = false;
    if (IsVertical()) {
        // Each line brings a spacing and the last one needs none, hence the subtraction. Cells of
        // 100, spacing 10, no padding and 10 items in 3 columns give 110 * 4 - 10 = 430.
        const float height = (cell.y + spacing.y) * static_cast<float>(CeilDiv(count, k)) + padding.top + padding.bottom - spacing.y;
        smaller = height < view.y;
        m_GridLayoutRectTransform->SetSizeDelta({view.x, std::max(height, view.y)});
        // A view of 400 with the same cells holds ceil(410 / 110) = 4 lines, and the two spare
        // ones make 3 * 6 = 18 children. The item count plays no part, so a longer list needs no
        // new children.
        const int visible = static_cast<int>(std::ceil((view.y - padding.top - padding.bottom + spacing.y) / (spacing.y + cell.y)));
        toCreate = k * (visible + 2);
    } else if (IsHorizontal()) {
        const float width = (cell.x + spacing.x) * static_cast<float>(CeilDiv(count, k)) + padding.left + padding.right - spacing.x;
        smaller = width < view.x;
        m_GridLayoutRectTransform->SetSizeDelta({std::max(width, view.x), view.y});
        const int visible = static_cast<int>(std::ceil((view.x - padding.left - padding.right + spacing.x) / (spacing.x + cell.x)));
        toCreate = k * (visible + 2);
    }
    if (m_ChildList.empty() && toCreate > 0) CreateChildren(m_GridLayoutRectTransform->transform(), toCreate);
    // Content shorter than the view cannot keep an old scroll position, so it restarts even with
    // keepLast. ResetChildPosition must follow CreateChildren, as it takes extents from the number
    // of children.
    if (!(keepLast && existed) || smaller) {
        m_GridLayoutRectTransform->SetLocalPosition(engine::Vector3(-view.x / 2, view.y / 2, 0));
        ResetChildPosition();
    }
    InitListData();
}

void LoopScrollView::CreateChildren(const engine::Ref<engine::Transform>& parent, int childCount) {
    if (!m_ScrollViewDelegate || !m_GridLayoutGroup) return;
    m_ScrollViewDelegate->CreateItem(*this, parent, childCount, m_ChildList);
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const bool ownSize = ElementSize.SqrMagnitude() >= 1e-10f;
    for (const std::shared_ptr<LoopScrollItem>& child : m_ChildList) {
        if (!child || !child->transform()) continue;
        const engine::Ref<engine::Transform> trans = child->transform();
        trans->SetParent(m_GridLayoutRectTransform->transform(), false);
        // A child keeps its own size and is scaled to the cell: an ElementSize of 200 in a cell of
        // 100 gets scale 0.5.
        trans->SetLocalScale(ownSize ? engine::Vector3(cell.x / ElementSize.x, cell.y / ElementSize.y, 1.0f) : engine::Vector3::one);
        if (engine::Ref<engine::RectTransform> rect = trans->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(ownSize ? ElementSize : cell);
            rect->SetPivot({0.5f, 0.5f});
        }
    }
    if (m_ScrollRect) {
        if (m_Listening) m_ScrollRect->onValueChanged().RemoveListener(m_ScrollToken);
        m_ScrollRect->onValueChanged().RemoveAllListeners();
        m_ScrollToken = m_ScrollRect->onValueChanged().AddListener([this](engine::Vector2 delta) { OnDragHandle(delta); });
        m_Listening = true;
    }
}

// Sets the child's centre in the content's space, whose origin is the top left corner, so y is
// negative downwards. Slots fill across the fixed count first: with 3 per line, slot 5 is row 1,
// column 2 when vertical and row 2, column 1 when horizontal.
void LoopScrollView::PlaceChild(LoopScrollItem& item, int slot) const {
    const engine::Ref<engine::Transform> trans = item.transform();
    if (!trans || !m_GridLayoutGroup) return;
    const int k = std::max(1, m_GridLayoutGroup->constraintCount());
    const bool vertical = IsVertical();
    const int row = vertical ? slot / k : slot % k;
    const int column = vertical ? slot % k : slot / k;
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const engine::Vector2 spacing = m_GridLayoutGroup->spacing();
    const auto& padding = m_GridLayoutGroup->padding();
    trans->SetLocalPosition(engine::Vector3(cell.x / 2 + padding.left + (cell.x + spacing.x) * column,
                                            -padding.top - cell.y / 2 - (cell.y + spacing.y) * row, 0.0f));
}

// Puts child i in slot i and takes the loop length from full lines only: 18 children in 3 columns
// with a step of 110 give extents 6 * 110 = 660. Fewer children than one line give 0, which turns
// OnDragHandle off.
void LoopScrollView::ResetChildPosition() {
    if (!m_GridLayoutGroup) return;
    for (std::size_t i = 0; i < m_ChildList.size(); ++i)
        if (m_ChildList[i]) PlaceChild(*m_ChildList[i], static_cast<int>(i));
    const int k = std::max(1, m_GridLayoutGroup->constraintCount());
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const engine::Vector2 spacing = m_GridLayoutGroup->spacing();
    const float lines = static_cast<float>(static_cast<int>(m_ChildList.size()) / k);
    extents = (IsVertical() ? cell.y + spacing.y : cell.x + spacing.x) * lines;
}

// The inverse of PlaceChild. A centre lies well inside its cell, so rounding up gives a one-based
// row and column that small float errors do not change: slot 5 sits at (270, -160), ceil(160 /
// 110) = 2, ceil(270 / 110) = 3, and 3 * 1 + 3 - 1 = 5.
int LoopScrollView::GetDataIndex(const engine::Vector3& pos) const {
    if (!m_GridLayoutGroup) return -1;
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const engine::Vector2 spacing = m_GridLayoutGroup->spacing();
    const auto& padding = m_GridLayoutGroup->padding();
    const int k = std::max(1, m_GridLayoutGroup->constraintCount());
    const int row = static_cast<int>(std::ceil((-pos.y - padding.top) / (cell.y + spacing.y)));
    const int column = static_cast<int>(std::ceil((pos.x - padding.left) / (cell.x + spacing.x)));
    return IsVertical() ? k * (row - 1) + column - 1 : k * (column - 1) + row - 1;
}

// An index outside the list hides the child instead of filling it, as happens to spare lines past
// the end. It stays in the loop and shows again once it is moved to a valid index.
void LoopScrollView::ReloadData(LoopScrollItem& item, int index) {
    const engine::Ref<engine::Transform> trans = item.transform();
    if (!trans) return;
    if (index < 0 || index >= m_MaxCount) {
        trans->sceneObject()->SetActive(false);
        return;
    }
    trans->sceneObject()->SetActive(true);
    if (m_ScrollViewDelegate) m_ScrollViewDelegate->ReloadItem(*this, item, index);
}

void LoopScrollView::InitListData() {
    for (const std::shared_ptr<LoopScrollItem>& child : m_ChildList)
        if (child && child->transform()) ReloadData(*child, GetDataIndex(child->transform()->localPosition()));
}

void LoopScrollView::MoveToIndex(int index) {
    if (!m_GridLayoutGroup || !m_GridLayoutRectTransform) return;
    const int k = std::max(1, m_GridLayoutGroup->constraintCount());
    const engine::Vector2 cell = m_GridLayoutGroup->cellSize();
    const engine::Vector2 spacing = m_GridLayoutGroup->spacing();
    const int line = std::max(0, index) / k;
    engine::Vector3 position = m_GridLayoutRectTransform->localPosition();
    if (IsVertical())
        position.y = m_ScrollRectSize.y / 2 + (cell.y + spacing.y) * static_cast<float>(line);
    else
        position.x = -m_ScrollRectSize.x / 2 - (cell.x + spacing.x) * static_cast<float>(line);
    m_GridLayoutRectTransform->SetLocalPosition(position);
    for (std::size_t i = 0; i < m_ChildList.size(); ++i)
        if (m_ChildList[i]) PlaceChild(*m_ChildList[i], line * k + static_cast<int>(i));
    InitListData();
}

void LoopScrollView::OnDragHandle(engine::Vector2) {
    if (!m_Viewport || !m_GridLayoutRectTransform || !(extents > 0.0f)) return;
    const bool vertical = IsVertical();
    engine::Vector3 world[4];
    m_Viewport->GetWorldCorners(world);
    engine::Vector3 centre;
    // The mean of the four corners is the viewport's centre, taken in the content's space so that
    // it compares directly with the children's local positions.
    for (const engine::Vector3& corner : world) centre = centre + m_GridLayoutRectTransform->InverseTransformPoint(corner) * 0.25f;
    for (const std::shared_ptr<LoopScrollItem>& child : m_ChildList) {
        if (!child || !child->transform()) continue;
        const engine::Ref<engine::Transform> trans = child->transform();
        engine::Vector3 position = trans->localPosition();
        const float d = vertical ? position.y - centre.y : position.x - centre.x;
        if (std::fabs(d) <= extents / 2) continue;
        // Whole loop lengths, as many as bring the child back within half a loop of the centre.
        const float loops = std::floor(std::fabs(d) / extents + 0.5f);
        // With extents 660 and d = -1000, loops is floor(1.52 + 0.5) = 2, so the child moves by
        // 1320 and ends 320 from the centre. A long jump is thus caught up in one event.
        const float shift = (d < 0 ? extents : -extents) * loops;
        if (vertical) {
            position.y += shift;
            if (d < 0)
                trans->SetAsFirstSibling();
            else
                trans->SetAsLastSibling();
        } else {
            position.x += shift;
        }
        trans->SetLocalPosition(position);
        ReloadData(*child, GetDataIndex(position));
    }
}

// The delegate gets the children before the list is cleared. The empty list is what makes the next
// InitContentSize create children and listen again.
void LoopScrollView::CleanContent() {
    if (m_ScrollViewDelegate) m_ScrollViewDelegate->CleanItem(*this, m_ChildList);
    m_ChildList.clear();
    if (m_Listening && m_ScrollRect) m_ScrollRect->onValueChanged().RemoveListener(m_ScrollToken);
    m_Listening = false;
}

}  // namespace dirudu::photo
