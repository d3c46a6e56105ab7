#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "sdk/core/hands/HandState.h"

namespace dirudu {

// Draws a tracked hand as a skeleton: a thin cylinder for each of the 22 bones and a small sphere
// on each of the 23 joints, all children of this object, refreshed whenever the hands manager has
// new hand states and hidden while the hand is not tracked. Main thread.
class ZVHandCapsuleVisual : public engine::Behaviour {
public:
    struct CapsuleVisualInfo {
        bool shouldRender = false;
        HandJointID startHandJointID = HandJointID::Invalid;
        HandJointID endHandJointID = HandJointID::Invalid;
        float capsuleRadius = 0;
        engine::Vector3 startPos;
        engine::Vector3 endPos;
        engine::Ref<engine::Material> capsuleMat;
    };
    struct CapsuleVisual {
        CapsuleVisualInfo capsuleVisualInfo;
        engine::Ref<engine::SceneObject> m_VisualGO;
        engine::Vector3 m_CapsuleScale;
        engine::Ref<engine::Renderer> m_Renderer;
        engine::Ref<engine::Collider> m_Collider;
    };
    struct JointVisualInfo {
        bool shouldRender = false;
        HandJointID handJointID = HandJointID::Invalid;
        float jointRadius = 0;
        engine::Vector3 jointPos;
        engine::Ref<engine::Material> jointMat;
    };
    struct JointVisual {
        JointVisualInfo jointVisualInfo;
        engine::Ref<engine::SceneObject> m_VisualGO;
        engine::Vector3 m_JointScale;
        engine::Ref<engine::Renderer> m_Renderer;
        engine::Ref<engine::Collider> m_Collider;
    };

    // Scene settings; set them before the component wakes. A material left unset keeps the
    // primitive's own.
    HandEnum handEnum = HandEnum::None;
    engine::Ref<engine::Material> capsuleMat;
    float capsuleRadius = 0.003f;
    engine::Ref<engine::Material> jointMat;
    float jointRadius = 0.005f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHandTracking();
    void OnHandTrackingStopped() { OnHandTracking(); }
    void OnHandingTrackingLost() { OnHandTracking(); }

    const std::vector<CapsuleVisual>& capsuleVisuals() const { return m_CapsuleVisuals; }
    const std::vector<JointVisual>& jointVisuals() const { return m_JointVisuals; }

private:
    std::vector<CapsuleVisual> m_CapsuleVisuals;
    std::vector<JointVisual> m_JointVisuals;
};

}  // namespace dirudu
