/*
 * Turns a pointer ray into UI hits on a curved canvas in two stages. GraphicRaycast maps the ray
 * to a canvas point and a 3D surface hit, and stores the point in a pointer record that lives as
 * long as the component. FlatRaycast then has FlatRaycastAndSort pick the graphics under that
 * point and turns each into a result for the raycaster. Both stages depend on the canvas's world
 * camera being the raycaster's event camera, so it is assigned before the mapping. The remaining
 * functions are camera, angle, drag and hierarchy helpers.
 */
#include "sdk/input/curved/CurvedUIRaycastTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/curved/CurvedUISettings.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

// Scratch list shared by all instances: FlatRaycastAndSort has to leave it empty, or one canvas's
// graphics would show up in the next canvas's results.
std::vector<engine::Ref<engine::Graphic>> CurvedUIRaycastTarget::s_SortedGraphics;

CurvedUIRaycastTarget::~CurvedUIRaycastTarget() = default;

void CurvedUIRaycastTarget::Awake() {
    CanvasRaycastTarget::Awake();
    // Looked up once, here: without settings in the parents at this moment, GraphicRaycast stays
    // on the base class's path.
    mySettings = GetComponentInParent<engine::CurvedUISettings>();
    // A bent canvas is hit from its inner side as well.
    if (mySettings) m_IgnoreReversedGraphics = false;
}

engine::Ref<engine::CurvedUIRaycaster> CurvedUIRaycastTarget::OrginalRaycaster() {
    // Searched on first use and kept; while nothing is found, the next call searches again.
    if (!mOriginalRaycaster) mOriginalRaycaster = GetComponent<engine::CurvedUIRaycaster>();
    return mOriginalRaycaster;
}

void CurvedUIRaycastTarget::GraphicRaycast(bool ignoreReversedGraphics, const engine::Ray& ray, float distance,
                                           const engine::Vector3& screenCenterPoint, ZVPointerRaycaster& raycaster,
                                           std::vector<engine::RaycastResult>& raycastResults) {
    if (!mySettings) {
        CanvasRaycastTarget::GraphicRaycast(ignoreReversedGraphics, ray, distance, screenCenterPoint, raycaster,
                                            raycastResults);
        return;
    }
    const engine::Ref<engine::CurvedUIRaycaster> curved = OrginalRaycaster();
    const engine::Ref<engine::Canvas> target = canvas();
    if (!mySettings->Interactable() || !curved || !target) return;
    // FlatRaycast reads this camera back from the canvas for its containment tests and its screen
    // ray, so it must be set before that call.
    target->SetWorldCamera(raycaster.eventCamera());

    cachedRay = ray;
    // Created at the first raycast and then reused, so its position and press position carry over
    // from one raycast to the next.
    if (!curEventData) curEventData = std::make_unique<engine::PointerEventData>(engine::EventSystem::current());
    engine::Vector2 point = curEventData->position;
    engine::CurvedUIHit hit{};
    if (mySettings->Angle() != 0 && mySettings->enabled()) {
        bool hits = true;
        switch (mySettings->Shape()) {
            case engine::CurvedUIShape::CYLINDER: hits = curved->RaycastToCyllinderCanvas(cachedRay, point, false, hit); break;
            case engine::CurvedUIShape::CYLINDER_VERTICAL:
                hits = curved->RaycastToCyllinderVerticalCanvas(cachedRay, point, false, hit);
                break;
            case engine::CurvedUIShape::RING: hits = curved->RaycastToRingCanvas(cachedRay, point, false, hit); break;
            case engine::CurvedUIShape::SPHERE: hits = curved->RaycastToSphereCanvas(cachedRay, point, false, hit); break;
        }
        // A miss adds no results and leaves the record at its last mapped point.
        if (!hits) return;
        eventDataToUse = curEventData.get();
        // While the press position still coincides with the old position (less than 1e-5 apart,
        // compared squared), it moves along to the new point. Once they differ, it stays put. The
        // test must run before the position is overwritten.
        if ((curEventData->pressPosition - curEventData->position).SqrMagnitude() < 1e-10f)
            curEventData->pressPosition = point;
        curEventData->position = point;
    }
    lastFrameEventData = curEventData.get();
    FlatRaycast(raycaster, *curEventData, hit, raycastResults);
}

