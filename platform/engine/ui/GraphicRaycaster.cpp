/*
 * Finds the graphics of one canvas under the pointer and appends them to a result list that other
 * raycasters may share. Raycast first rejects points outside the view, then filters the graphics
 * registered for the canvas, sorts the hits by depth, and finally drops those that face away or
 * lie behind the ray. An empty event camera means that screen coordinates are used directly, and
 * it changes the facing and distance tests.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

Ref<Canvas> GraphicRaycaster::canvas() const
{
    if (!m_Canvas)
        m_Canvas = GetComponent<Canvas>();
    return m_Canvas;
}

Ref<Camera> GraphicRaycaster::eventCamera() const
{
    Ref<Canvas> c = canvas();
    if (!c)
        return Ref<Camera>();
    const RenderMode mode = c->renderMode();
    if (mode == RenderMode::ScreenSpaceOverlay || (mode == RenderMode::ScreenSpaceCamera && !c->worldCamera()))
        return Ref<Camera>();
    // Camera canvases without a camera have already returned, so the fallback to the main camera
    // serves the other non-overlay modes.
    return c->worldCamera() ? c->worldCamera() : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const
{
    Ref<Canvas> c = canvas();
    return c && c->renderMode() == RenderMode::ScreenSpaceOverlay ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const
{
    Ref<Canvas> c = canvas();
    return c && c->renderMode() == RenderMode::ScreenSpaceOverlay ? c->rootCanvas()->renderOrder()
                                                                   : BaseRaycaster::renderOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList)
{
    Ref<Canvas> c = canvas();
    if (!c)
        return;
    // A reference to the registry's own list: nothing called in the filter loop may register or
    // unregister raycast graphics for this canvas.
    const auto& graphics = GraphicRegistry::GetRaycastableGraphicsForCanvas(c);
    if (graphics.empty())
        return;
    Ref<Camera> cam = eventCamera();
    const bool overlay = c->renderMode() == RenderMode::ScreenSpaceOverlay;
    // One display: cameras draw to display 0.
    const int displayIndex = (overlay || !cam) ? c->targetDisplay() : 0;
    const Vector2 position = eventData.position;

    // Outside the camera's view nothing of this canvas can be hit.
    Vector2 viewport;
    if (!cam) {
        const float w = static_cast<float>(Screen::width());
        const float h = static_cast<float>(Screen::height());
        // At x = 960 on a screen 1920 wide, the viewport x is 0.5. A screen size of 0 gives 0
        // instead of a division by zero.
        viewport = Vector2(w > 0.0f ? position.x / w : 0.0f, h > 0.0f ? position.y / h : 0.0f);
    } else {
        const Vector3 v = cam->ScreenToViewportPoint(Vector3(position.x, position.y, 0.0f));
        viewport = Vector2(v.x, v.y);
    }
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f)
        return;
    const Ray ray = cam ? cam->ScreenPointToRay(Vector3(position.x, position.y, 0.0f)) : Ray();

    m_RaycastResults.clear();
    for (const auto& g : graphics) {
        // The cheap tests come first; the filter walk in Graphic::Raycast runs only for graphics
        // that contain the point.
        if (!g || !g->raycastTarget() || g->depth() == -1)
            continue;
        Ref<CanvasRenderer> r = g->canvasRenderer();
        if (r && r->cull())
            continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, cam))
            continue;
        if (cam && cam->WorldToScreenPoint(g->transform()->position()).z > cam->farClipPlane())
            continue;
        if (g->Raycast(position, cam))
            m_RaycastResults.push_back(g);
    }
    std::stable_sort(m_RaycastResults.begin(), m_RaycastResults.end(),
                     [](const Ref<Graphic>& a, const Ref<Graphic>& b) { return a->depth() > b->depth(); });

    for (const auto& g : m_RaycastResults) {
        Ref<Transform> t = g->transform();
        const Vector3 forward = t->forward();
        if (m_IgnoreReversedGraphics) {
            bool facing = true;
            if (!cam) {
                facing = Vector3::Dot(Vector3::forward, forward) > 0.0f;
            } else {
                Ref<Transform> camT = cam->transform();
                const Vector3 nearOffset = camT->forward() * cam->nearClipPlane();
                // Measured from the near plane. With the camera at the origin looking along (0, 0,
                // 1), near plane 0.3 and a graphic at z = 10, the product is 9.7 when both look
                // the same way and -9.7 when the graphic is turned round, which skips it.
                facing = Vector3::Dot(t->position() - camT->position() - nearOffset, forward) >= 0.0f;
            }
            if (!facing)
                continue;
        }
        float distance = 0.0f;
        if (cam && !overlay) {
            const float along = Vector3::Dot(forward, ray.direction);
            // Distance along the ray to the graphic's plane. For a plane at z = 10 with forward
            // (0, 0, 1) and a ray from the origin along (0, 0.6, 0.8), it is 10 / 0.8 = 12.5. A
            // ray parallel to the plane gets 0, and a negative value lies behind the origin.
            distance = along != 0.0f ? Vector3::Dot(forward, t->position() - ray.origin) / along : 0.0f;
            if (distance < 0.0f)
                continue;
        }
        RaycastResult result;
        result.gameObject = g->sceneObject();
        result.module = Ref<BaseRaycaster>(this);
        result.distance = distance;
        result.screenPosition = position;
        result.displayIndex = displayIndex;
        // Counts earlier hits in the shared list too: with three already there, the first one here
        // gets index 3.
        result.index = static_cast<float>(resultAppendList.size());
        result.depth = g->depth();
        result.sortingLayer = c->sortingLayerID();
        result.sortingOrder = c->sortingOrder();
        result.worldPosition = ray.origin + ray.direction * distance;
        result.worldNormal = -forward;
        resultAppendList.push_back(result);
    }
    // Lets go of the Refs; the member is only a buffer reused between calls.
    m_RaycastResults.clear();
}

} // namespace engine
