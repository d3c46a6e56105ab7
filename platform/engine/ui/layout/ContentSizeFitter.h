#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

// Sizes its own rectangle to the min or preferred size its layout elements report, per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    void SetDirty();

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker m_Tracker;
};

} // namespace engine
