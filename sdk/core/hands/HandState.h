#pragma once

#include <map>

#include "engine/math/Pose.h"
#include "sdk/core/hands/HandEnum.h"
#include "sdk/core/hands/HandGesture.h"
#include "sdk/core/hands/HandJointID.h"

namespace dirudu {

// Joint poses by joint; a joint is there only once something wrote it.
using HandJointPoses = std::map<HandJointID, engine::Pose>;

// One hand in the current frame: whether it is seen, its joints in the engine world, the gesture
// and what the hands manager derives from them (the pointing ray and the pinch). The hands
// manager owns one per hand for the whole run; the hand-state services write into it in place.
// Main thread.
struct HandState {
    HandEnum handEnum = HandEnum::None;
    bool isTracked = false;
    engine::Pose pointerPose = engine::Pose::identity;
    bool pointerPoseValid = false;
    bool isPinching = false;
    // 0 … 1.
    float pinchStrength = 0;
    HandGesture currentGesture = HandGesture::None;
    HandJointPoses jointsPoseDict;

    explicit HandState(HandEnum hand) : handEnum(hand) { Reset(); }

    // Untracked, no pointer, no pinch, no gesture, no joints; the hand stays.
    void Reset();
    // The stored pose, or the identity pose for a joint never written.
    engine::Pose GetJointPose(HandJointID joint) const;
};

}  // namespace dirudu
