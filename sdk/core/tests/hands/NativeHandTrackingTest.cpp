/*
 * Feeds simulated hands to the native hand tracking and checks what it writes into two hand
 * states. An update takes a snapshot from the module, fills the state of each side from the first
 * hand of that side, and releases the snapshot's handles again. The states belong to the fixture
 * and are reused from one update to the next, so a test can see what an update overwrites and what
 * it leaves. Start has to come before updates, and failures are injected into single library calls
 * to check the error paths.
 */
#include "sdk/core/hands/NativeHandTracking.h"

#include <gtest/gtest.h>

#include "sdk/core/errors/DIRoraveError.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "zvapi/SimHandTracking.h"

namespace dirudu {
namespace {

using zvsim::SimulatedHand;

// Native hand tracking on the simulated glasses, with a camera rig so that joints reach the world.
class NativeHandTrackingTest : public testing::TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_Rig = MakeRig();
    }

    static zvsim::SimHandTracking& Hands() { return Sim().handTracking(); }

    // A hand with two joints in the world: the palm at `palm` and the wrist 5 cm below.
    static SimulatedHand Hand(int type, bool tracked, const engine::Vector3& palm, int gesture = ZV_GESTURE_TYPE_OPEN_HAND) {
        SimulatedHand hand;
        hand.type = type;
        hand.tracked = tracked;
        hand.gesture = gesture;
        hand.joints = {{ZV_HAND_JOINT_TYPE_PALM_CENTER, engine::Pose(palm, engine::Quaternion::Euler(0, 30, 0))},
                       {ZV_HAND_JOINT_TYPE_WRIST_CENTER, engine::Pose(palm - engine::Vector3(0, 0.05f, 0), engine::Quaternion::identity)}};
        return hand;
    }

    // The states are passed as pointers and changed in place, the right one first, whatever the
    // order of the hands in the snapshot.
    void Update(NativeHandTracking& tracking) { tracking.Update({&Right, &Left}); }

    HandState Right{HandEnum::RightHand};
    HandState Left{HandEnum::LeftHand};
    Rig m_Rig;
};

TEST_F(NativeHandTrackingTest, TheFirstSeenHandOfEachSideFillsItsState) {
    NativeHandTracking tracking;
    ASSERT_TRUE(tracking.Start());
    // Each hand has a palm position of its own, so the one found in Right tells which hand was
    // read. The left hand comes first in the list but must not land in the first state.
    Hands().SetHands({Hand(ZV_HAND_TYPE_LEFT, false, {-1, 0, 1}), Hand(ZV_HAND_TYPE_RIGHT, true, {0.2f, 1.3f, 0.5f}),
                      Hand(ZV_HAND_TYPE_RIGHT, true, {9, 9, 9}), Hand(ZV_HAND_TYPE_UNKNOWN, true, {7, 7, 7})});
    Update(tracking);
    EXPECT_TRUE(Right.isTracked);
    EXPECT_TRUE(Right.pointerPoseValid);
    EXPECT_EQ(Right.currentGesture, HandGesture::OpenHand);
    // The engine's frame, as the simulated glasses were given it.
    ExpectNear(Right.GetJointPose(HandJointID::Palm).position, {0.2f, 1.3f, 0.5f});
    EXPECT_TRUE(Right.GetJointPose(HandJointID::Palm).rotation == engine::Quaternion::Euler(0, 30, 0));
    ExpectNear(Right.GetJointPose(HandJointID::Wrist).position, {0.2f, 1.25f, 0.5f});
    // The later right hand and the hand of no side are ignored; the left one is not seen.
    EXPECT_FALSE(Left.isTracked);
    EXPECT_TRUE(Left.jointsPoseDict.empty());
}

