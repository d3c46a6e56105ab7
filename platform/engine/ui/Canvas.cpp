/*
 * Resolves how canvases nest and which canvas supplies each setting. EnsureRelations caches the
 * parent, root and sorting canvases, and the getters go through it: render mode, camera, scale and
 * pixels per unit come from the root, layer and order from the sorting canvas. The cache is tied
 * to UISystem's hierarchy version, so enabling, disabling or changing the sorting override reports
 * a hierarchy change first and only then broadcasts to behaviours below.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// The nearest enabled canvas strictly above the canvas's object.
Ref<Canvas> ParentCanvas(const Canvas& canvas)
{
    // The search starts at the parent, so a canvas never finds itself; an object without a parent
    // yields an empty reference, which marks a root.
    Transform* t = canvas.transform()->parentPtr();
    if (t == nullptr)
        return Ref<Canvas>();
    for (const auto& c : t->sceneObjectPtr()->GetComponentsInParent<Canvas>(false))
        if (c && c->isActiveAndEnabled())
            return c;
    return Ref<Canvas>();
}

} // namespace

RenderMode Canvas::renderMode() const
{
    Ref<Canvas> root = rootCanvas();
    return root && root.Get() != this ? root->m_RenderMode : m_RenderMode;
}

// Stored on this canvas only. While it is nested, renderMode() keeps reporting the root's mode,
// and this value counts once the canvas is a root itself.
void Canvas::SetRenderMode(RenderMode mode) { m_RenderMode = mode; }

Ref<Camera> Canvas::worldCamera() const
{
    Ref<Canvas> root = rootCanvas();
    return root && root.Get() != this ? root->m_WorldCamera : m_WorldCamera;
}

void Canvas::EnsureRelations() const
{
    UISystem* ui = UISystem::Get();
    const std::uint64_t version = ui ? ui->hierarchyVersion : 0;
    // An empty parent is normal for a root, so it counts as stale only when the reference still
    // carries an instance ID but no longer resolves, meaning the parent is gone.
    const bool stale = !m_RootCanvas || !m_SortingCanvas || (m_ParentCanvas.instanceID() != 0 && !m_ParentCanvas);
    // Version 0 stands for no UISystem; nothing would signal changes then, so the relations are
    // worked out on each call.
    if (version != 0 && version == m_RelationsVersion && !stale)
        return;
    Ref<Canvas> self(const_cast<Canvas*>(this));
    m_ParentCanvas = ParentCanvas(*this);
    // Asking the parent refreshes its own cache too, so the recursion climbs to the top. For A > B
    // > C where only B overrides sorting, C gets A as root but B as sorting canvas.
    m_RootCanvas = m_ParentCanvas ? m_ParentCanvas->rootCanvas() : self;
    m_SortingCanvas = (m_OverrideSorting || !m_ParentCanvas) ? self : m_ParentCanvas->sortingCanvas();
    m_RelationsVersion = version;
}

bool Canvas::isRootCanvas() const
{
    EnsureRelations();
    return !m_ParentCanvas;
}

Ref<Canvas> Canvas::rootCanvas() const
{
    EnsureRelations();
    return m_RootCanvas;
}

Ref<Canvas> Canvas::sortingCanvas() const
{
    EnsureRelations();
    return m_SortingCanvas;
}

int Canvas::sortingLayerID() const
{
    // The source may be an overriding canvas between this one and the root, not necessarily the
    // root.
    Ref<Canvas> s = sortingCanvas();
    return s.Get() == this ? m_SortingLayerID : s->m_SortingLayerID;
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID()); }

void Canvas::SetSortingLayerName(const std::string& name) { m_SortingLayerID = SortingLayer::NameToID(name); }

int Canvas::sortingOrder() const
{
    Ref<Canvas> s = sortingCanvas();
    return s.Get() == this ? m_SortingOrder : s->m_SortingOrder;
}

int Canvas::cachedSortingLayerValue() const { return SortingLayer::GetLayerValueFromID(sortingLayerID()); }

void Canvas::SetOverrideSorting(bool value)
{
    if (m_OverrideSorting == value)
        return;
    m_OverrideSorting = value;
    // The cached sorting canvases of this canvas and those nested in it depend on the flag, so the
    // change is reported before listeners run and query them.
    UISystem::HierarchyChanged();
    UIBehaviour::Broadcast(transform().Get(), &UIBehaviour::OnCanvasHierarchyChanged);
}

float Canvas::scaleFactor() const
{
    Ref<Canvas> root = rootCanvas();
    return root.Get() == this ? m_ScaleFactor : root->m_ScaleFactor;
}

void Canvas::SetScaleFactor(float value)
{
    // Zero and negative factors are ignored and the previous one stays, which keeps the factor
    // usable as a divisor.
    if (value <= 0.0f)
        return;
    m_ScaleFactor = value;
}

float Canvas::referencePixelsPerUnit() const
{
    Ref<Canvas> root = rootCanvas();
    return root.Get() == this ? m_ReferencePixelsPerUnit : root->m_ReferencePixelsPerUnit;
}

void Canvas::SetReferencePixelsPerUnit(float value)
{
    if (value > 0.0f)
        m_ReferencePixelsPerUnit = value;
}

engine::Rect Canvas::pixelRect() const
{
    // The root decides the mode, but in world space the rectangle is this canvas's own, or a
    // default one if its transform is not a RectTransform.
    if (renderMode() == RenderMode::WorldSpace) {
        Ref<RectTransform> rt = rectTransform();
        return rt ? rt->rect() : engine::Rect();
    }
    Ref<Canvas> root = rootCanvas();
    // A camera-mode root without a camera falls through to the full screen, just like an overlay.
    if (root->m_RenderMode == RenderMode::ScreenSpaceCamera && root->m_WorldCamera)
        return root->m_WorldCamera->pixelRect();
    return engine::Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Ref<RectTransform> Canvas::rectTransform() const { return transform().As<RectTransform>(); }

Event<>& Canvas::willRenderCanvases()
{
    // Gives callers a valid reference when no UISystem exists; handlers added to it stay on this
    // object.
    static Event<> detached;
    UISystem* ui = UISystem::Get();
    return ui ? ui->willRenderCanvases : detached;
}

void Canvas::OnEnable()
{
    UISystem::HierarchyChanged();
    if (UISystem* ui = UISystem::Get()) {
        Ref<Canvas> self(this);
        // Keeps each canvas in the list once; appending preserves the order of enabling.
        if (std::find(ui->canvases.begin(), ui->canvases.end(), self) == ui->canvases.end())
            ui->canvases.push_back(self);
    }
    UIBehaviour::Broadcast(transform().Get(), &UIBehaviour::OnCanvasHierarchyChanged);
}

void Canvas::OnDisable()
{
    UISystem::HierarchyChanged();
    if (UISystem* ui = UISystem::Get()) {
        Ref<Canvas> self(this);
        // Also sweeps out references whose canvas no longer exists.
        std::erase_if(ui->canvases, [&](const Ref<Canvas>& c) { return !c || c == self; });
    }
    UIBehaviour::Broadcast(transform().Get(), &UIBehaviour::OnCanvasHierarchyChanged);
}

} // namespace engine
