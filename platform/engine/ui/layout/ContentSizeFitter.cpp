/*
 * Sizes its own rectangle to the minimum or preferred size of its content, separately per axis.
 * Setters and callbacks only mark the layout for rebuild through SetDirty; the size is written in
 * SetLayoutHorizontal and SetLayoutVertical, which share m_Tracker and must run in that order.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (ChangeProperty(m_HorizontalFit, value))
        SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (ChangeProperty(m_VerticalFit, value))
        SetDirty();
}

void ContentSizeFitter::SetDirty()
{
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    // Cleared only in the horizontal pass; clearing in the vertical one too would drop the width
    // entry just added.
    m_Tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    const FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    Ref<RectTransform> rt = transform().As<RectTransform>();
    // An unconstrained axis is neither tracked nor resized, so its size remains free to edit.
    if (fitting == FitMode::Unconstrained || !rt)
        return;
    m_Tracker.Add(this, rt, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                   : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable()
{
    m_Tracker.Clear();
    // Requested directly because SetDirty does nothing once the component is inactive.
    LayoutRebuilder::MarkLayoutForRebuild(transform().As<RectTransform>());
}

void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }

} // namespace engine
