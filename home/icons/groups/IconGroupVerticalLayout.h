#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class IconGrid;

// The cells of an icon group, switched on column by column: with rows fixed by the grid layout,
// cell i is active exactly while i / rows is below the column count (1 to 3); the grid's width
// follows its columns. Main thread.
class IconGroupVerticalLayout : public engine::Behaviour {
public:
    static constexpr int MAX_COLUMN_COUNT = 3;
    static constexpr int MIN_COLUMN_COUNT = 1;

    // Template settings: the cells in layout order and the grid layout with its fixed row count.
    std::vector<engine::Ref<IconGrid>> m_IconGrids;
    engine::Ref<engine::GridLayoutGroup> m_GridLayoutGroup;

    // Once: starts with one column.
    void Init();
    void EnableGridsColumnCount(int columnCount);
    void AddOneColumn();
    void RemoveOneColumn();
    int CurrentColumnCount() const { return m_CurrentColunmCount; }
    int CurrentEnabledGridCount() const { return m_CurrentColunmCount * FixedRowCount(); }
    int FixedRowCount() const;
    const std::vector<engine::Ref<IconGrid>>& IconGrids() const { return m_IconGrids; }
    engine::Ref<engine::RectTransform> RectTransform();
    // The grid layout's horizontal and then vertical pass, at once.
    void SetLayout();

private:
    bool m_Inited = false;
    int m_CurrentColunmCount = 1;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

}  // namespace dirudu
