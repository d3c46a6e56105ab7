#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in a row or a column. With child control the group sizes its children from their
// layout sizes (min, then towards preferred, then flexible shares of what is left); force
// expand gives every child a flexible size of at least 1. Without child control the children
// keep their sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float value);
    bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    bool childControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value);
    bool childControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value);
    bool childScaleWidth() const { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value);
    bool childScaleHeight() const { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value);
    bool reverseArrangement() const { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const Ref<RectTransform>& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_Spacing = 0.0f;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;
};

} // namespace engine