void CurvedUIRaycastTarget::FlatRaycast(ZVPointerRaycaster& raycaster, const engine::PointerEventData& eventData,
                                        const engine::CurvedUIHit& hitInfo,
                                        std::vector<engine::RaycastResult>& resultAppendList) {
    const engine::Ref<engine::Canvas> target = canvas();
    if (!target) return;
    const std::vector<engine::Ref<engine::Graphic>>& graphics = engine::GraphicRegistry::GetGraphicsForCanvas(target);
    if (graphics.empty()) return;
    const engine::Ref<engine::Camera> camera = target->worldCamera();
    // One display: the record's position is on display 0.
    const engine::Vector2 pos = eventData.position;

    // FlatRaycastAndSort appends, so the previous raycast's graphics have to go first.
    m_RaycastResults.clear();
    FlatRaycastAndSort(target, camera, pos, graphics, m_RaycastResults);
    const engine::Ray screenRay =
        camera ? camera->ScreenPointToRay(engine::Vector3(pos.x, pos.y, 0)) : engine::Ray();
    for (const engine::Ref<engine::Graphic>& graphic : m_RaycastResults) {
        if (!graphic) continue;
        const engine::Ref<engine::Transform> transform = graphic->transform();
        const engine::Vector3 forward = transform->forward();
        const float facing = engine::Vector3::Dot(forward, screenRay.direction);
        // A ray parallel to the graphic's plane never meets it, and the division below would blow
        // up.
        if (std::fabs(facing) < 1e-12f) continue;
        // Ray-plane distance from the camera. With forward (0,0,1), the graphic at z = 5 and a ray
        // from z = 1 along +z, t = 4 / 1 = 4. A graphic facing the other way gives -4 / -1 = 4
        // too, so only planes behind the origin come out negative.
        const float t = engine::Vector3::Dot(forward, transform->position() - screenRay.origin) / facing;
        if (t < 0.0f) continue;
        engine::RaycastResult result;
        result.gameObject = graphic->sceneObject();
        result.module = engine::Ref<engine::BaseRaycaster>(&raycaster);
        result.distance = t;
        // Counts on from results already in the list, so indices stay distinct when several
        // canvases append to it.
        result.index = static_cast<float>(resultAppendList.size());
        result.depth = graphic->depth();
        result.sortingLayer = target->sortingLayerID();
        result.sortingOrder = target->sortingOrder();
        // Point and normal come from the curved surface, while the distance above is measured to
        // the graphic's flat plane.
        result.worldPosition = hitInfo.point;
        result.worldNormal = hitInfo.normal;
        result.screenPosition = pos;
        result.displayIndex = 0;
        resultAppendList.push_back(result);
    }
}

void CurvedUIRaycastTarget::FlatRaycastAndSort(const engine::Ref<engine::Canvas>& canvas,
                                               const engine::Ref<engine::Camera>& eventCamera,
                                               const engine::Vector2& pointerPosition,
                                               const std::vector<engine::Ref<engine::Graphic>>& foundGraphics,
                                               std::vector<engine::Ref<engine::Graphic>>& results) {
    (void)canvas;
    for (const engine::Ref<engine::Graphic>& graphic : foundGraphics) {
        // The cheap rejections come first; the graphic's own Raycast, further down, has the last
        // word.
        if (!graphic || graphic->depth() == -1 || !graphic->raycastTarget()) continue;
        const engine::Ref<engine::CanvasRenderer> renderer = graphic->canvasRenderer();
        if (renderer && renderer->cull()) continue;
        if (!engine::RectTransformUtility::RectangleContainsScreenPoint(graphic->rectTransform(), pointerPosition,
                                                                        eventCamera))
            continue;
        // Judged by the graphic's own position, so one whose position lies beyond the far plane is
        // dropped as a whole.
        if (eventCamera && eventCamera->WorldToScreenPoint(graphic->transform()->position()).z > eventCamera->farClipPlane())
            continue;
        if (!graphic->Raycast(pointerPosition, eventCamera)) continue;
        s_SortedGraphics.push_back(graphic);
    }
    // Highest depth first, so depths 2, 7, 4 become 7, 4, 2; stable, so graphics of equal depth
    // keep their registry order.
    std::stable_sort(s_SortedGraphics.begin(), s_SortedGraphics.end(),
                     [](const engine::Ref<engine::Graphic>& a, const engine::Ref<engine::Graphic>& b) {
                         return a->depth() > b->depth();
                     });
    results.insert(results.end(), s_SortedGraphics.begin(), s_SortedGraphics.end());
    s_SortedGraphics.clear();
}

bool CurvedUIRaycastTarget::CheckEventCamera() {
    const engine::Ref<engine::Canvas> target = canvas();
    if (!target) return false;
    if (!target->worldCamera()) {
        if (const engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
            target->SetWorldCamera(tracker->centerCamera);
    }
    // Read again because the tracker may be absent or its camera empty, which leaves the canvas
    // without one.
    return static_cast<bool>(target->worldCamera());
}

// The sign follows n: from (1,0,0) to (0,1,0) about (0,0,1) gives atan2(1, 0) = 90, and swapping
// the vectors gives -90. Pass n with unit length, since its length scales only the first argument
// and would skew the angle.
float CurvedUIRaycastTarget::AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n) {
    return std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(v1, v2)), engine::Vector3::Dot(v1, v2)) *
           engine::Mathf::Rad2Deg;
}

bool CurvedUIRaycastTarget::ShouldStartDrag(const engine::Vector2& pressPos, const engine::Vector2& currentPos,
                                            float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Compared squared to avoid a root, and the limit itself counts: a move of (3,4) with
    // threshold 5 gives 25 >= 25 and starts the drag.
    return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

engine::Ref<engine::SceneObject> CurvedUIRaycastTarget::FindCommonRoot(const engine::Ref<engine::SceneObject>& g1,
                                                                       const engine::Ref<engine::SceneObject>& g2) {
    if (!g1 || !g2) return {};
    // Climbs from g1 and, at each step, searches g2's whole parent chain, so the first match is
    // the deepest shared object. Separate hierarchies run through both loops and give none.
    for (engine::Ref<engine::Transform> a = g1->transform(); a; a = a->parent())
        for (engine::Ref<engine::Transform> b = g2->transform(); b; b = b->parent())
            if (a == b) return a->sceneObject();
    return {};
}

}  // namespace dirudu
