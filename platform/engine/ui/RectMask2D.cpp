/*
 * Clips and culls the graphics registered with a mask. NotifyChildren makes the graphics below
 * look up their mask again, and they register through AddClippable. PerformClipping then
 * intersects this mask's rectangle with those of the enabled masks above and hands the result to
 * the registered graphics. The rectangles are compared in root canvas space, which
 * RectInRootCanvas supplies for masks and graphics alike.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipperRegistry.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

// A rectangle's bounds in the local space of its root canvas.
engine::Rect RectInRootCanvas(const Component& c, const Ref<Canvas>& canvas)
{
    Ref<RectTransform> rt = c.transform().As<RectTransform>();
    if (!rt)
        return engine::Rect();
    // Without a canvas the corners stay in world space.
    Transform* root = canvas ? canvas->rootCanvas()->transform().Get() : nullptr;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // All four corners count, since under rotation any of them can be the extreme; the first one
    // seeds the bounds.
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = root ? root->InverseTransformPoint(corners[i]) : corners[i];
        if (i == 0 || p.x < xmin)
            xmin = p.x;
        if (i == 0 || p.y < ymin)
            ymin = p.y;
        if (i == 0 || p.x > xmax)
            xmax = p.x;
        if (i == 0 || p.y > ymax)
            ymax = p.y;
    }
    return engine::Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

} // namespace

Ref<RectTransform> RectMask2D::rectTransform() const { return transform().As<RectTransform>(); }

engine::Rect RectMask2D::canvasRect() const
{
    UISystem* ui = UISystem::Get();
    const std::uint64_t version = ui ? ui->hierarchyVersion : 0;
    // The canvas is looked up again when the hierarchy version moves; at version 0, as without a
    // UISystem, the lookup is repeated on each call.
    if (version == 0 || version != m_CanvasVersion || !m_Canvas) {
        m_Canvas = GetComponentInParent<Canvas>();
        m_CanvasVersion = version;
    }
    return RectInRootCanvas(*this, m_Canvas);
}

engine::Rect MaskableGraphic::rootCanvasRect() const { return RectInRootCanvas(*this, canvas()); }

void RectMask2D::AddClippable(IClippable* clippable, Object* owner)
{
    if (clippable == nullptr)
        return;
    // One entry per clippable, as RemoveClippable erases just the first match.
    for (const auto& [c, o] : m_Clippables)
        if (c == clippable)
            return;
    m_Clippables.emplace_back(clippable, Ref<Object>(owner));
}

void RectMask2D::RemoveClippable(IClippable* clippable)
{
    for (auto it = m_Clippables.begin(); it != m_Clippables.end(); ++it) {
        if (it->first == clippable) {
            // The clippable is a bare pointer, so it is called only while the ref to its owner
            // still holds.
            if (it->second)
                clippable->SetClipRect(engine::Rect(), false);
            m_Clippables.erase(it);
            return;
        }
    }
}

void RectMask2D::PerformClipping()
{
    std::erase_if(m_Clippables, [](const auto& e) { return !e.second; });
    engine::Rect clip = canvasRect();
    bool valid = clip.width > 0.0f && clip.height > 0.0f;
    // Masks above narrow the rectangle further.
    for (Transform* t = transform()->parentPtr(); t != nullptr && valid; t = t->parentPtr()) {
        for (const auto& mask : t->sceneObjectPtr()->GetComponents<RectMask2D>()) {
            if (!mask || !mask->isActiveAndEnabled())
                continue;
            const engine::Rect other = mask->canvasRect();
            const float xmin = std::max(clip.XMin(), other.XMin());
            const float ymin = std::max(clip.YMin(), other.YMin());
            const float xmax = std::min(clip.XMax(), other.XMax());
            const float ymax = std::min(clip.YMax(), other.YMax());
            // 0..100 against 60..150 leaves 60..100. Rectangles that only touch count as empty,
            // which ends the climb and culls the registered graphics.
            valid = xmax > xmin && ymax > ymin;
            clip = valid ? engine::Rect::MinMaxRect(xmin, ymin, xmax, ymax) : engine::Rect();
        }
    }
    // Works on a copy, because culling raises an event whose listeners may add or remove
    // clippables.
    auto clippables = m_Clippables;
    for (const auto& [clippable, owner] : clippables) {
        if (!owner)
            continue;
        clippable->SetClipRect(clip, valid);
        clippable->Cull(clip, valid);
    }
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera)
{
    // A disabled mask refuses no raycast.
    if (!isActiveAndEnabled())
        return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void RectMask2D::NotifyChildren()
{
    for (const auto& g : GetComponentsInChildren<MaskableGraphic>(true))
        if (g)
            g->RecalculateClipping();
}

void RectMask2D::OnEnable()
{
    ClipperRegistry::Register(this, this);
    NotifyChildren();
}

void RectMask2D::OnDisable()
{
    auto clippables = m_Clippables;
    // Emptied first, so the RemoveClippable calls that NotifyChildren sets off find nothing here
    // while the graphics look for the next enabled mask above.
    m_Clippables.clear();
    for (const auto& [clippable, owner] : clippables)
        if (owner)
            clippable->SetClipRect(engine::Rect(), false);
    ClipperRegistry::Unregister(this);
    NotifyChildren();
}

void RectMask2D::OnTransformParentChanged() { NotifyChildren(); }

void RectMask2D::OnCanvasHierarchyChanged() { NotifyChildren(); }

} // namespace engine
