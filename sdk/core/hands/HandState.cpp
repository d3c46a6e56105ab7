/*
 * Resets a hand in place and looks up its joints.
 */
#include "sdk/core/hands/HandState.h"

namespace dirudu {

void HandState::Reset() {
    isTracked = false;
    pointerPose = engine::Pose::identity;
    pointerPoseValid = false;
    isPinching = false;
    pinchStrength = 0;
    currentGesture = HandGesture::None;
    jointsPoseDict.clear();
}

engine::Pose HandState::GetJointPose(HandJointID joint) const {
    // find, since operator[] would insert an entry for a missing joint and can't be called on a
    // const map.
    const auto found = jointsPoseDict.find(joint);
    return found != jointsPoseDict.end() ? found->second : engine::Pose::identity;
}

}  // namespace dirudu
