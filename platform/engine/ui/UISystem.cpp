/*
 * Sizes screen canvases, advances fades and numbers graphics for drawing. UISystem::Get fetches
 * the host's service and, on first use, registers the frame step that drives all this. Draw order
 * is recomputed only when drawOrderVersion has moved, so code that changes the hierarchy or the
 * order has to report it through HierarchyChanged or DrawOrderChanged. A forced update takes the
 * same path as the frame step, minus the fades.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The per-frame work on canvases that is not a rebuild queue: sizing screen canvases, fades
// and the draw order.
class CanvasSystem {
public:
    static void FrameStep()
    {
        // Fades advance here and not in UpdateAll, so a forced update does not apply the same
        // frame's delta time twice.
        AdvanceFades();
        UpdateAll();
    }

    // The order matters: rebuilds need the final canvas sizes, and the draw order comes after them
    // to take in changes they report. Listeners of willRenderCanvases see the finished state.
    static void UpdateAll()
    {
        UISystem* ui = UISystem::Get();
        if (!ui)
            return;
        SizeScreenCanvases(*ui);
        CanvasUpdateRegistry::PerformUpdate();
        AssignDrawOrder(*ui);
        ui->willRenderCanvases.Invoke();
    }

private:
    static void AdvanceFades()
    {
        UISystem* ui = UISystem::Get();
        if (!ui || ui->fadingGraphics.empty())
            return;
        // Works on a copy, since appending to the live vector would invalidate the loop.
        auto fading = ui->fadingGraphics;
        const float scaled = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        std::vector<Ref<Graphic>> still;
        for (auto& g : fading)
            if (g && g->UpdateFade(scaled, unscaled))
                still.push_back(g);
        // Fades started by callbacks during this pass were appended to the live list.
        for (auto& g : ui->fadingGraphics)
            if (g && std::find(fading.begin(), fading.end(), g) == fading.end())
                still.push_back(g);
        ui->fadingGraphics = std::move(still);
    }

    static void SizeScreenCanvases(UISystem& ui)
    {
        for (auto& canvas : ui.canvases) {
            // Nested and world-space canvases keep the size their own transforms give them.
            if (!canvas || !canvas->isRootCanvas() || canvas->m_RenderMode == RenderMode::WorldSpace)
                continue;
            Ref<RectTransform> rt = canvas->rectTransform();
            if (!rt)
                continue;
            // A scale factor of zero or less counts as 1, which keeps the divisions below valid.
            const float s = canvas->m_ScaleFactor > 0.0f ? canvas->m_ScaleFactor : 1.0f;
            // A camera canvas with no camera set is laid out like an overlay, over the whole
            // screen.
            Ref<Camera> cam = canvas->m_RenderMode == RenderMode::ScreenSpaceCamera ? canvas->m_WorldCamera : Ref<Camera>();
            const engine::Rect pixels = cam ? cam->pixelRect()
                                            : engine::Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                                                           static_cast<float>(Screen::height()));
            // With both anchors on one point their spread is zero, so sizeDelta alone is the size.
            rt->SetAnchorMin(Vector2(0.0f, 0.0f));
            rt->SetAnchorMax(Vector2(0.0f, 0.0f));
            rt->SetPivot(Vector2(0.5f, 0.5f));
            // At 1920 x 1080 pixels and s = 2 the canvas is 960 x 540 units, and the local scale
            // brings it back to full coverage.
            rt->SetSizeDelta(Vector2(pixels.width / s, pixels.height / s));
            if (!cam) {
                rt->SetLocalRotation(Quaternion::identity);
                rt->SetLocalScale(Vector3(s, s, s));
                // The pivot is the centre, so the position is the middle of the pixel rectangle,
                // (960, 540) for a 1920 x 1080 screen.
                rt->SetPosition(Vector3(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f));
                continue;
            }
            // In front of the camera, filling its view at the plane distance.
            const float d = canvas->m_PlaneDistance;
            // Height of the camera's view at distance d. An orthographic view has the same height
            // at any distance; a perspective one with a 60 degree field of view and d = 100 gives
            // 2 * 100 * tan(30 degrees), about 115.5.
            float worldHeight = 0.0f;
            if (cam->orthographic())
                worldHeight = cam->orthographicSize() * 2.0f;
            else
                worldHeight = 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
            // World size of one pixel: 115.5 / 1080 is about 0.107. An empty pixel rectangle gives
            // scale 0 instead of a division by zero.
            const float unitsPerPixel = pixels.height > 0.0f ? worldHeight / pixels.height : 0.0f;
            const float scale = unitsPerPixel * s;
            Ref<Transform> camT = cam->transform();
            rt->SetRotation(camT->rotation());
            rt->SetLocalScale(Vector3(scale, scale, scale));
            rt->SetPosition(camT->position() + camT->forward() * d);
        }
    }

    // Lookup tables by node, rebuilt for each ordering pass. They hold raw pointers, so they must
    // not outlive it.
    struct DrawOrderScratch {
        std::unordered_map<const Transform*, std::vector<Graphic*>> graphicsAt;
        std::unordered_map<const Transform*, Canvas*> sortingCanvasAt;
    };

    // Numbers the graphics of one sorting canvas in hierarchy order; subtrees of canvases that
    // sort themselves are left to them.
    static void Walk(const Transform* node, const Canvas* sorting, bool isRoot, int& depth, const DrawOrderScratch& scratch)
    {
        if (!node->sceneObjectPtr()->activeInHierarchy())
            return;
        if (!isRoot) {
            auto c = scratch.sortingCanvasAt.find(node);
            if (c != scratch.sortingCanvasAt.end() && c->second != sorting)
                return;
        }
        // A node's own graphics are numbered before its children's, so a parent comes earlier in
        // the drawing order.
        if (auto it = scratch.graphicsAt.find(node); it != scratch.graphicsAt.end()) {
            for (Graphic* g : it->second) {
                Ref<CanvasRenderer> r = g->canvasRenderer();
                if (!r)
                    continue;
                Ref<Canvas> own = g->canvas();
                // Graphics that are inactive, culled or sorted by another canvas get -1 and use up
                // no number: visible, culled, visible becomes 0, -1, 1.
                if (!g->IsActive() || !own || own->sortingCanvas().Get() != sorting)
                    r->m_AbsoluteDepth = -1;
                else
                    r->m_AbsoluteDepth = r->cull() ? -1 : depth++;
            }
        }
        for (const Transform* child : node->children())
            Walk(child, sorting, false, depth, scratch);
    }

    // Ascending depth with negative depths last: 2, -1, 0 sorts to 0, 2, -1.
    static bool ByDepth(const Ref<Graphic>& a, const Ref<Graphic>& b)
    {
        const int da = a->depth();
        const int db = b->depth();
        if ((da < 0) != (db < 0))
            return db < 0;
        return da < db;
    }

    static void AssignDrawOrder(UISystem& ui)
    {
        // Nothing that decides the order changed since the last time.
        if (ui.drawOrderApplied == ui.drawOrderVersion)
            return;
        // Recorded before the work, so a change reported during the pass triggers another one next
        // time.
        ui.drawOrderApplied = ui.drawOrderVersion;
        // Has to come before the loop over the canvases below, which uses each reference without
        // testing it.
        std::erase_if(ui.canvases, [](const Ref<Canvas>& c) { return !c; });
        DrawOrderScratch scratch;
        for (auto& [id, list] : ui.graphics) {
            std::erase_if(list, [](const Ref<Graphic>& g) { return !g; });
            for (const auto& g : list)
                scratch.graphicsAt[g->transform().Get()].push_back(g.Get());
        }
        std::vector<Ref<Canvas>> roots;
        for (auto& canvas : ui.canvases) {
            if (!canvas->isActiveAndEnabled())
                continue;
            if (canvas->isRootCanvas())
                roots.push_back(canvas);
            // A canvas that is its own sorting canvas starts a separate numbering.
            if (canvas->sortingCanvas() == canvas)
                scratch.sortingCanvasAt[canvas->transform().Get()] = canvas.Get();
        }
        // Each walk counts from 0 and stays out of the other sorting canvases' subtrees, so the
        // map's unspecified iteration order does not affect the numbers.
        for (const auto& [node, sorting] : scratch.sortingCanvasAt) {
            int depth = 0;
            Walk(node, sorting, true, depth, scratch);
        }
        // Root canvases: world and camera canvases by sorting, then overlays on top.
        std::stable_sort(roots.begin(), roots.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
            const bool ao = a->m_RenderMode == RenderMode::ScreenSpaceOverlay;
            const bool bo = b->m_RenderMode == RenderMode::ScreenSpaceOverlay;
            if (ao != bo)
                return !ao;
            if (a->cachedSortingLayerValue() != b->cachedSortingLayerValue())
                return a->cachedSortingLayerValue() < b->cachedSortingLayerValue();
            // Canvases equal in layer and order keep their registration order, because the sort is
            // stable.
            return a->sortingOrder() < b->sortingOrder();
        });
        for (std::size_t i = 0; i < roots.size(); ++i)
            roots[i]->m_RenderOrder = static_cast<int>(i);
        // The registries follow the drawing order; mostly they already do.
        for (auto* map : {&ui.graphics, &ui.raycastGraphics}) {
            for (auto& [id, list] : *map) {
                std::erase_if(list, [](const Ref<Graphic>& g) { return !g; });
                if (!std::is_sorted(list.begin(), list.end(), ByDepth))
                    std::stable_sort(list.begin(), list.end(), ByDepth);
            }
        }
    }
};

// A hierarchy change can also alter the draw order, so both versions move.
void UISystem::HierarchyChanged()
{
    if (UISystem* ui = Get()) {
        ++ui->hierarchyVersion;
        ++ui->drawOrderVersion;
    }
}

void UISystem::DrawOrderChanged()
{
    if (UISystem* ui = Get())
        ++ui->drawOrderVersion;
}

// Null when there is no current host, so callers have to test the result.
UISystem* UISystem::Get()
{
    Host* host = Host::Current();
    if (host == nullptr)
        return nullptr;
    UISystem& ui = host->Service<UISystem>();
    if (!ui.m_FrameStepAdded) {
        // Set before registering, so a nested call to Get cannot add the system twice.
        ui.m_FrameStepAdded = true;
        // Runs before the renderer's own Render-phase systems.
        host->AddSystem("UI.Canvases", FramePhase::Render, [] { CanvasSystem::FrameStep(); }, -1000);
    }
    return &ui;
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::UpdateAll(); }

} // namespace engine
