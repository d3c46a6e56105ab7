/*
 * Ties a graphic to the nearest enabled RectMask2D above it and applies that mask's clipping and
 * culling to its renderer. UpdateClipParent runs when the graphic is enabled, reparented or has
 * its maskable flag changed, and moves its registration from the old mask to the new. The
 * registered mask then calls SetClipRect and Cull; when the mask is gone the graphic clears both
 * itself.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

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
    // No mask found counts as unchanged only when the stored ref has no id either; a ref that
    // tests false but still has one goes on, and its clipping is undone.
    if (mask == m_ParentMask && (mask || !m_ParentMask.instanceID()))
        return;
    if (m_ParentMask)
        m_ParentMask->RemoveClippable(this);
    m_ParentMask = mask;
    // The cached result belongs to the previous mask's rectangle.
    m_CullCached = false;
    if (mask) {
        mask->AddClippable(this, this);
    } else {
        SetClipRect(engine::Rect(), false);
        UpdateCull(false);
    }
}

void MaskableGraphic::Cull(const engine::Rect& clipRect, bool validRect)
{
    // Culling is decided again only when the graphic or the clip rectangle moved.
    Ref<RectTransform> rt = rectTransform();
    if (!rt)
        return;
    const Matrix4x4& world = rt->localToWorldMatrix();
    if (m_CullCached && validRect == m_CullValid && clipRect == m_CullClip && rt->rect() == m_CullRect &&
        world == m_CullWorld)
        return;
    m_CullCached = true;
    m_CullValid = validRect;
    m_CullClip = clipRect;
    m_CullRect = rt->rect();
    m_CullWorld = world;
    const bool cull = !validRect || !clipRect.Overlaps(rootCanvasRect());
    UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull)
{
    Ref<CanvasRenderer> r = canvasRenderer();
    if (!r || r->cull() == cull)
        return;
    // Only a real change gets here, so listeners hear each switch once, after the renderer has it.
    r->SetCull(cull);
    UISystem::DrawOrderChanged();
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
    // With no stored mask, the next OnEnable that finds one registers again and drops the cached
    // cull result.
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