TEST_F(NativeHandTrackingTest, ARecordedHandKeepsItsJointsWithoutTheWristsEnds) {
    NativeHandTracking tracking;
    ASSERT_TRUE(tracking.Start());
    std::string error;
    const std::optional<SimulatedHand::Joints> joints = zvsim::SimHandTracking::RecordedJoints("OpenHand", ZV_HAND_TYPE_LEFT, &error);
    ASSERT_TRUE(joints) << error;
    EXPECT_EQ(joints->size(), 25u);  // the module reports the wrist's two ends as well
    // The tracked flag keeps its default here, and the check on Left.isTracked below relies on
    // that default being true.
    SimulatedHand left;
    left.type = ZV_HAND_TYPE_LEFT;
    left.joints = *joints;
    Hands().SetHands({left});
    Update(tracking);
    ASSERT_TRUE(Left.isTracked);
    // Of the 25 reported joints the two ends of the wrist have no counterpart and are dropped,
    // which leaves 23. The loop makes sure that they were not stored under Invalid or Max instead.
    EXPECT_EQ(Left.jointsPoseDict.size(), 23u);
    for (const auto& [joint, pose] : Left.jointsPoseDict) {
        EXPECT_NE(joint, HandJointID::Invalid);
        EXPECT_NE(joint, HandJointID::Max);
    }
    // A left hand is the recorded right one in a mirror.
    ExpectNear(Left.GetJointPose(HandJointID::Wrist).position, {-0.1212f, -0.1564f, 0.4100f});
}

TEST_F(NativeHandTrackingTest, GesturesMapToTheSystemsAndTheUnknownOnesToNone) {
    NativeHandTracking tracking;
    ASSERT_TRUE(tracking.Start());
    // The value 2 lies between known gestures and still maps to None, so a check of the range
    // alone would not do. -1 and 5 lie just outside.
    const std::pair<int, HandGesture> cases[] = {{0, HandGesture::OpenHand}, {1, HandGesture::Grab}, {2, HandGesture::None},
                                                 {3, HandGesture::Point},    {4, HandGesture::Victory}, {-1, HandGesture::None},
                                                 {5, HandGesture::None}};
    for (const auto& [native, expected] : cases) {
        Hands().SetHands({Hand(ZV_HAND_TYPE_RIGHT, true, {0, 1, 0.3f}, native)});
        // Right is the same object in each round, so a None after a known gesture shows that the
        // old gesture is overwritten and not kept.
        Update(tracking);
        EXPECT_EQ(Right.currentGesture, expected) << native;
    }
}

TEST_F(NativeHandTrackingTest, AHandNoLongerSeenKeepsItsJointsAndAFailedUpdateChangesNothing) {
    NativeHandTracking tracking;
    ASSERT_TRUE(tracking.Start());
    Hands().SetHands({Hand(ZV_HAND_TYPE_RIGHT, true, {0, 1, 0.3f}, ZV_GESTURE_TYPE_GRAB)});
    Update(tracking);
    ASSERT_TRUE(Right.isTracked);

    for (const char* failing : {"ZVHandTrackingUpdate", "ZVHandTrackingDataCreate"}) {
        SCOPED_TRACE(failing);
        // The hands are taken away together with the failure, so an update that went on regardless
        // would turn isTracked to false.
        Hands().ClearHands();
        Sim().InjectFailure(failing, ZV_FAILURE);
        Update(tracking);
        EXPECT_TRUE(Right.isTracked);
        EXPECT_TRUE(Right.pointerPoseValid);
        EXPECT_EQ(Right.currentGesture, HandGesture::Grab);
    }
    // Each injected failure was used up by one call, so this update succeeds and finds no hand.
    Update(tracking);
    EXPECT_FALSE(Right.isTracked);
    EXPECT_FALSE(Right.pointerPoseValid);
    EXPECT_EQ(Right.currentGesture, HandGesture::None);
    // Losing the hand clears the flags and the gesture, but the joints stay where they were last
    // seen.
    ExpectNear(Right.GetJointPose(HandJointID::Palm).position, {0, 1, 0.3f});
}

