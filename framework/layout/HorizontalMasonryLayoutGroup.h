#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/layout/MasonryLayoutGroup.h"

namespace dirudu {

// Cells of free width in two rows; each cell goes to the row that ends leftmost, and a cell
// too tall for one row spans both.
class HorizontalMasonryLayoutGroup : public engine::LayoutGroup {
public:
    OnlayoutChangedDelegate onLayoutChangedDelegate;
    float referenceHeight = 200.0f;
    engine::Vector2 Spacing{10.0f, 10.0f};
    float precision = 0.1f;
    int FixedRowCount = 0;

    void SetLayout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    std::vector<engine::Vector2> m_NextCorners;
};

}  // namespace dirudu
