#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/BaseRaycaster.h"

namespace dirudu {

// A raycaster with near and far distances and a hidden camera that sits on its ray: the camera
// never renders, it only gives the UI system a view whose centre is the pointer's ray.
class EventCameraRaycaster : public engine::BaseRaycaster {
public:
    // Scene settings in metres; set them before the component wakes or through the setters.
    float m_NearDistance = 0.0f;
    float m_FarDistance = 20.0f;

    float NearDistance() const { return m_NearDistance; }
    // Stores max(0, value); moves the camera's near plane with it.
    void SetNearDistance(float value);
    float FarDistance() const { return m_FarDistance; }
    // Stores the largest of 0, the near distance and the value; moves the camera's far plane.
    void SetFarDistance(float value);

    // None while the raycaster is being destroyed; otherwise the hidden camera, made on first read.
    engine::Ref<engine::Camera> eventCamera() const override;

    void OnDestroy() override;

private:
    bool m_IsDestroying = false;
    mutable engine::Ref<engine::Camera> m_DefaultCam;
};

}  // namespace dirudu
