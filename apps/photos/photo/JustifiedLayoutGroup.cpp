/*
 * Lays items out in rows that fill the viewport's width, creating rows as scrolling reaches them.
 * Init drops the old rows and runs OnScroll, which extends or shrinks the half-open range of
 * visible rows from m_RowSlideStart to m_RowSlideEnd, tells the adapter of each row that appears
 * or leaves, and then updates the content height and Value. TryAddRow and RecycleRow keep
 * m_ItemSlideEnd, the first item not yet in a row, and LayoutContentHeight in step with m_Rows.
 * Row positions count downwards from the content's top, while world y grows upwards.
 */
#include "apps/photos/photo/JustifiedLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/RectTransform.h"

namespace dirudu::photo {

namespace {

// Halves go to the even neighbour, as the layout's widths are rounded.
float RoundHalfEven(float value) { return std::nearbyint(value); }

float ViewportWidth(const engine::Ref<engine::RectTransform>& viewport) {
    // With no viewport the width is 0, so a row counts as full after its first item.
    return viewport ? viewport->rect().width : 0.0f;
}

}  // namespace

JustifiedLayoutGroup::Row::Row(engine::Ref<engine::RectTransform> viewport, float preferredHeight, engine::Vector2 spacing)
    : PreferredHeight(preferredHeight), Spacing(spacing), Viewport(std::move(viewport)) {}

engine::Vector3 JustifiedLayoutGroup::Row::WorldTopLeft() const {
    // The first view stands for the whole row, since all views in a row share top and height. A
    // row without views gives the zero point.
    if (m_Views.empty() || !m_Views.front()->RectTransform()) return {};
    engine::Vector3 corners[4];
    m_Views.front()->RectTransform()->GetWorldCorners(corners);
    return corners[1];
}

engine::Vector3 JustifiedLayoutGroup::Row::WorldBottomLeft() const {
    if (m_Views.empty() || !m_Views.front()->RectTransform()) return {};
    engine::Vector3 corners[4];
    m_Views.front()->RectTransform()->GetWorldCorners(corners);
    return corners[0];
}

void JustifiedLayoutGroup::Row::Add(const IItemInfo* itemInfo, float preferredHeight, bool addToFront) {
    const float height = static_cast<float>(std::max(1, itemInfo->Height()));
    const float width = static_cast<float>(std::max(1, itemInfo->Width()));
    // The item's width when scaled to the preferred height: at height 200, a 400x300 item adds
    // 266.67, rounded to 267. Sizes below 1 were raised to 1, so the division is defined.
    UnscaledWidth += RoundHalfEven(preferredHeight / height * width);
    if (addToFront)
        m_Items.insert(m_Items.begin(), itemInfo);
    else
        m_Items.push_back(itemInfo);
}

bool JustifiedLayoutGroup::Row::IsFull() const { return UnscaledWidth >= ViewportWidth(Viewport); }

void JustifiedLayoutGroup::Row::Rescale() {
    // An empty row has no width to divide by and keeps the scale 1.
    if (std::fabs(UnscaledWidth) < 1e-4f) {
        ScaleRatio = 1.0f;
        return;
    }
    const float gaps = Spacing.x * static_cast<float>(std::max<std::size_t>(m_Items.size(), 1) - 1);
    // Shrinks the row until items and gaps fit: four items of 267 in a 1000 wide viewport with
    // gaps of 10 give (1000 - 30) / 1068, about 0.91. The upper limit of 1 keeps a short last row
    // at its preferred height instead of stretching it.
    ScaleRatio = std::clamp((ViewportWidth(Viewport) - gaps) / UnscaledWidth, 0.0f, 1.0f);
}

// Leaves the views alone: Init and OnScroll tell the adapter that the row became invisible before
// they recycle it.
void JustifiedLayoutGroup::Row::Reset() {
    m_Items.clear();
    UnscaledWidth = 0.0f;
}

float JustifiedLayoutGroup::LayoutContentEstimatedMarginBottom() const {
    if (!m_Adapter || estmiatedColumnsPerRow <= 0) return 0.0f;
    // Guesses the height of the items not yet in rows: 61 items at 4 per row count as 16 rows, so
    // a preferred height of 200 gives 3200.
    const float rest = static_cast<float>(m_Adapter->Size() - m_ItemSlideEnd);
    return rowPreferredHeight * std::ceil(rest / static_cast<float>(estmiatedColumnsPerRow));
}

JustifiedLayoutGroup::Row* JustifiedLayoutGroup::RowAt(int i) const {
    return i >= 0 && i < static_cast<int>(m_Rows.size()) ? m_Rows[static_cast<std::size_t>(i)].get() : nullptr;
}

// Fills one row from itemStart and appends it to m_Rows. Null means that no row was made, which
// ends the callers' loops. itemStart is taken by value, so a caller may pass one variable for both
// arguments.
JustifiedLayoutGroup::Row* JustifiedLayoutGroup::TryAddRow(int itemStart, int& itemNext) {
    itemNext = itemStart;
    const int size = m_Adapter ? m_Adapter->Size() : 0;
    if (itemStart < 0 || itemStart >= size) return nullptr;
    std::unique_ptr<Row> row;
    if (!m_RowPool.empty()) {
        row = std::move(m_RowPool.back());
        m_RowPool.pop_back();
        // A pooled row may date from other settings, so it takes the present ones.
        row->Viewport = interiorViewport;
        row->PreferredHeight = rowPreferredHeight;
        row->Spacing = spacing;
    } else {
        row = std::make_unique<Row>(interiorViewport, rowPreferredHeight, spacing);
    }
    row->ItemStartIndex = itemStart;
    for (int i = itemStart; i < size; ++i) {
        const IItemInfo* info = m_Adapter->GetItemInfo(i);
        if (!info) {
            // A list that shrank under us ends the row here.
            row->Rescale();
            itemNext = Clamp(i, 0, size);
            break;
        }
        row->Add(info, rowPreferredHeight, false);
        // The last item closes its row even when the row is not full.
        if (row->IsFull() || i + 1 == size) {
            row->Rescale();
            itemNext = Clamp(i + 1, 0, size);
            break;
        }
    }
    // The first item was already missing; the row goes back to the pool and the counters stay
    // unchanged.
    if (row->m_Items.empty()) {
        m_RowPool.push_back(std::move(row));
        return nullptr;
    }
    m_ItemSlideEnd = itemNext;
    LayoutContentHeight += row->Height() + spacing.y;
    m_Rows.push_back(std::move(row));
    // The pointer survives later growth of m_Rows, which owns the rows through unique pointers.
    return m_Rows.back().get();
}

void JustifiedLayoutGroup::SetRowLayout(Row& row, engine::Vector2 leftTop) {
    row.TopLeft = leftTop;
    const float height = row.Height();
    float x = leftTop.x;
    for (IItemView* view : row.m_Views) {
        const engine::Ref<engine::RectTransform> rect = view ? view->RectTransform() : engine::Ref<engine::RectTransform>();
        if (!rect) continue;
        const float unscaledHeight = std::max(view->UnscaledHeight(), 1.0f);
        // Keeps the view's proportions at the row's height: a 267x200 view in a row 182 high
        // becomes 243 wide.
        const float width = RoundHalfEven(height / unscaledHeight * view->UnscaledWidth());
        // Anchors and pivot at the top left make the position an offset from the content's corner,
        // hence the negated y below.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetAnchoredPosition({x, -leftTop.y});
        rect->SetSizeDelta({width, height});
        view->SetRectTransformSize(width, height);
        x += width + spacing.x;
    }
}

void JustifiedLayoutGroup::SetNextRowLayout(Row& row, const Row* prevRow) {
    // A row 182 high at y 0 with a gap of 10 puts the next one at 192; the first row starts at the
    // origin.
    SetRowLayout(row, prevRow ? engine::Vector2(prevRow->TopLeft.x, prevRow->TopLeft.y + prevRow->Height() + spacing.y)
                              : engine::Vector2(0.0f, 0.0f));
}

void JustifiedLayoutGroup::SetPrevRowLayout(Row& row, const Row* nextRow) {
    SetRowLayout(row, nextRow ? engine::Vector2(nextRow->TopLeft.x, nextRow->TopLeft.y - row.Height() - spacing.y)
                              : row.TopLeft);
}

void JustifiedLayoutGroup::RecycleRow(int i) {
    Row* row = RowAt(i);
    if (!row) return;
    const int size = m_Adapter ? m_Adapter->Size() : 0;
    // Gives the row's items back to be laid out again: dropping a last row of 4 moves the end from
    // 12 to 8. As one index marks the end, rows must be recycled from the last one backwards. This
    // and the height below are read before Reset empties the row.
    m_ItemSlideEnd = Clamp(m_ItemSlideEnd - static_cast<int>(row->m_Items.size()), 0, size);
    LayoutContentHeight -= row->Height() + spacing.y;
    row->Reset();
    std::unique_ptr<Row> owned = std::move(m_Rows[static_cast<std::size_t>(i)]);
    m_Rows.erase(m_Rows.begin() + i);
    m_RowPool.push_back(std::move(owned));
}

void JustifiedLayoutGroup::Init(float value) {
    m_ImagesSize = m_Adapter ? m_Adapter->Size() : 0;
    if (engine::Ref<engine::RectTransform> rect = rectTransform()) {
        rect->SetAnchorMin({0.5f, 1.0f});
        rect->SetAnchorMax({0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
    }
    for (int i = static_cast<int>(m_Rows.size()) - 1; i >= 0; --i) {
        if (m_Adapter) m_Adapter->OnRowBecomeInvisible(*m_Rows[static_cast<std::size_t>(i)], PlaceEnum::TOP);
        RecycleRow(i);
    }
    m_ItemSlideEnd = 0;
    m_RowSlideStart = 0;
    m_RowSlideEnd = 0;
    LayoutContentHeight = 0.0f;
    if (!enableRowRecycling) {
        int next = 0;
        for (int built = 0; built < MAX_ROWS_UP_FRONT && TryAddRow(next, next); ++built) {
        }
    }
    // Runs before SetValue, whose position depends on the total height that the rows built here
    // change.
    OnScroll();
    SetValue(value);
}

void JustifiedLayoutGroup::InitAllRows() {
    // Continues after the items that already have rows, up to the same limit as Init.
    int next = m_ItemSlideEnd;
    for (int built = 0; built < MAX_ROWS_UP_FRONT && TryAddRow(next, next); ++built) {
    }
}

float JustifiedLayoutGroup::GetWorldTopLeftCorner(const engine::Ref<engine::RectTransform>& rect, float* x) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    if (x) *x = corners[1].x;
    return corners[1].y;
}

float JustifiedLayoutGroup::GetWorldBottomLeftCorner(const engine::Ref<engine::RectTransform>& rect, float* x) {
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    if (x) *x = corners[0].x;
    return corners[0].y;
}

void JustifiedLayoutGroup::OnScroll() {
    if (!m_Adapter || !interiorViewport) return;
    const float top = GetWorldTopLeftCorner(interiorViewport);
    const float bottom = GetWorldBottomLeftCorner(interiorViewport);
    const float epsilon = spacing.y * 0.001f;

    // Downwards: rows until one reaches below the viewport.
    for (int step = 0; m_ImagesSize > 0 && step < m_ImagesSize; ++step) {
        Row* prev = RowAt(m_RowSlideEnd - 1);
        if (prev && prev->WorldBottomLeft().y - epsilon < bottom) break;
        Row* row = nullptr;
        if (enableRowRecycling) {
            int next = 0;
            // A new row is built when all existing ones are visible, otherwise the next existing
            // row is shown again. The next index is not needed here, as TryAddRow also stores it
            // in m_ItemSlideEnd.
            row = m_RowSlideEnd == static_cast<int>(m_Rows.size()) ? TryAddRow(m_ItemSlideEnd, next) : RowAt(m_RowSlideEnd);
        } else {
            row = RowAt(m_RowSlideEnd);
        }
        if (!row) break;
        // The adapter is told before the layout, which works through the row's views.
        m_Adapter->OnRowBecomeVisible(*row, PlaceEnum::BOTTOM);
        SetNextRowLayout(*row, RowAt(m_RowSlideEnd - 1));
        ++m_RowSlideEnd;
    }
    // Upwards: rows until one reaches above the viewport.
    for (int step = 0; m_ImagesSize > 0 && step < m_ImagesSize; ++step) {
        Row* next = RowAt(m_RowSlideStart);
        if (next && top < next->WorldTopLeft().y + epsilon) break;
        Row* row = RowAt(m_RowSlideStart - 1);
        if (!row) break;
        m_Adapter->OnRowBecomeVisible(*row, PlaceEnum::TOP);
        SetPrevRowLayout(*row, next);
        --m_RowSlideStart;
    }
    // Rows that left at the top keep their places.
    while (m_RowSlideStart < m_RowSlideEnd) {
        Row* row = RowAt(m_RowSlideStart);
        // Such a row stays in m_Rows with its TopLeft, so the upward loop can show it again.
        if (!row || row->IsEmpty() || row->WorldBottomLeft().y < top) break;
        m_Adapter->OnRowBecomeInvisible(*row, PlaceEnum::TOP);
        ++m_RowSlideStart;
    }
    // Rows that left at the bottom are dropped.
    for (int i = m_RowSlideEnd - 1; i >= m_RowSlideStart; --i) {
        Row* row = RowAt(i);
        if (!row || row->IsEmpty() || row->WorldTopLeft().y > bottom) break;
        m_Adapter->OnRowBecomeInvisible(*row, PlaceEnum::BOTTOM);
        // Takes the row out of m_Rows, so scrolling back down builds it anew from the adapter's
        // items.
        if (enableRowRecycling) RecycleRow(i);
        m_RowSlideEnd = i;
    }

    // The content's height follows the rows computed so far, so that the scroll view can reach them.
    if (LayoutTotalHeight() != m_FittedHeight) {
        m_FittedHeight = LayoutTotalHeight();
        FitHeight();
    }
    const Row* last = RowAt(m_RowSlideEnd - 1);
    if (!last || !exteriorViewport) return;
    const float scale = std::max(1000.0f * transform()->lossyScale().y, 0.01f);
    // Turns the world distance by which the last row passes the viewport's bottom into local
    // units: 20 at a scale of 0.5 gives 40. The lower limit on the scale avoids a division by
    // zero.
    const float below = (GetWorldBottomLeftCorner(exteriorViewport) - last->WorldBottomLeft().y) * 1000.0f / scale;
    const float viewportHeight = exteriorViewport->rect().height;
    // The range the content can scroll: 3000 of content in a viewport of 800 leaves 2200. A last
    // row ending at 1900, 40 of it below the viewport, gives (1900 - 40 - 800) / 2200, about 0.48.
    const float divisor = LayoutTotalHeight() - viewportHeight;
    // Content no taller than the viewport scrolls nowhere.
    Value = divisor > 0.0f ? (last->TopLeft.y + last->Height() - below - viewportHeight) / divisor : 0.0f;
    m_Adapter->OnValueChanged(Value);
}

void JustifiedLayoutGroup::SetValue(float v) {
    engine::Ref<engine::RectTransform> rect = rectTransform();
    if (!rect || !exteriorViewport) return;
    // The inverse of the Value computed in OnScroll: 0.5 of a range of 2200 moves the content up
    // by 1100.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, (LayoutTotalHeight() - exteriorViewport->rect().height) * v});
}

const JustifiedLayoutGroup::Row* JustifiedLayoutGroup::GetRowByValue(float v) const {
    const float y = LayoutTotalHeight() * v;
    const Row* lastVisible = nullptr;
    for (int i = m_RowSlideStart; i < m_RowSlideEnd; ++i) {
        const Row* row = RowAt(i);
        if (!row) continue;
        // Picks the first visible row that starts at or below y: with tops at 0, 192 and 384, a y
        // of 200 gives the third. Past the last top, the last visible row is taken.
        if (row->TopLeft.y >= y) return row;
        lastVisible = row;
    }
    return lastVisible ? lastVisible : RowAt(m_RowSlideStart);
}

void JustifiedLayoutGroup::FitHeight() {
    if (!m_Adapter) return;
    if (engine::Ref<engine::RectTransform> rect = rectTransform())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, LayoutTotalHeight());
}

void JustifiedLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    FitHeight();
}

// The layout passes set the content's height alone; OnScroll places the views.
void JustifiedLayoutGroup::CalculateLayoutInputVertical() { FitHeight(); }
void JustifiedLayoutGroup::SetLayoutHorizontal() { FitHeight(); }
void JustifiedLayoutGroup::SetLayoutVertical() { FitHeight(); }

}  // namespace dirudu::photo
