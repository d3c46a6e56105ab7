/*
 * Casts one ray per call from the pointer's transform and turns physics and canvas hits into one
 * sorted list of UI raycast results. The parameterless Raycast drives a pass: it computes the ray,
 * lines the event camera up with it, gathers and sorts the hits, then derives the two break points
 * from the first valid one. Enabling and disabling registers the raycaster with the input module,
 * and Start creates its event record. The physics hit buffer is shared by all instances, so its
 * content is good only until the next cast.
 */
#include "sdk/input/pointer/ZVPointerRaycaster.h"

#include <algorithm>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/CanvasTargetCollector.h"
#include "sdk/input/pointer/ICanvasRaycastTarget.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/pointer/ZVPointerEventData.h"

namespace dirudu {

std::array<engine::RaycastHit, 64> ZVPointerRaycaster::s_Hits;

namespace {
// The event camera is placed on the ray and looks along it, so points on the ray project to the
// middle of its view. Results therefore carry this point as their screen position: 1920 by 1080
// gives (960, 540).
engine::Vector2 ScreenCenter() {
    return engine::Vector2(static_cast<float>(engine::Screen::width()) * 0.5f,
                           static_cast<float>(engine::Screen::height()) * 0.5f);
}
}  // namespace

ZVPointerRaycaster::ZVPointerRaycaster() = default;
ZVPointerRaycaster::~ZVPointerRaycaster() = default;

ControllerHandEnum ZVPointerRaycaster::RelatedHand() const {
    return ZVInput::RaycastMode() == RaycastModeEnum::Laser ? m_RelatedHand : ZVInput::DomainHand();
}

ZVPointerEventData* ZVPointerRaycaster::HoverEventData() const {
    return m_ButtonEventDataList.empty() ? nullptr : m_ButtonEventDataList.front().get();
}

// May be overridden. A null comparer is allowed and leaves the results in the order they were
// found.
ZVPointerRaycaster::Comparer ZVPointerRaycaster::GetRaycasterResultComparer() const {
    return ZVInputModule::defaultRaycastComparer;
}

// Skips invalid entries instead of trusting the front of the list. Callers must test isValid,
// since a ray that hit nothing yields a default result.
engine::RaycastResult ZVPointerRaycaster::FirstRaycastResult() const {
    for (const engine::RaycastResult& result : m_SortedRaycastResults)
        if (result.isValid()) return result;
    return engine::RaycastResult();
}

void ZVPointerRaycaster::Raycast(engine::PointerEventData&, std::vector<engine::RaycastResult>&) {}

void ZVPointerRaycaster::OnEnable() { ZVInputModule::AddRaycaster(engine::Ref<ZVPointerRaycaster>(this)); }

void ZVPointerRaycaster::OnDisable() { ZVInputModule::RemoveRaycaster(engine::Ref<ZVPointerRaycaster>(this)); }

// The record is built here and not in the constructor because it captures the event system current
// at that moment. Until then HoverEventData returns null.
void ZVPointerRaycaster::Start() {
    EventCameraRaycaster::Start();
    m_ButtonEventDataList.push_back(
        std::make_unique<ZVPointerEventData>(engine::Ref<ZVPointerRaycaster>(this), engine::EventSystem::current()));
}

void ZVPointerRaycaster::PlaceEventCamera(const engine::Ray& ray, float length) {
    engine::Ref<engine::Camera> camera = eventCamera();
    if (!camera) return;
    // The camera sits one near-plane distance behind the ray's origin, so its near plane falls on
    // the origin and its far plane on the ray's end. With a near plane of 0.1 and a length of 10,
    // the far plane is 10.1 and the camera stands 0.1 back.
    camera->SetFarClipPlane(length + camera->nearClipPlane());
    camera->transform()->SetPosition(ray.origin - ray.direction * camera->nearClipPlane());
    camera->transform()->SetRotation(engine::Quaternion::LookRotation(ray.direction, transform()->up()));
}

void ZVPointerRaycaster::Raycast() {
    m_SortedRaycastResults.clear();
    m_BreakPoints.clear();
    const engine::Ref<engine::Transform> self = transform();
    // The near and far distances are in local units, so the length is scaled by the world z scale:
    // near 1, far 11 and scale 2 give 20. TransformPoint scales the near offset of the origin in
    // the same way. An inactive object still casts, but with a ray too short to reach much, and
    // the break points are still filled.
    const float length =
        sceneObject()->activeInHierarchy() ? self->lossyScale().z * (m_FarDistance - m_NearDistance) : 0.0001f;
    const engine::Vector3 origin = self->TransformPoint(engine::Vector3(0.0f, 0.0f, m_NearDistance));
    m_BreakPoints.push_back(origin);
    const engine::Ray ray(origin, self->forward());
    PlaceEventCamera(ray, length);
    Raycast(ray, length, m_SortedRaycastResults);
    // Must follow the cast, as it reads the freshly sorted list. Each pass leaves exactly two
    // break points: the origin, then the hit point or the ray's far end.
    const engine::RaycastResult first = FirstRaycastResult();
    m_BreakPoints.push_back(first.isValid() ? first.worldPosition : ray.GetPoint(length));
}

void ZVPointerRaycaster::Raycast(const engine::Ray& ray, float distance, std::vector<engine::RaycastResult>& raycastResults) {
    // m_Found is scratch space kept between calls to reuse its memory. Sorting happens here, so
    // entries a caller already has in raycastResults keep their places in front.
    m_Found.clear();
    if (m_EnablePhysicsRaycast) PhysicsRaycast(ray, distance, m_Found);
    if (m_EnableGraphicRaycast) {
        const std::vector<CanvasTargetCollector::Entry>& canvases = CanvasTargetCollector::GetCanvases();
        // The last registered first.
        for (auto entry = canvases.rbegin(); entry != canvases.rend(); ++entry) {
            ICanvasRaycastTarget* target = entry->Get();
            // Registered entries may no longer resolve to a target, and disabled ones take no
            // part.
            if (target == nullptr || !target->enabled()) continue;
            GraphicRaycast(*target, target->ignoreReversedGraphics(), ray, distance, *this, m_Found);
        }
    }
    // Each result's index is its own, so the order is total and a plain sort keeps it stable.
    if (Comparer comparer = GetRaycasterResultComparer())
        std::sort(m_Found.begin(), m_Found.end(),
                         [comparer](const engine::RaycastResult& a, const engine::RaycastResult& b) { return comparer(a, b) < 0; });
    raycastResults.insert(raycastResults.end(), m_Found.begin(), m_Found.end());
}

void ZVPointerRaycaster::PhysicsRaycast(const engine::Ray& ray, float distance,
                                        std::vector<engine::RaycastResult>& raycastResults) {
    // Open windows and focus areas are pass-through triggers: the pointer reaches what lies inside them.
    const int count = engine::Physics::RaycastNonAlloc(ray, std::span<engine::RaycastHit>(s_Hits), distance, raycastMask(),
                                                       engine::QueryTriggerInteraction::Ignore);
    const engine::Vector2 center = ScreenCenter();
    for (int i = 0; i < count; ++i) {
        // Only the first count entries belong to this ray; the rest of the shared buffer may hold
        // hits of earlier casts. Each hit is copied into a result here, before another raycaster
        // can overwrite it.
        const engine::RaycastHit& hit = s_Hits[static_cast<std::size_t>(i)];
        engine::RaycastResult result;
        result.gameObject = hit.collider ? hit.collider->sceneObject() : engine::Ref<engine::SceneObject>();
        result.module = engine::Ref<engine::BaseRaycaster>(this);
        result.distance = hit.distance;
        // The size before the push serves as the index, so results appended to a list that already
        // holds three get 3, 4 and so on. This gives the comparer a tie-breaker.
        result.index = static_cast<float>(raycastResults.size());
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = center;
        raycastResults.push_back(result);
    }
}

void ZVPointerRaycaster::GraphicRaycast(ICanvasRaycastTarget& raycastTarget, bool ignoreReversedGraphics,
                                        const engine::Ray& ray, float distance, ZVPointerRaycaster& raycaster,
                                        std::vector<engine::RaycastResult>& raycastResults) {
    if (!raycastTarget.canvas()) return;
    raycaster.eventCamera();
    const engine::Vector2 center = ScreenCenter();
    raycastTarget.GraphicRaycast(ignoreReversedGraphics, ray, distance, engine::Vector3(center.x, center.y, 0.0f),
                                 raycaster, raycastResults);
}

}  // namespace dirudu
