#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Pose.h"
#include "engine/render/Camera.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/extensions/compositor/Fov4f.h"

namespace dirudu {

// The observer view's camera rig, from the template "Record/Prefabs/ZVObserverViewBehaviour":
// m_CameraRoot stands where the observer's camera stands and CaptureCamera renders the virtual
// content with that camera's field of view. Made, it takes the field of view of the default
// camera matrix for a 1920 x 1080 image. Main thread only.
class ZVObserverViewBehaviour : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Record/Prefabs/ZVObserverViewBehaviour";
    static void RegisterTemplates();
    // Focal lengths 1402.0653 and 1401.163 pixels, principal point (939.51337, 545.53577).
    static NativeMat3f DefaultFCC();

    engine::Ref<engine::Transform> m_CameraRoot;
    engine::Ref<engine::SceneObject> m_DebugInfo;
    engine::Ref<engine::Camera> CaptureCamera;
    NativeMat3f defualtFCC = DefaultFCC();

    void Awake() override;

    // The capture camera's projection from the four tangents, with its own clip planes.
    void UpdateCameraParam(const Fov4f& fov);
    void UpdatePose(const engine::Pose& pose);
    void SwitchDebugPanel(bool isopen);
    void SetCullingMask(int mask);
};

}  // namespace dirudu
