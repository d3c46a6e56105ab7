/*
 * Stacks cells of equal width into columns, adding each one to the column that is shortest so far,
 * and records the total height, which reaches the parent only through ResetParentSize. The four
 * layout callbacks each run the same complete pass. With automatic adjustment on, Update derives
 * the column count from the parent's width and lays out again only when that count changes.
 */
#include "framework/layout/MasonryLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace dirudu {

void MasonryLayoutGroup::Awake() {
    engine::LayoutGroup::Awake();
    auto parent = transform()->parent();
    // Found once here and kept; while it is null, Update and ResetParentSize do nothing.
    if (parent) m_ParentRect = parent->sceneObject()->GetComponent<engine::RectTransform>();
}

void MasonryLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayout();
}
void MasonryLayoutGroup::CalculateLayoutInputVertical() { SetLayout(); }
void MasonryLayoutGroup::SetLayoutHorizontal() { SetLayout(); }
void MasonryLayoutGroup::SetLayoutVertical() { SetLayout(); }

void MasonryLayoutGroup::SetLayout() {
    // At least one corner must exist, because the placing loop starts from index 0 without a
    // check. The corrected count is written back to the public field.
    if (FixedColumnCount < 1) FixedColumnCount = 1;
    const auto columns = static_cast<std::size_t>(FixedColumnCount);
    if (m_NextCorners.size() != columns) m_NextCorners.assign(columns, engine::Vector2());
    for (std::size_t c = 0; c < columns; ++c) {
        const float index = static_cast<float>(c);
        // With CellWidth 100 and Spacing.x 10, three columns start at x = 0, 110 and 220.
        m_NextCorners[c] = engine::Vector2(index * CellWidth + index * Spacing.x, 0.0f);
    }
    m_LayoutTotalHeight = 0.0f;
    bool placed = false;
    for (const auto& cell : rectChildren()) {
        if (!cell) continue;
        const float h = engine::LayoutUtility::GetPreferredHeight(cell);
        std::size_t best = 0;
        for (std::size_t c = 1; c < columns; ++c) {
            // Only a strictly shorter column replaces the current best, so ties stay with the
            // leftmost: column ends of 60, 40 and 40 pick column 1.
            if (m_NextCorners[best].y - m_NextCorners[c].y > std::numeric_limits<float>::denorm_min()) best = c;
        }
        SetChildAlongAxis(cell, 0, m_NextCorners[best].x, CellWidth);
        SetChildAlongAxis(cell, 1, m_NextCorners[best].y, h);
        m_NextCorners[best].y += h + Spacing.y;
        placed = true;
    }
    if (placed) {
        // The parent must enclose every column, so the tallest column end counts (its trailing
        // spacing dropped), not the column of the last cell alone.
        float tallest = 0.0f;
        for (const auto& corner : m_NextCorners) tallest = std::max(tallest, corner.y);
        // Column ends of 60, 90 and 40 with a spacing of 10 give a height of 80. The value is
        // stored before the callbacks run, so a callback can read it or call ResetParentSize.
        m_LayoutTotalHeight = std::max(0.0f, tallest - Spacing.y);
        for (const auto& callback : std::vector(onLayoutChangedDelegate))
            if (callback) callback();
    }
}

void MasonryLayoutGroup::ResetParentSize() {
    if (!m_ParentRect) return;
    m_ParentRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_LayoutTotalHeight);
}

void MasonryLayoutGroup::Update() {
    if (!autoAdjustParentWidth || !m_ParentRect || CellWidth <= 0.0f) return;
    // Only 95 percent of the parent's width is counted: 400 with cells of 100 gives 3.8, cut to 3
    // columns.
    const float columns = std::trunc(m_ParentRect->rect().width * 0.95f / CellWidth);
    // The clamp happens while the value is still a float, because converting one that does not fit
    // an int is undefined. A parent narrower than one cell still gets one column.
    const int n = std::max(1, static_cast<int>(std::clamp(columns, 0.0f, 1.0e6f)));
    if (n != FixedColumnCount) {
        FixedColumnCount = n;
        SetLayout();
    }
}

}  // namespace dirudu
