#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// The number of columns (or rows) is fixed by the constraint or follows from the group's size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner value);
    Axis startAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis value);
    const Vector2& cellSize() const { return m_CellSize; }
    void SetCellSize(const Vector2& value);
    const Vector2& spacing() const { return m_Spacing; }
    void SetSpacing(const Vector2& value);
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint value);
    int constraintCount() const { return m_ConstraintCount; }
    // At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace engine
