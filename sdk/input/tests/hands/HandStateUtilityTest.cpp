/*
 * Checks the functions that turn joint positions into pinch strength, curl strength and the system
 * gesture. Each test fills a HandState of its own and passes it in directly, so no frames are
 * needed. The system gesture depends on the head's pose as well as on the hand, which is why the
 * last test also turns the head.
 */
#include "sdk/input/hands/HandStateUtility.h"

#include <gtest/gtest.h>

#include "sdk/core/hands/HandJointsArrayData.h"
#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

using HandStateUtilityTest = testing::HandsFixture;

// Strength falls from 1 with the tips together to 0.75 at a gap of 0.02 and 0 at 0.04, so it is
// not linear. A grab counts as 1 even with the tips 0.1 apart, but an unseen hand gives 0 before
// anything else is considered.
TEST_F(HandStateUtilityTest, PinchStrengthFollowsTheTipsUnlessTheHandGrabsOrIsNotSeen) {
    struct Case {
        bool tracked;
        HandGesture gesture;
        float gap;
        float strength;
    };
    const Case cases[] = {
        {true, HandGesture::OpenHand, 0.0f, 1.0f},    {true, HandGesture::OpenHand, 0.02f, 0.75f},
        {true, HandGesture::OpenHand, 0.04f, 0.0f},   {true, HandGesture::Point, 0.1f, 0.0f},
        {true, HandGesture::Grab, 0.1f, 1.0f},        {false, HandGesture::Grab, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        HandState state(HandEnum::RightHand);
        Pose(state, {0, 0, 0.4f}, engine::Quaternion::identity, c.gap, c.gesture);
        // Set after Pose so that the case's own tracking value is the one that stands.
        state.isTracked = c.tracked;
        EXPECT_NEAR(HandStateUtility::GetIndexFingerPinchStrength(state), c.strength, 1e-4f)
            << c.tracked << " " << ToString(c.gesture) << " " << c.gap;
    }
}

// The curl follows the angle at the knuckle between the line from the wrist and the line on to the
// tip: straight on is 0, a right angle 0.5 and folded back 1.
TEST_F(HandStateUtilityTest, ACurlNeedsAllThreeOfItsJoints) {
    HandState state(HandEnum::RightHand);
    state.jointsPoseDict[HandJointID::Wrist] = engine::Pose({0, 0, 0}, engine::Quaternion::identity);
    state.jointsPoseDict[HandJointID::IndexProximal] = engine::Pose({0, 0.1f, 0}, engine::Quaternion::identity);
    // Folded straight back towards the wrist.
    state.jointsPoseDict[HandJointID::IndexTip] = engine::Pose({0, 0.05f, 0}, engine::Quaternion::identity);
    EXPECT_NEAR(HandStateUtility::GetIndexFingerCurlStrength(state), 1.0f, 1e-5f);
    state.jointsPoseDict[HandJointID::IndexTip] = engine::Pose({0, 0.18f, 0}, engine::Quaternion::identity);
    EXPECT_NEAR(HandStateUtility::GetIndexFingerCurlStrength(state), 0.0f, 1e-5f);
    // The tip lies 0.08 to the side of the knuckle at the same height, a right angle to the line
    // from the wrist.
    state.jointsPoseDict[HandJointID::IndexTip] = engine::Pose({0, 0.1f, 0.08f}, engine::Quaternion::identity);
    EXPECT_NEAR(HandStateUtility::GetIndexFingerCurlStrength(state), 0.5f, 1e-5f);
    // Missing the tip (which would read as the origin, a full curl), the knuckle or the wrist.
    for (HandJointID missing : {HandJointID::IndexTip, HandJointID::IndexProximal, HandJointID::Wrist}) {
        // A fresh copy each time, so exactly one joint is missing.
        HandState partial = state;
        partial.jointsPoseDict.erase(missing);
        EXPECT_EQ(HandStateUtility::GetIndexFingerCurlStrength(partial), 0.0f) << ToString(missing);
    }
    // Only the wrist is present for this finger, so the result is 0 and not an error.
    EXPECT_EQ(HandStateUtility::GetMiddleFingerCurlStrength(state), 0.0f);
}

// One recorded hand passes, and each variant spoils a single condition, so a failure points at the
// check that was lost.
TEST_F(HandStateUtilityTest, TheSystemGestureIsAnOpenPalmTowardsTheHeadThatDoesNotPoint) {
    MakeInput();
    HandState hand(HandEnum::RightHand);
    Recorded(hand, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, HandGesture::None);
    EXPECT_TRUE(HandStateUtility::IsSystemGesture(hand));

    HandState pointing = hand;
    pointing.pointerPoseValid = true;
    HandState pinching = hand;
    pinching.isPinching = true;
    HandState unseen = hand;
    unseen.isTracked = false;
    // The same joints read as a left hand point the wrong way.
    HandState left = hand;
    // The joints are unchanged; only the side differs, and with it the direction the palm is taken
    // to face.
    left.handEnum = HandEnum::LeftHand;
    HandState open(HandEnum::RightHand);
    Recorded(open, HandJointsArrayData::HandJointsArrayData_Right_OpenHand_Json, HandGesture::OpenHand);
    for (const HandState* state : {&pointing, &pinching, &unseen, &left, &open}) EXPECT_FALSE(HandStateUtility::IsSystemGesture(*state));

    // Turning the head away breaks it too.
    Head->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The hand has not changed since it passed, so the result must come from the head's present
    // pose and not from a stored one.
    EXPECT_FALSE(HandStateUtility::IsSystemGesture(hand));
}

}  // namespace
}  // namespace dirudu
