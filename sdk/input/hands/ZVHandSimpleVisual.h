#pragma once

#include <map>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/hands/HandState.h"

namespace dirudu {

// Draws a tracked hand as one copy of a small template object on each joint ("<Joint> Transform",
// scaled to 1/100, made the first time its joint is seen), refreshed whenever the hands manager
// has new hand states and hidden while the hand is not tracked. Main thread.
class ZVHandSimpleVisual : public engine::Behaviour {
public:
    // Scene settings: the hand, and the view template copied per joint.
    HandEnum handEnum = HandEnum::None;
    std::string jointTemplate;
    std::map<HandJointID, engine::Ref<engine::Transform>> joints;

    void OnEnable() override;
    void OnDisable() override;

    void OnHandStatesUpdated() { UpdateHandVisual(); }
    void OnHandTrackingStopped() { OnHandTrackingLost(); }
    void UpdateHandVisual();
    void OnHandTrackingLost();
    // A new copy of the template, or none (logged).
    engine::Ref<engine::Transform> CreateJointObj(HandJointID joint);
    // Every collider under this object, inactive ones too.
    void SetHandCollidersEnabled(bool enabled);
};

}  // namespace dirudu
