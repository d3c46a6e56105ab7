#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetStartCorner(Corner value)
{
    if (ChangeProperty(m_StartCorner, value))
        SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value)
{
    if (ChangeProperty(m_StartAxis, value))
        SetDirty();
}

void GridLayoutGroup::SetCellSize(const Vector2& value)
{
    if (ChangeProperty(m_CellSize, value))
        SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value)
{
    if (ChangeProperty(m_Spacing, value))
        SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value)
{
    if (ChangeProperty(m_Constraint, value))
        SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value)
{
    value = std::max(1, value);
    if (m_ConstraintCount == value)
        return;
    m_ConstraintCount = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        const float width = rectTransform()->rect().width;
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + m_Spacing.x + 0.001f) /
                                           (m_CellSize.x + m_Spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellCountX)));
    }
    const float minSpace =
        static_cast<float>(padding().vertical()) + (m_CellSize.y + m_Spacing.y) * static_cast<float>(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only in the horizontal pass; positions once both sizes are known.
        for (const auto& rect : children) {
            m_Tracker.Add(this, rect,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            rect->SetAnchorMin(Vector2(0.0f, 1.0f));
            rect->SetAnchorMax(Vector2(0.0f, 1.0f));
            rect->SetSizeDelta(m_CellSize);
        }
        return;
    }
    const engine::Rect& r = rectTransform()->rect();
    int cellCountX = 1;
    int cellCountY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellCountX = m_ConstraintCount;
        if (n > cellCountX)
            cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellCountY = m_ConstraintCount;
        if (n > cellCountY)
            cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = m_CellSize.x + m_Spacing.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.width - static_cast<float>(padding().horizontal()) + m_Spacing.x + 0.001f) /
                                           (m_CellSize.x + m_Spacing.x))));
        cellCountY = m_CellSize.y + m_Spacing.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (r.height - static_cast<float>(padding().vertical()) + m_Spacing.y + 0.001f) /
                                           (m_CellSize.y + m_Spacing.y))));
    }
    const int cornerX = static_cast<int>(m_StartCorner) % 2;
    const int cornerY = static_cast<int>(m_StartCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    const int safeN = std::max(1, n);
    if (m_StartAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, safeN);
        actualY = std::clamp(cellCountY, 1,
                             static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeN);
        actualX = std::clamp(cellCountX, 1,
                             static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    }
    actualX = std::max(actualX, 1);
    actualY = std::max(actualY, 1);
    const Vector2 required(static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x,
                           static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = 0;
        int y = 0;
        if (m_StartAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        const auto& child = children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x), m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y), m_CellSize.y);
    }
}

} // namespace engine
