#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/core/hands/HandEnum.h"
#include "sdk/core/hands/HandGesture.h"
#include "sdk/core/hands/HandJointID.h"

namespace dirudu {

class ZVGrabber;

// A right and a left hand model shown together.
struct HandModelsGroup {
    engine::Ref<engine::SceneObject> rightHandModel;
    engine::Ref<engine::SceneObject> leftHandModel;

    void SetActive(bool isActive) const;
};

// Shows one group of hand models at a time; the toggle moves to the next, round to the first.
class HandModelsManager : public engine::Behaviour {
public:
    // Null groups and null models are skipped.
    std::vector<std::shared_ptr<HandModelsGroup>> modelsGroups;

    void Start() override;
    void OnRefresh();
    void ToggleHandModelsGroup();
    int currentIndex() const { return m_CurrentIndex; }

private:
    int m_CurrentIndex = 0;
};

// Lets tracked hands grab the items with a pinch (each hand's grabber rides on its index finger's
// base while the hand is seen) and puts the items back where they started.
class ItemsCollector : public engine::Behaviour {
public:
    engine::Ref<ZVGrabber> rightGrabber;
    engine::Ref<ZVGrabber> leftGrabber;
    std::vector<engine::Ref<engine::SceneObject>> itemsArr;

    void Update() override;
    void Init();
    void UpdateGrabber(HandEnum handEnum, const engine::Ref<ZVGrabber>& grabber);
    // The hand is seen and pinching.
    static bool CheckIsGrabbing(HandEnum handEnum);
    // Each item back at its starting pose, a rigid body's motion stopped.
    void ResetItems();

    bool IsGrabbing(HandEnum handEnum) const;

private:
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Pose>> m_ItemsPoseDict;
    std::map<HandEnum, bool> m_GrabbingStateDict;
    bool m_Inited = false;
};

// The buttons of the hand-tracking sample: hands or controller, gaze or laser, the ray hidden for
// a while, the next hand models and the items reset. Each operation logs its name.
class HandTrackingExample : public engine::Behaviour {
public:
    static constexpr float kHideRaySeconds = 5.0f;

    engine::Ref<HandModelsManager> handModelsManager;
    engine::Ref<ItemsCollector> itemsCollector;

    void StartHandTracking();
    void StopHandTracking();
    void ToggleRaycastMode();
    // Hides the ray until 5 s from now, also when it is hidden already.
    void HideRayFor5Seconds();
    void SwitchHandVisual();
    void ResetItems();
    void ShowRay();
};

// The gesture of one hand as a label above its palm ("R:Point"), turned to the wearer; hidden
// while the hand is not seen or makes no known gesture.
class GestureSimpleTip : public engine::Behaviour {
public:
    HandEnum handEnum = HandEnum::RightHand;
    engine::Ref<engine::Transform> tipAnchor;
    engine::Ref<engine::Text> gestureTxt;

    void Update() override;
    void UpdateGestureTip();
    const char* GetHandEnumLabel() const;
    void UpdateAnchorTransform(const engine::Vector3& jointPos);
};

// A collider (and its renderer) on a hand joint, on while hand tracking runs and the hand is seen
// making the gesture (None: any).
class HandJointColliderEntity : public engine::Behaviour {
public:
    HandEnum handEnum = HandEnum::RightHand;
    HandJointID handJoint = HandJointID::IndexTip;
    HandGesture activeByHandGesture = HandGesture::None;

    bool IsColliderActive() const { return m_IsColliderActive; }

    void Start() override;
    void Update() override;
    void OnDisable() override;
    bool ShouldActive() const;
    void UpdateJointPose();

private:
    void SetActive(bool active);

    engine::Ref<engine::Collider> m_JointCollider;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    bool m_IsColliderActive = false;
};

// Follows a hand joint while hand tracking runs and the hand is seen; with alwaysWorldUp it keeps
// upright (the joint's yaw only) and rides worldUpOffset above the joint.
class HandJointFollowTarget : public engine::Behaviour {
public:
    HandEnum handEnum = HandEnum::RightHand;
    HandJointID handJoint = HandJointID::Palm;
    bool alwaysWorldUp = false;
    float worldUpOffset = 0.0f;

    void Update() override;
    void UpdateJointPose();
};

}  // namespace dirudu
