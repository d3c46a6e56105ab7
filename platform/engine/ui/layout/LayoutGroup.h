#pragma once

#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/RectOffset.h"

namespace engine {

class RectTransform;

// Base of the layout groups: collects the active children that take part in layout, reports
// the group's own sizes to the layout above and places children with SetChildAlongAxis.
// Positions along y grow downwards from the top edge.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    const RectOffset& padding() const { return m_Padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor value);
    Ref<RectTransform> rectTransform() const;
    // The children laid out in the last pass, in sibling order.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return m_RectChildren; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMinSize.x; }
    float preferredWidth() const override { return m_TotalPreferredSize.x; }
    float flexibleWidth() const override { return m_TotalFlexibleSize.x; }
    float minHeight() const override { return m_TotalMinSize.y; }
    float preferredHeight() const override { return m_TotalPreferredSize.y; }
    float flexibleHeight() const override { return m_TotalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    // Queues the layout this group belongs to for the next canvas update.
    void SetDirty();

protected:
    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }
    // Where content of the given size starts along the axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's share of surplus space along the axis.
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Anchors the child at the group's top-left and sets its position (and size) on the axis.
    void SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos);
    void SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float scaleFactor);
    void SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float size, float scaleFactor);
    bool isRootLayoutGroup() const;

    DrivenRectTransformTracker m_Tracker;

private:
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> m_RectChildren;
    Vector2 m_TotalMinSize;
    Vector2 m_TotalPreferredSize;
    Vector2 m_TotalFlexibleSize;
};

} // namespace engine
