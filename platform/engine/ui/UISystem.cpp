#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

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
        AdvanceFades();
        UpdateAll();
    }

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
            if (!canvas || !canvas->isRootCanvas() || canvas->m_RenderMode == RenderMode::WorldSpace)
                continue;
            Ref<RectTransform> rt = canvas->rectTransform();
            if (!rt)
                continue;
            const float s = canvas->m_ScaleFactor > 0.0f ? canvas->m_ScaleFactor : 1.0f;
            Ref<Camera> cam = canvas->m_RenderMode == RenderMode::ScreenSpaceCamera ? canvas->m_WorldCamera : Ref<Camera>();
            const engine::Rect pixels = cam ? cam->pixelRect()
                                            : engine::Rect(0.0f, 0.0f, static_cast<float>(Screen::width()),
                                                           static_cast<float>(Screen::height()));
            rt->SetAnchorMin(Vector2(0.0f, 0.0f));
            rt->SetAnchorMax(Vector2(0.0f, 0.0f));
            rt->SetPivot(Vector2(0.5f, 0.5f));
            rt->SetSizeDelta(Vector2(pixels.width / s, pixels.height / s));
            if (!cam) {
                rt->SetLocalRotation(Quaternion::identity);
                rt->SetLocalScale(Vector3(s, s, s));
                rt->SetPosition(Vector3(pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f));
                continue;
            }
            // In front of the camera, filling its view at the plane distance.
            const float d = canvas->m_PlaneDistance;
            float worldHeight = 0.0f;
            if (cam->orthographic())
                worldHeight = cam->orthographicSize() * 2.0f;
            else
                worldHeight = 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
            const float unitsPerPixel = pixels.height > 0.0f ? worldHeight / pixels.height : 0.0f;
            const float scale = unitsPerPixel * s;
            Ref<Transform> camT = cam->transform();
            rt->SetRotation(camT->rotation());
            rt->SetLocalScale(Vector3(scale, scale, scale));
            rt->SetPosition(camT->position() + camT->forward() * d);
        }
    }

    static bool IsSortingCanvasOf(const Ref<Canvas>& candidate, const Ref<Canvas>& graphicCanvas)
    {
        return graphicCanvas && graphicCanvas->sortingCanvas() == candidate;
    }

    static void Walk(Transform* node, const Ref<Canvas>& sorting, bool isRoot, int& depth)
    {
        SceneObject* obj = node->sceneObjectPtr();
        if (!obj->activeInHierarchy())
            return;
        if (!isRoot) {
            // A canvas that sorts itself numbers its own graphics.
            for (const auto& c : obj->GetComponents<Canvas>())
                if (c && c->isActiveAndEnabled() && c->overrideSorting())
                    return;
        }
        for (std::size_t i = 0; i < obj->componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(obj->GetComponentAt(i).Get());
            if (g == nullptr)
                continue;
            Ref<CanvasRenderer> r = g->canvasRenderer();
            if (!r)
                continue;
            if (!g->IsActive() || !IsSortingCanvasOf(sorting, g->canvas())) {
                r->m_AbsoluteDepth = -1;
                continue;
            }
            r->m_AbsoluteDepth = r->cull() ? -1 : depth++;
        }
        for (Transform* child : node->children())
            Walk(child, sorting, false, depth);
    }

    static void AssignDrawOrder(UISystem& ui)
    {
        std::erase_if(ui.canvases, [](const Ref<Canvas>& c) { return !c; });
        std::vector<Ref<Canvas>> roots;
        for (auto& canvas : ui.canvases) {
            if (!canvas->isActiveAndEnabled())
                continue;
            if (canvas->isRootCanvas())
                roots.push_back(canvas);
            if (canvas->sortingCanvas() == canvas) {
                int depth = 0;
                Walk(canvas->transform().Get(), canvas, true, depth);
            }
        }
        // Root canvases: world and camera canvases by sorting, then overlays on top.
        std::stable_sort(roots.begin(), roots.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
            const bool ao = a->m_RenderMode == RenderMode::ScreenSpaceOverlay;
            const bool bo = b->m_RenderMode == RenderMode::ScreenSpaceOverlay;
            if (ao != bo)
                return !ao;
            if (a->cachedSortingLayerValue() != b->cachedSortingLayerValue())
                return a->cachedSortingLayerValue() < b->cachedSortingLayerValue();
            return a->sortingOrder() < b->sortingOrder();
        });
        for (std::size_t i = 0; i < roots.size(); ++i)
            roots[i]->m_RenderOrder = static_cast<int>(i);
        for (auto& [id, list] : ui.graphics) {
            std::erase_if(list, [](const Ref<Graphic>& g) { return !g; });
            std::stable_sort(list.begin(), list.end(), [](const Ref<Graphic>& a, const Ref<Graphic>& b) {
                const int da = a->depth();
                const int db = b->depth();
                if ((da < 0) != (db < 0))
                    return db < 0;
                return da < db;
            });
        }
        for (auto& [id, list] : ui.raycastGraphics) {
            std::erase_if(list, [](const Ref<Graphic>& g) { return !g; });
            std::stable_sort(list.begin(), list.end(), [](const Ref<Graphic>& a, const Ref<Graphic>& b) {
                const int da = a->depth();
                const int db = b->depth();
                if ((da < 0) != (db < 0))
                    return db < 0;
                return da < db;
            });
        }
    }
};

UISystem* UISystem::Get()
{
    Host* host = Host::Current();
    if (host == nullptr)
        return nullptr;
    UISystem& ui = host->Service<UISystem>();
    if (!ui.m_FrameStepAdded) {
        ui.m_FrameStepAdded = true;
        // Runs before the renderer's own Render-phase systems.
        host->AddSystem("UI.Canvases", FramePhase::Render, [] { CanvasSystem::FrameStep(); }, -1000);
    }
    return &ui;
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::UpdateAll(); }

} // namespace engine
