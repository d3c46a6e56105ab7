#include "home/icons/groups/IconGroupVerticalLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "home/icons/groups/IconGrid.h"

namespace dirudu {

void IconGroupVerticalLayout::Init() {
    if (m_Inited) return;
    m_Inited = true;
    m_RectTransform = transform().As<engine::RectTransform>();
    EnableGridsColumnCount(MIN_COLUMN_COUNT);
}

engine::Ref<engine::RectTransform> IconGroupVerticalLayout::RectTransform() {
    Init();
    return m_RectTransform;
}

int IconGroupVerticalLayout::FixedRowCount() const {
    return m_GridLayoutGroup ? std::max(1, m_GridLayoutGroup->constraintCount()) : 1;
}

void IconGroupVerticalLayout::EnableGridsColumnCount(int columnCount) {
    const int columns = std::clamp(columnCount, MIN_COLUMN_COUNT, MAX_COLUMN_COUNT);
    const int rows = FixedRowCount();
    for (std::size_t i = 0; i < m_IconGrids.size(); ++i)
        if (m_IconGrids[i]) m_IconGrids[i]->sceneObject()->SetActive(static_cast<int>(i) / rows < columns);
    m_CurrentColunmCount = columns;
    // The grid is as wide as its columns.
    if (m_RectTransform && m_GridLayoutGroup) {
        const float cell = m_GridLayoutGroup->cellSize().x;
        const float spacing = m_GridLayoutGroup->spacing().x;
        const float width = static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * spacing +
                            static_cast<float>(m_GridLayoutGroup->padding().horizontal());
        m_RectTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
    SetLayout();
}

void IconGroupVerticalLayout::AddOneColumn() { EnableGridsColumnCount(m_CurrentColunmCount + 1); }

void IconGroupVerticalLayout::RemoveOneColumn() { EnableGridsColumnCount(m_CurrentColunmCount - 1); }

void IconGroupVerticalLayout::SetLayout() {
    if (!m_GridLayoutGroup) return;
    m_GridLayoutGroup->CalculateLayoutInputHorizontal();
    m_GridLayoutGroup->SetLayoutHorizontal();
    m_GridLayoutGroup->CalculateLayoutInputVertical();
    m_GridLayoutGroup->SetLayoutVertical();
}

}  // namespace dirudu
