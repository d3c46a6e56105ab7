/*
 * Keeps the two distances and the hidden camera in step. The setters clamp and store a value and
 * pass it on if the camera exists, while the first eventCamera() call builds the camera from the
 * stored values.
 */
#include "sdk/input/pointer/EventCameraRaycaster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/EventSystem.h"

namespace dirudu {

void EventCameraRaycaster::SetNearDistance(float value) {
    m_NearDistance = std::max(0.0f, value);
    if (m_DefaultCam) m_DefaultCam->SetNearClipPlane(m_NearDistance);
}

void EventCameraRaycaster::SetFarDistance(float value) {
    // Clamped against the near distance of this moment: with near at 5, a value of 3 is stored as
    // 5. When both change, set near first.
    m_FarDistance = std::max({0.0f, m_NearDistance, value});
    if (m_DefaultCam) m_DefaultCam->SetFarClipPlane(m_FarDistance);
}

engine::Ref<engine::Camera> EventCameraRaycaster::eventCamera() const {
    if (m_IsDestroying) return engine::Ref<engine::Camera>();
    if (m_DefaultCam) return m_DefaultCam;
    engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create(sceneObject()->name() + " FallbackCamera");
    // Deactivated before the camera is added, so the new camera never gets a chance to render.
    holder->SetActive(false);
    if (engine::Ref<engine::EventSystem> system = engine::EventSystem::current())
        holder->transform()->SetParent(system->transform(), false);
    holder->transform()->SetLocalPosition(engine::Vector3::zero);
    holder->transform()->SetLocalRotation(engine::Quaternion::identity);
    holder->transform()->SetLocalScale(engine::Vector3::one);
    m_DefaultCam = holder->AddComponent<engine::Camera>();
    m_DefaultCam->SetClearFlags(engine::CameraClearFlags::Nothing);
    m_DefaultCam->SetCullingMask(0);
    m_DefaultCam->SetOrthographic(true);
    m_DefaultCam->SetOrthographicSize(1.0f);
    m_DefaultCam->SetUseOcclusionCulling(false);
    m_DefaultCam->SetNearClipPlane(m_NearDistance);
    m_DefaultCam->SetFarClipPlane(m_FarDistance);
    return m_DefaultCam;
}

void EventCameraRaycaster::OnDestroy() {
    engine::BaseRaycaster::OnDestroy();
    // Raised before the camera is released, so a later eventCamera() call returns none instead of
    // building a new holder.
    m_IsDestroying = true;
    if (m_DefaultCam) engine::Object::Destroy(m_DefaultCam->sceneObject());
    m_DefaultCam = engine::Ref<engine::Camera>();
}

}  // namespace dirudu