TEST_F(NativeHandTrackingTest, EverySnapshotIsReleasedOnceRead) {
    NativeHandTracking tracking;
    ASSERT_TRUE(tracking.Start());
    // Two hands for each side, so the snapshot also holds hands that do not end up in a state.
    // Their handles have to be released all the same.
    Hands().SetHands({Hand(ZV_HAND_TYPE_RIGHT, true, {0, 1, 0.3f}), Hand(ZV_HAND_TYPE_LEFT, true, {0, 1, 0.3f}),
                      Hand(ZV_HAND_TYPE_RIGHT, true, {0, 1, 0.3f}), Hand(ZV_HAND_TYPE_LEFT, false, {0, 1, 0.3f})});
    for (int frame = 0; frame < 3; ++frame) Update(tracking);
    // A hand state that cannot be made is skipped, and the others are still read and released.
    Sim().InjectFailure("ZVHandStateCreate", ZV_INVALID_ARGUMENT);
    Update(tracking);
    EXPECT_TRUE(Left.isTracked);
    EXPECT_EQ(Hands().LiveSnapshotHandles(), 0u);
    // Three updates in the loop and the one with the failure make four snapshots.
    EXPECT_EQ(Sim().CountCalls("ZVHandTrackingDataDestroy"), 4u);
    // The failed create counts as a call but made no handle, hence one destroy fewer.
    EXPECT_EQ(Sim().CountCalls("ZVHandStateDestroy"), Sim().CountCalls("ZVHandStateCreate") - 1);
    EXPECT_EQ(Sim().CountCalls("ZVHandJointStateDestroy"), Sim().CountCalls("ZVHandJointStateCreate"));
    // Without this check the equality above would also hold if no joint had been read at all, as 0
    // equals 0.
    EXPECT_GT(Sim().CountCalls("ZVHandJointStateDestroy"), 0u);
}

TEST_F(NativeHandTrackingTest, StartReadsWhatTheModuleCanDoAndTheLifecycleFollowsTheModule) {
    NativeHandTracking tracking;
    ASSERT_NE(tracking.handTrackingHandle(), 0u);
    ASSERT_TRUE(tracking.Start());
    // The lowest 25 bits are set, one for each joint that the module reports, the wrist's two ends
    // included.
    EXPECT_EQ(tracking.availableHandJointTypeMask(), (1ull << 25) - 1);
    EXPECT_EQ(tracking.availableGestureTypeMask(), ZV_GESTURE_TYPE_MASK_OPEN_HAND | ZV_GESTURE_TYPE_MASK_GRAB | ZV_GESTURE_TYPE_MASK_POINT);
    EXPECT_EQ(tracking.supportedFunctionMask(), 7u);
    EXPECT_TRUE(tracking.Pause());
    Hands().SetHands({Hand(ZV_HAND_TYPE_RIGHT, true, {0, 1, 0.3f})});
    Update(tracking);  // a paused module reports nothing
    EXPECT_FALSE(Right.isTracked);
    EXPECT_TRUE(tracking.Resume());
    Update(tracking);
    EXPECT_TRUE(Right.isTracked);
    EXPECT_TRUE(tracking.Stop());
    EXPECT_TRUE(tracking.Destroy());
    // The second call does not throw: it answers false and logs the name of the result.
    EXPECT_FALSE(tracking.Destroy());
    EXPECT_EQ(Logs.Count(engine::LogType::Error, "[Error][NativeHandTracking] Destroy: InvalidArgument"), 1);

    // When the create fails, the object still exists but holds the handle 0, and its lifecycle
    // calls answer false.
    Sim().InjectFailure("ZVHandTrackingCreate", ZV_GLASSES_DISCONNECT);
    NativeHandTracking without;
    EXPECT_EQ(without.handTrackingHandle(), 0u);
    EXPECT_FALSE(without.Start());
    EXPECT_FALSE(without.Pause());
    EXPECT_FALSE(without.Stop());
    // The one start is that of the first object. The object without a handle did not call the
    // library.
    EXPECT_EQ(Sim().CountCalls("ZVHandTrackingStart"), 1u);
}

// Glasses that cannot track hands: their refusal is raised, not answered as false.
class NativeHandTrackingRefusalTest : public testing::DeviceFixture {};

TEST_F(NativeHandTrackingRefusalTest, AStartTheGlassesRefuseIsRaised) {
    ASSERT_TRUE(Glasses("Plover"));
    NativeHandTracking tracking;
    // Creating the tracking works even on these glasses, so the refusal comes from Start and not
    // from an empty handle.
    ASSERT_NE(tracking.handTrackingHandle(), 0u);
    EXPECT_THROW(tracking.Start(), DIRoraveError);
}

}  // namespace
}  // namespace dirudu
