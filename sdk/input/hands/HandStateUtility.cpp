/*
 * Works out finger curl, pinch strength and the system gesture from a single HandState and keeps
 * nothing between calls. The four curl getters go through FingerCurl, which looks up the joints
 * and leaves the geometry to CalculateCurl. IsSystemGesture builds on the curls and also reads
 * isPinching and pointerPoseValid, so those two must already be set for the same frame, as
 * HandsManager does after the service has filled the joints.
 */
#include "sdk/input/hands/HandStateUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

constexpr float kSystemGestureMaxAngle = 35.0f;
// A curl of 0.2 is a dot product of -0.6 in CalculateCurl, so a finger may bend up to about 53
// degrees from the line between wrist and knuckle.
constexpr float kSystemGestureMaxCurl = 0.2f;

// A plain lookup: a missing joint gives no curl at all, not one towards the origin.
float FingerCurl(const HandState& state, HandJointID knuckle, HandJointID tip) {
    const HandJointPoses& joints = state.jointsPoseDict;
    const auto wrist = joints.find(HandJointID::Wrist);
    const auto knuckleJoint = joints.find(knuckle);
    const auto tipJoint = joints.find(tip);
    if (wrist == joints.end() || knuckleJoint == joints.end() || tipJoint == joints.end()) return 0;
    return HandStateUtility::CalculateCurl(wrist->second.position, knuckleJoint->second.position,
                                           tipJoint->second.position);
}

}  // namespace

float HandStateUtility::GetIndexFingerCurlStrength(const HandState& handState) {
    return FingerCurl(handState, HandJointID::IndexProximal, HandJointID::IndexTip);
}

float HandStateUtility::GetMiddleFingerCurlStrength(const HandState& handState) {
    return FingerCurl(handState, HandJointID::MiddleProximal, HandJointID::MiddleTip);
}

float HandStateUtility::GetRingFingerCurlStrength(const HandState& handState) {
    return FingerCurl(handState, HandJointID::RingProximal, HandJointID::RingTip);
}

float HandStateUtility::GetPinkyFingerCurlStrength(const HandState& handState) {
    return FingerCurl(handState, HandJointID::PinkyProximal, HandJointID::PinkyTip);
}

float HandStateUtility::CalculateCurl(const engine::Vector3& wristPosition, const engine::Vector3& fingerKnucklePosition,
                                      const engine::Vector3& fingerTipJoint) {
    // Both directions end at the knuckle, so a straight finger makes them opposite: dot -1 gives
    // 0. A tip at a right angle gives 0.5, and one folded back over the wrist line gives 1.
    const engine::Vector3 towardsKnuckle = engine::Vector3::Normalize(fingerKnucklePosition - wristPosition);
    const engine::Vector3 backFromTip = engine::Vector3::Normalize(fingerKnucklePosition - fingerTipJoint);
    return (engine::Vector3::Dot(towardsKnuckle, backFromTip) + 1.0f) * 0.5f;
}

float HandStateUtility::GetIndexFingerPinchStrength(const HandState& handState) {
    if (!handState.isTracked) return 0;
    if (handState.currentGesture == HandGesture::Grab) return 1;
    const float squared = engine::Vector3::SqrMagnitude(handState.GetJointPose(HandJointID::IndexTip).position -
                                                        handState.GetJointPose(HandJointID::ThumbTip).position);
    // Falls with the square of the distance: tips 2 cm apart give 1 - 0.0004 / 0.0016 = 0.75, 3 cm
    // about 0.44, and 4 cm or more 0.
    return std::clamp(1.0f - squared / IndexThumbSqrMagnitudeThreshold, 0.0f, 1.0f);
}

bool HandStateUtility::IsSystemGesture(const HandState& handState) {
    if (!handState.isTracked || handState.isPinching || handState.pointerPoseValid) return false;
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    if (!head) return false;
    const engine::Pose palm = handState.GetJointPose(HandJointID::Palm);
    const engine::Vector3 palmForward = palm.rotation * engine::Vector3::forward;
    const engine::Vector3 palmUp = palm.rotation * engine::Vector3::up;
    // The palm's forward axis must point back against the look direction, hence the minus sign;
    // exactly 35 degrees already fails.
    if (engine::Vector3::Angle(-palmForward, head->forward()) >= kSystemGestureMaxAngle) return false;
    // The palm's up axis has to point to the head's left for a right hand and to its right for a
    // left one.
    const float side = handState.handEnum == HandEnum::RightHand ? -1.0f : 1.0f;
    if (engine::Vector3::Angle(head->right() * side, palmUp) >= kSystemGestureMaxAngle) return false;
    // The thumb lies on the side a hand of this kind has it.
    const engine::Vector3 thumbUp = handState.GetJointPose(HandJointID::ThumbDistal).rotation * engine::Vector3::up;
    const engine::Vector3 indexUp = handState.GetJointPose(HandJointID::IndexProximal).rotation * engine::Vector3::up;
    // The two hands mirror each other, which reverses the cross product, so the sign brings both
    // to one test. A dot of exactly 0 passes.
    const float chirality = handState.handEnum == HandEnum::RightHand ? 1.0f : -1.0f;
    if (engine::Vector3::Dot(engine::Vector3::Cross(thumbUp, indexUp), palmForward * chirality) < 0) return false;
    // The pinky is not tested. A finger with a missing joint has curl 0 and so counts as straight.
    return GetIndexFingerCurlStrength(handState) < kSystemGestureMaxCurl &&
           GetMiddleFingerCurlStrength(handState) < kSystemGestureMaxCurl &&
           GetRingFingerCurlStrength(handState) < kSystemGestureMaxCurl;
}

}  // namespace dirudu
