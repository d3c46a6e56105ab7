/*
 * Places child cells from left to right in two rows of equal height and sets the width of its own
 * rect. The four layout callbacks all run the same full pass in SetLayout, which starts again from
 * the left edge, so repeated passes do not add up. A pass takes the height of the rect as given.
 */
#include "framework/layout/HorizontalMasonryLayoutGroup.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace dirudu {

void HorizontalMasonryLayoutGroup::CalculateLayoutInputHorizontal() {
    engine::LayoutGroup::CalculateLayoutInputHorizontal();
    SetLayout();
}
void HorizontalMasonryLayoutGroup::CalculateLayoutInputVertical() { SetLayout(); }
void HorizontalMasonryLayoutGroup::SetLayoutHorizontal() { SetLayout(); }
void HorizontalMasonryLayoutGroup::SetLayoutVertical() { SetLayout(); }

void HorizontalMasonryLayoutGroup::SetLayout() {
    auto self = rectTransform();
    if (!self) return;
    const float H = self->rect().height;
    // Two rows and one gap fill the height: H = 210 with Spacing.y = 10 gives R = 100, with the
    // rows starting at y = 0 and y = 110.
    const float R = (H - Spacing.y) * 0.5f;
    if (m_NextCorners.size() != 2) m_NextCorners.assign(2, engine::Vector2());
    for (int r = 0; r < 2; ++r) m_NextCorners[r] = engine::Vector2(0.0f, static_cast<float>(r) * (R + Spacing.y));
    bool placed = false;
    for (const auto& cell : rectChildren()) {
        if (!cell) continue;
        const float w = engine::LayoutUtility::GetPreferredWidth(cell);
        const float h = engine::LayoutUtility::GetPreferredHeight(cell);
        // Row 1 is taken only when row 0 reaches strictly further right, so a tie, such as the
        // first cell, goes to row 0.
        const std::size_t row =
            m_NextCorners[0].x - m_NextCorners[1].x > std::numeric_limits<float>::denorm_min() ? 1 : 0;
        SetChildAlongAxis(cell, 0, m_NextCorners[row].x, w);
        // precision is a tolerance relative to the row height: with R = 100 and 0.1, a cell that
        // prefers 105 is still squeezed to 100, while one that prefers 120 counts as too tall.
        if (h < R * (1.0f + precision)) {
            SetChildAlongAxis(cell, 1, m_NextCorners[row].y, R);
            m_NextCorners[row].x += w + Spacing.x;
        } else {
            SetChildAlongAxis(cell, 1, m_NextCorners[row].y, H);
            for (auto& corner : m_NextCorners) corner.x += w + Spacing.x;
        }
        placed = true;
    }
    // No cells leave a width of 0, not minus one spacing.
    self->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    std::max(0.0f, m_NextCorners[0].x - Spacing.x));
    // The loop runs over a copy, so a callback may add or remove entries without invalidating it.
    if (placed)
        for (const auto& callback : std::vector(onLayoutChangedDelegate))
            if (callback) callback();
}

}  // namespace dirudu
