#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

// Sizes set by hand for a rectangle, overriding what its other elements report (priority 1);
// -1 leaves a size to them. ignoreLayout takes the rectangle out of its parent's layout group.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int value);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

} // namespace engine
