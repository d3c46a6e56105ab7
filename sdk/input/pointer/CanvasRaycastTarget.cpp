/*
 * Tests the graphics of one canvas against a pointer ray and appends a result for each one hit.
 * Two rays are in play: the event camera's ray through the screen point decides whether a graphic
 * is covered, while the pointer's own ray gives the distance and the world position. The component
 * is listed with the collector only while enabled. Results are appended in registry order and are
 * not sorted here.
 */
#include "sdk/input/pointer/CanvasRaycastTarget.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "sdk/input/pointer/CanvasTargetCollector.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

// Whether the view ray meets the rectangle's plane ahead and within the rectangle: the UI's
// screen-point test, with the ray worked out once and met in the rectangle's own space.
bool ContainsViewPoint(const engine::Ref<engine::RectTransform>& rect, const engine::Ray& view) {
    if (!rect) return false;
    const engine::Matrix4x4& toLocal = rect->worldToLocalMatrix();
    const engine::Vector3 origin = toLocal.MultiplyPoint3x4(view.origin);
    // The direction may change length in local space. That does no harm, because enter is measured
    // in the same scaled units.
    const engine::Vector3 direction = toLocal.MultiplyVector(view.direction);
    // Parallel to the plane, or the plane lies behind the ray's start.
    if (engine::Mathf::Approximately(direction.z, 0.0f)) return false;
    // In local space the rectangle lies at z = 0. An origin at z = -2 with direction z 0.5 gives
    // enter = 4; with origin x 0.1 and direction x 0.05, the ray then meets the plane at x = 0.3.
    const float enter = -origin.z / direction.z;
    if (enter <= 0.0f) return false;
    const float x = origin.x + direction.x * enter;
    const float y = origin.y + direction.y * enter;
    const engine::Rect& r = rect->rect();
    // Points exactly on an edge count as inside.
    return x >= r.XMin() && x <= r.XMax() && y >= r.YMin() && y <= r.YMax();
}

}  // namespace

engine::Ref<engine::Canvas> CanvasRaycastTarget::canvas() const {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!m_Canvas) m_Canvas = GetComponent<engine::Canvas>();
    return m_Canvas;
}

void CanvasRaycastTarget::GraphicRaycast(bool ignoreReversedGraphics, const engine::Ray& ray, float distance,
                                         const engine::Vector3& screenCenterPoint, ZVPointerRaycaster& raycaster,
                                         std::vector<engine::RaycastResult>& raycastResults) {
    engine::Ref<engine::Canvas> target = canvas();
    if (!target) return;
    const engine::Ref<engine::Camera> camera = raycaster.eventCamera();
    const engine::Vector2 screenPoint(screenCenterPoint.x, screenCenterPoint.y);
    // The camera's ray through the point, once for all graphics.
    const engine::Ray view = engine::RectTransformUtility::ScreenPointToRay(camera, screenPoint);
    for (const engine::Ref<engine::Graphic>& graphic : engine::GraphicRegistry::GetRaycastableGraphicsForCanvas(target)) {
        if (!graphic || graphic->depth() == -1 || !graphic->raycastTarget()) continue;
        // The plain rectangle test comes before the graphic's own Raycast, so graphics away from
        // the point are dropped early.
        if (!ContainsViewPoint(graphic->rectTransform(), view)) continue;
        const engine::Ref<engine::Transform> transform = graphic->transform();
        const engine::Vector3 forward = transform->forward();
        // A graphic faces against its forward axis, so one seen from the front has a positive dot
        // product. Zero, a graphic seen edge-on, is dropped as well.
        if (ignoreReversedGraphics && engine::Vector3::Dot(ray.direction, forward) <= 0.0f) continue;
        if (!graphic->Raycast(screenPoint, camera)) continue;
        float enter = 0.0f;
        // Distance is taken along the pointer's ray to the graphic's plane, not along the camera's
        // ray used above, so it can be compared with the pointer's reach.
        engine::Plane(forward, transform->position()).Raycast(ray, enter);
        if (enter > distance) continue;
        engine::RaycastResult result;
        result.gameObject = graphic->sceneObject();
        result.module = engine::Ref<engine::BaseRaycaster>(&raycaster);
        result.distance = enter;
        // The list's size before the push is this result's own place in it; entries already in the
        // list from earlier calls count too.
        result.index = static_cast<float>(raycastResults.size());
        result.depth = graphic->depth();
        result.sortingLayer = target->sortingLayerID();
        result.sortingOrder = target->sortingOrder();
        result.worldPosition = ray.GetPoint(enter);
        // Points out of the graphic's front, towards the viewer.
        result.worldNormal = -forward;
        result.screenPosition = screenPoint;
        result.displayIndex = 0;
        raycastResults.push_back(result);
    }
}

void CanvasRaycastTarget::OnEnable() {
    engine::UIBehaviour::OnEnable();
    // Joined after the base class has enabled, and left in OnDisable before the base class
    // disables.
    CanvasTargetCollector::AddTarget(this);
}

void CanvasRaycastTarget::OnDisable() {
    CanvasTargetCollector::RemoveTarget(this);
    engine::UIBehaviour::OnDisable();
}

}  // namespace dirudu
