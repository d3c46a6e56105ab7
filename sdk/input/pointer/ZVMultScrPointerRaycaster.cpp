/*
 * Casts a ray from the UI camera through the phone's touch point. The touch is scaled to the
 * stored screen size and kept for one frame after release; then the event camera is matched to the
 * UI camera and placed on the ray before the base class casts. The first hit notifies its button,
 * if it has one, and sets where the ray ends.
 */
#include "sdk/input/pointer/ZVMultScrPointerRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/ZVButton.h"
#include "sdk/input/phone/ZVPhoneScreen.h"
#include "sdk/input/pointer/ICanvasRaycastTarget.h"

namespace dirudu {

void ZVMultScrPointerRaycaster::Awake() {
    ZVPointerRaycaster::Awake();
    m_UICamera = GetComponent<engine::Camera>();
    const engine::Vector2 resolution = ZVPhoneScreen::Resolution();
    UpdateScreenSize(resolution.x, resolution.y);
}

void ZVMultScrPointerRaycaster::UpdateScreenSize(float width, float height) {
    m_ScreenWidth = width;
    m_ScreenHeight = height;
}

void ZVMultScrPointerRaycaster::Raycast() {
    m_SortedRaycastResults.clear();
    m_BreakPoints.clear();
    // The object's z scale stretches the reach: with distances 0 and 20, a scale of 2 gives a
    // length of 40.
    const float length = transform()->lossyScale().z * (m_FarDistance - m_NearDistance);
    engine::Vector3 point;
    {
        auto state = ZVVirtualDisplayer::SystemButtonState();
        if (state->pressing) {
            // Maps -1..1 to pixels: on a width of 1080, x = 0.5 gives 1.5 * 1080 * 0.5 = 810, and
            // -1 gives 0.
            point = engine::Vector3((state->originTouch.x + 1.0f) * m_ScreenWidth * 0.5f,
                                    (state->originTouch.y + 1.0f) * m_ScreenHeight * 0.5f, 0.0f);
            m_LastTouch = point;
        } else {
            // Reusing the last point keeps the pressed object under the ray while the release is
            // handled, which a click depends on.
            point = m_LastTouch;
            m_LastTouch = m_FarAwayPos;
        }
    }
    m_LastRayPoint = point;
    if (!m_UICamera) return;
    const engine::Vector3 origin = m_UICamera->ScreenToWorldPoint(point);
    const engine::Vector3 forward = m_UICamera->transform()->forward();
    if (Mouse) Mouse->transform()->SetPosition(origin + forward * 0.3f);
    const engine::Ray ray(origin, forward);
    m_BreakPoints.push_back(origin);
    if (engine::Ref<engine::Camera> camera = eventCamera()) {
        // The event camera is created with an orthographic size of 1, so it needs the UI camera's
        // size and aspect before the cast to cover the same view.
        camera->SetOrthographicSize(m_UICamera->orthographicSize());
        camera->SetAspect(m_UICamera->aspect());
    }
    PlaceEventCamera(ray, length);
    ZVPointerRaycaster::Raycast(ray, length, m_SortedRaycastResults);
    const engine::RaycastResult first = FirstRaycastResult();
    if (first.isValid())
        if (engine::Ref<ZVButton> button = first.gameObject->GetComponent<ZVButton>()) button->OnHover(first);
    m_BreakPoints.push_back(first.isValid() ? first.worldPosition : ray.GetPoint(length));
}

void ZVMultScrPointerRaycaster::GraphicRaycast(ICanvasRaycastTarget& raycastTarget, bool ignoreReversedGraphics,
                                               const engine::Ray& ray, float distance, ZVPointerRaycaster& raycaster,
                                               std::vector<engine::RaycastResult>& raycastResults) {
    if (!raycastTarget.canvas()) return;
    engine::Ref<engine::Camera> camera = raycaster.eventCamera();
    if (!camera) return;
    // A camera's own position projects to the centre of its view; z is then dropped to leave a
    // plain screen point.
    engine::Vector3 center = camera->WorldToScreenPoint(camera->transform()->position());
    center.z = 0.0f;
    raycastTarget.GraphicRaycast(ignoreReversedGraphics, ray, distance, center, raycaster, raycastResults);
}

}  // namespace dirudu
