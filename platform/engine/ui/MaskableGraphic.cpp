#include "engine/ui/MaskableGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool value)
{
    if (m_Maskable == value)
        return;
    m_Maskable = value;
    UpdateClipParent();
    SetMaterialDirty();
}

void MaskableGraphic::RecalculateClipping() { UpdateClipParent(); }

void MaskableGraphic::UpdateClipParent()
{
    Ref<RectMask2D> mask;
    if (m_Maskable && IsActive()) {
        for (const auto& m : GetComponentsInParent<RectMask2D>(false)) {
            if (m && m->isActiveAndEnabled()) {
                mask = m;
                break;
            }
        }
    }
    if (mask == m_ParentMask && (mask || !m_ParentMask.instanceID()))
        return;
    if (m_ParentMask)
        m_ParentMask->RemoveClippable(this);
    m_ParentMask = mask;
    if (mask) {
        mask->AddClippable(this, this);
    } else {
        SetClipRect(engine::Rect(), false);
        UpdateCull(false);
    }
}

void MaskableGraphic::Cull(const engine::Rect& clipRect, bool validRect)
{
    const bool cull = !validRect || !clipRect.Overlaps(rootCanvasRect());
    UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull)
{
    Ref<CanvasRenderer> r = canvasRenderer();
    if (!r || r->cull() == cull)
        return;
    r->SetCull(cull);
    m_OnCullStateChanged.Invoke(cull);
    SetVerticesDirty();
}

void MaskableGraphic::SetClipRect(const engine::Rect& clipRect, bool validRect)
{
    Ref<CanvasRenderer> r = canvasRenderer();
    if (!r)
        return;
    if (validRect)
        r->EnableRectClipping(clipRect);
    else
        r->DisableRectClipping();
}

void MaskableGraphic::OnEnable()
{
    Graphic::OnEnable();
    UpdateClipParent();
}

void MaskableGraphic::OnDisable()
{
    Graphic::OnDisable();
    if (m_ParentMask)
        m_ParentMask->RemoveClippable(this);
    m_ParentMask = Ref<RectMask2D>();
    UpdateCull(false);
}

void MaskableGraphic::OnTransformParentChanged()
{
    Graphic::OnTransformParentChanged();
    UpdateClipParent();
}

void MaskableGraphic::OnCanvasHierarchyChanged()
{
    Graphic::OnCanvasHierarchyChanged();
    UpdateClipParent();
}

} // namespace engine
