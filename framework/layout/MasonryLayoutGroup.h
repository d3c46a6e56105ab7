#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace dirudu {

// Callbacks without arguments raised after a layout pass that placed at least one cell.
using OnlayoutChangedDelegate = std::vector<std::function<void()>>;

// Cells of one fixed width in columns; each cell goes to the column that ends highest so that
// columns of unequal cell heights stay even.
class MasonryLayoutGroup : public engine::LayoutGroup {
public:
    OnlayoutChangedDelegate onLayoutChangedDelegate;
    float CellWidth = 100.0f;
    engine::Vector2 Spacing{10.0f, 10.0f};
    bool autoAdjustParentWidth = true;
    int FixedColumnCount = 3;

    float LayoutTotalHeight() const { return m_LayoutTotalHeight; }
    void SetLayoutTotalHeight(float value) { m_LayoutTotalHeight = value; }

    void SetLayout();
    // Gives the parent the height the cells need.
    void ResetParentSize();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Vector2> m_NextCorners;
    engine::Ref<engine::RectTransform> m_ParentRect;
    float m_LayoutTotalHeight = 0.0f;
};

}  // namespace dirudu
