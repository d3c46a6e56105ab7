#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/input/ControllerHandEnum.h"
#include "sdk/core/controller/ControllerButton.h"

namespace dirudu {

class ZVGrabbableObject;

// Direct grabbing on a controller or hand object with trigger colliders (and a rigid body, which
// it makes kinematic without gravity): the grabbables its colliders touch are ready, and a fresh
// press of the grab button takes the nearest (or, in multi mode, every) ready one along at the
// offset it had, until the button is released. Disabling the grabber releases everything.
// Main thread and the physics steps on it.
class ZVGrabber : public engine::Behaviour {
public:
    ControllerButton grabButton = ControllerButton::GRIP;
    ControllerHandEnum handEnum = ControllerHandEnum::Right;
    bool grabMultiEnabled = false;
    // Held objects move through their rigid bodies in the physics step; otherwise their
    // transforms are set right after the controller states are refreshed.
    bool updatePoseByRigidbody = true;

    bool IsGrabbingObjects() const { return !m_GrabbingList.empty(); }
    const std::vector<engine::Ref<ZVGrabbableObject>>& GrabbingList() const { return m_GrabbingList; }
    // Ready objects with the number of the grabber's colliders touching each, in the order they
    // became ready.
    const std::vector<std::pair<engine::Ref<ZVGrabbableObject>, int>>& GrabReady() const { return m_GrabReadyDict; }

    // Replaces the button test (a pinch, say); none restores it.
    void SetGrabJudgeCondition(std::function<bool()> judgeGrabbingFunc);
    void ReleaseAllGrabbedObject();
    void UpdateGrabbles();
    // The ready object whose colliders' bounds come nearest the grabber; none when nothing is ready.
    engine::Ref<ZVGrabbableObject> GetNearestGrabbleObject();
    void GrabTarget(const engine::Ref<ZVGrabbableObject>& target);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;

private:
    void OnControllerPoseUpdated();
    void MoveGrabbingObjects();
    void SetOwnCollidersEnabled(bool enabled);
    static engine::Ref<ZVGrabbableObject> GrabbableOf(const engine::Ref<engine::Collider>& collider);
    std::vector<std::pair<engine::Ref<ZVGrabbableObject>, int>>::iterator FindReady(const ZVGrabbableObject* object);

    bool m_PreviousGrabPress = false;
    std::vector<std::pair<engine::Ref<ZVGrabbableObject>, int>> m_GrabReadyDict;
    std::vector<std::pair<engine::Ref<ZVGrabbableObject>, engine::Pose>> m_GrabStartOffsetDict;
    std::vector<engine::Ref<ZVGrabbableObject>> m_GrabbingList;
    std::vector<engine::Ref<engine::Collider>> m_ChildrenColliders;
    std::function<bool()> m_FunToJudgeIsGrabbing;
};

}  // namespace dirudu
