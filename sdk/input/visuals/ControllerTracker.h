#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {

// A hand's pose tracker of the input rig: each frame, after the controller states are refreshed,
// it follows its hand's controller through the recentre correction, switches the hand's laser
// raycaster and model anchor with the controller's use, and holds a controller that reports no
// position at its place relative to the head. A recentre (also the silent one after a resume)
// turns the correction to the head's heading and the world's pitch; a reset of the world pose
// recentres the controller. Main thread.
class ControllerTracker : public engine::Behaviour {
public:
    // Set in the scene.
    ControllerHandEnum defaultHandEnum = ControllerHandEnum::Right;
    // The laser pointer's raycaster of the hand.
    engine::Ref<engine::Behaviour> raycaster;
    engine::Ref<engine::Transform> modelAnchor;

    bool IsEnabled() const { return m_IsEnabled; }
    const engine::Matrix4x4& CachedWorldMatrix() const { return m_CachedWorldMatrix; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnControllerStatesUpdated();
    void OnRecentering();
    void OnWorldPoseReset();
    void TrackPose(const engine::Ref<engine::Transform>& center);

    bool m_IsEnabled = false;
    bool m_Is6dof = false;
    engine::Vector3 m_DefaultLocalOffset;
    engine::Matrix4x4 m_CachedWorldMatrix = engine::Matrix4x4::identity;
};

}  // namespace dirudu
