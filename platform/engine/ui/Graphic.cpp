/*
 * Turns changes to a drawn element into dirty flags and queue entries, and does the work later
 * when CanvasUpdateRegistry calls Rebuild. Enabling, reparenting and canvas changes keep the
 * graphic listed in GraphicRegistry under one canvas, remembered in m_RegisteredCanvas so that it
 * is removed from the same list it was added to. Raycast asks the filters up the hierarchy, and
 * cross fades tint the CanvasRenderer while m_Color stays as it is.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& value)
{
    if (ChangeProperty(m_Color, value))
        SetVerticesDirty();
}

// While the graphic is disabled m_RegisteredCanvas is empty, so only the flag is stored;
// registration in OnEnable reads it. When enabled, only the raycast list changes and nothing is
// marked for a rebuild.
void Graphic::SetRaycastTarget(bool value)
{
    if (m_RaycastTarget == value)
        return;
    m_RaycastTarget = value;
    if (m_RegisteredCanvas) {
        if (value)
            GraphicRegistry::RegisterRaycastGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
        else
            GraphicRegistry::UnregisterRaycastGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    }
}

Ref<Material> Graphic::material() const { return m_Material ? m_Material : defaultMaterial(); }

Ref<Material> Graphic::defaultGraphicMaterial()
{
    UISystem* ui = UISystem::Get();
    if (!ui)
        return Ref<Material>();
    // Created on first use. If the shader is not found the result is null and the next call tries
    // again.
    if (!ui->defaultMaterial) {
        if (Ref<Shader> shader = Shader::Find("UI/Default"))
            ui->defaultMaterial = Object::New<Material>(shader);
    }
    return ui->defaultMaterial;
}

void Graphic::SetMaterial(const Ref<Material>& value)
{
    if (m_Material.instanceID() == value.instanceID())
        return;
    m_Material = value;
    SetMaterialDirty();
}

int Graphic::depth() const
{
    Ref<CanvasRenderer> r = canvasRenderer();
    return r ? r->absoluteDepth() : -1;
}

Ref<RectTransform> Graphic::rectTransform() const
{
    if (!m_RectTransform)
        m_RectTransform = transform().As<RectTransform>();
    return m_RectTransform;
}

Ref<CanvasRenderer> Graphic::canvasRenderer() const
{
    if (!m_CanvasRenderer)
        m_CanvasRenderer = GetComponent<CanvasRenderer>();
    return m_CanvasRenderer;
}

void Graphic::CacheCanvas() const
{
    m_Canvas = Ref<Canvas>();
    for (const auto& c : GetComponentsInParent<Canvas>(false)) {
        if (c && c->isActiveAndEnabled()) {
            m_Canvas = c;
            break;
        }
    }
    // Set even when no canvas was found, so that canvas() does not walk the parents on each call
    // for a graphic outside a canvas.
    m_CanvasCached = true;
}

Ref<Canvas> Graphic::canvas() const
{
    // An ID of 0 means no canvas was found; a nonzero ID on an empty Ref means the canvas was
    // destroyed. Only the second case, or a cache not yet filled, searches again.
    if (!m_CanvasCached || (m_Canvas.instanceID() != 0 && !m_Canvas))
        CacheCanvas();
    return m_Canvas;
}

Transform* Graphic::canvasElementTransform() const { return transform().Get(); }

void Graphic::Awake()
{
    if (!GetComponent<CanvasRenderer>())
        sceneObject()->AddComponent<CanvasRenderer>();
}

void Graphic::OnEnable()
{
    CacheCanvas();
    m_RegisteredCanvas = m_Canvas;
    GraphicRegistry::RegisterGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    SetAllDirty();
}

void Graphic::OnDisable()
{
    GraphicRegistry::UnregisterGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    m_RegisteredCanvas = Ref<Canvas>();
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    // A depth of -1 makes GraphicRaycaster skip the graphic until it has been drawn again.
    if (auto r = canvasRenderer())
        r->m_AbsoluteDepth = -1;
    // Called directly because SetLayoutDirty does nothing for an inactive graphic, yet the layout
    // around it has to close the gap.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() { CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this); }

void Graphic::OnRectTransformDimensionsChange()
{
    if (!IsActive())
        return;
    // A size change during the layout pass comes from layout itself, so only the geometry is
    // marked. The graphic list has not been taken yet, so the new size is drawn in the same
    // update.
    if (CanvasUpdateRegistry::IsRebuildingLayout()) {
        SetVerticesDirty();
    } else {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Graphic::OnTransformParentChanged()
{
    if (!IsActive())
        return;
    GraphicRegistry::UnregisterGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    CacheCanvas();
    m_RegisteredCanvas = m_Canvas;
    GraphicRegistry::RegisterGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    SetAllDirty();
}

// The cached canvas is refreshed even when inactive, while the registration moves only for an
// active graphic whose canvas really changed.
void Graphic::OnCanvasHierarchyChanged()
{
    Ref<Canvas> before = m_RegisteredCanvas;
    CacheCanvas();
    if (!IsActive())
        return;
    if (before != m_Canvas) {
        GraphicRegistry::UnregisterGraphicForCanvas(before, Ref<Graphic>(this));
        m_RegisteredCanvas = m_Canvas;
        GraphicRegistry::RegisterGraphicForCanvas(m_RegisteredCanvas, Ref<Graphic>(this));
    }
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty()
{
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    m_OnDirtyLayout.Invoke();
}

// Vertices and material share one entry in the graphic queue; the two flags tell Rebuild which
// part to redo.
void Graphic::SetVerticesDirty()
{
    if (!IsActive())
        return;
    m_VertsDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    m_OnDirtyVertices.Invoke();
}

void Graphic::SetMaterialDirty()
{
    if (!IsActive())
        return;
    m_MaterialDirty = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
    m_OnDirtyMaterial.Invoke();
}

// Acts in the PreRender step only. Version and flag change after the update call, so if that
// throws, the part stays dirty and is redone the next time the graphic is queued.
void Graphic::Rebuild(CanvasUpdate update)
{
    if (update != CanvasUpdate::PreRender || !IsActive())
        return;
    if (m_VertsDirty) {
        UpdateGeometry();
        ++m_GeometryVersion;
        m_VertsDirty = false;
    }
    if (m_MaterialDirty) {
        UpdateMaterial();
        ++m_MaterialVersion;
        m_MaterialDirty = false;
    }
}

bool Graphic::Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera)
{
    if (!isActiveAndEnabled())
        return false;
    bool ignoreParentGroups = false;
    for (Transform* t = transform().Get(); t != nullptr;) {
        bool continueTraversal = true;
        SceneObject* obj = t->sceneObjectPtr();
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            Ref<Component> c = obj->GetComponentAt(i);
            // Ends the walk after this object; its remaining components are still asked.
            if (auto* canvas = dynamic_cast<Canvas*>(c.Get()); canvas && canvas->overrideSorting())
                continueTraversal = false;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.Get());
            if (filter == nullptr)
                continue;
            bool valid = true;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.Get())) {
                if (!group->enabled())
                    continue;
                // The group that ignores its parents is still asked itself; groups met after it
                // are not. With such a group on a child and a blocking group on its parent, the
                // parent's group has no say, but a mask on the parent does.
                if (!ignoreParentGroups && group->ignoreParentGroups()) {
                    ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                } else if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid)
                return false;
        }
        t = continueTraversal ? t->parentPtr() : nullptr;
    }
    return true;
}

void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB)
{
    Ref<CanvasRenderer> r = canvasRenderer();
    if (!r || (!useRGB && !useAlpha))
        return;
    const Color current = r->GetColor();
    Color target = targetColor;
    // Channels left out keep the renderer's present value. From (1, 1, 1, 1), CrossFadeAlpha to 0
    // gives the target (1, 1, 1, 0); its white is only a filler.
    if (!useRGB) {
        target.r = current.r;
        target.g = current.g;
        target.b = current.b;
    }
    if (!useAlpha)
        target.a = current.a;
    // Already at the target: a running fade is stopped too, or it would carry the tint away again.
    if (current == target) {
        m_Fade.active = false;
        return;
    }
    // A duration of 0 must not reach UpdateFade, which divides by it.
    if (duration <= 0.0f || !IsActive()) {
        m_Fade.active = false;
        r->SetColor(target);
        return;
    }
    // Replaces a running fade and starts from the present tint, so there is no jump. The list
    // holds the graphic once, however often fades restart.
    m_Fade = Fade{current, target, duration, 0.0f, ignoreTimeScale, true};
    if (UISystem* ui = UISystem::Get()) {
        Ref<Graphic> self(this);
        if (std::find(ui->fadingGraphics.begin(), ui->fadingGraphics.end(), self) == ui->fadingGraphics.end())
            ui->fadingGraphics.push_back(self);
    }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

// With a duration of 2 and 0.5 elapsed, t is 0.25. The call that reaches t = 1 sets the end colour
// and already returns false.
bool Graphic::UpdateFade(float scaledDelta, float unscaledDelta)
{
    if (!m_Fade.active)
        return false;
    Ref<CanvasRenderer> r = canvasRenderer();
    if (!r) {
        m_Fade.active = false;
        return false;
    }
    m_Fade.elapsed += m_Fade.ignoreTimeScale ? unscaledDelta : scaledDelta;
    const float t = std::clamp(m_Fade.elapsed / m_Fade.duration, 0.0f, 1.0f);
    r->SetColor(Color::Lerp(m_Fade.from, m_Fade.to, t));
    if (t >= 1.0f)
        m_Fade.active = false;
    return m_Fade.active;
}

} // namespace engine
