// The hand-tracking module over scripted hands.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/tests/support/TempFolder.h"
#include "zvapi/SimHandTracking.h"
#include "zvapi/script/SimulatorScript.h"
#include "zvapi/tests/SimulatorTestSupport.h"

namespace zvsim {
namespace {

using HandTrackingTest = testing::SimulatorTest;

// One update's hands as (type, tracked, gesture, joint count, the palm's native pose) per hand.
struct SeenHand {
    // The tests expect tracked to be 0 or 1, so a -1 left here shows that the getter wrote
    // nothing.
    int32_t type = -2, tracked = -1, gesture = -2;
    uint32_t joints = 0;
    // Keeps its default pose when the hand lists no palm joint, as with an untracked hand that has
    // no joints at all.
    engine::Pose palm;
};

// Reads the module's latest update from data to hands to joints, and destroys each handle it
// makes, so callers can expect no live snapshot handles afterwards. The module must have been
// updated once, or creating the data fails. The checks are EXPECT because gtest's ASSERT cannot be
// used in a function that returns a value.
std::vector<SeenHand> Snapshot(uint64_t module) {
    std::vector<SeenHand> hands;
    uint64_t data = 0;
    EXPECT_EQ(ZVHandTrackingDataCreate(module, &data), ZV_SUCCESS);
    uint32_t count = 0;
    EXPECT_EQ(ZVHandTrackingDataGetHandsCount(data, &count), ZV_SUCCESS);
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t state = 0;
        EXPECT_EQ(ZVHandStateCreate(data, i, &state), ZV_SUCCESS);
        SeenHand hand;
        ZVHandStateGetHandType(state, &hand.type);
        ZVHandStateIsTracked(state, &hand.tracked);
        ZVHandStateGetGestureType(state, &hand.gesture);
        ZVHandStateGetHandJointCount(state, &hand.joints);
        for (uint32_t j = 0; j < hand.joints; ++j) {
            uint64_t joint = 0;
            EXPECT_EQ(ZVHandJointStateCreate(state, j, &joint), ZV_SUCCESS);
            int32_t type = -2;
            ZVMat4f pose = IdentityMatrix();
            ZVHandJointGetHandJointType(joint, &type);
            ZVHandJointGetHandJointPose(joint, &pose);
            // Joints are found by type, not by index, so the palm may stand anywhere in the list.
            // The native matrix is turned into an engine pose for comparison.
            if (type == ZV_HAND_JOINT_TYPE_PALM_CENTER) hand.palm = FromNativeMatrix(pose);
            EXPECT_EQ(ZVHandJointStateDestroy(joint), ZV_SUCCESS);
        }
        EXPECT_EQ(ZVHandStateDestroy(state), ZV_SUCCESS);
        hands.push_back(hand);
    }
    EXPECT_EQ(ZVHandTrackingDataDestroy(data), ZV_SUCCESS);
    return hands;
}

TEST_F(HandTrackingTest, TheModuleReportsTheScriptedHandsOnceStarted) {
    uint64_t module = 0;
    ASSERT_EQ(ZVHandTrackingCreate(&module), ZV_SUCCESS);
    // Updating is refused until the module is started, and the refused call leaves nothing to
    // read, as the next check shows.
    EXPECT_EQ(ZVHandTrackingUpdate(module), ZV_TRACKING_NOT_RUNNING);
    uint64_t data = 0;
    EXPECT_EQ(ZVHandTrackingDataCreate(module, &data), ZV_FAILURE);  // nothing seen yet
    ASSERT_EQ(ZVHandTrackingStart(module), ZV_SUCCESS);

    // Declared before the script, so it is destroyed after it and the folder outlasts the script
    // that was given a path inside it.
    engine::testing::TempFolder folder;
    SimulatorScript script(folder.path / "run.jsonl", sim(), nullptr);
    // Held before the head, which stands 1.6 m up, turned a quarter to the right.
    sim().SetLivePose(engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(0, 90, 0)));
    // No slot is named in this line or the next. The right hand turns up at index 0 and the left
    // at index 1, while the third line asks for slot 2 itself.
    ASSERT_TRUE(script.Apply(R"({"glasses":"hand","hand":"right","set":"Grab"})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"hand","hand":"left","tracked":false})"));
    ASSERT_TRUE(script.Apply(R"({"glasses":"hand","hand":"left","slot":2,"gesture":"victory","joints":[{"type":21,"position":[1,2,3]}]})"));
    // An unknown set and a slot out of range are refused. Neither adds a hand, as the count of
    // three below confirms.
    EXPECT_FALSE(script.Apply(R"({"glasses":"hand","set":"Wave"})"));
    EXPECT_FALSE(script.Apply(R"({"glasses":"hand","slot":9})"));
    // Scripted changes reach a snapshot through an update, so this must come between the script
    // lines and the reading.
    ASSERT_EQ(ZVHandTrackingUpdate(module), ZV_SUCCESS);
    std::vector<SeenHand> hands = Snapshot(module);
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[0].type, ZV_HAND_TYPE_RIGHT);
    EXPECT_EQ(hands[0].tracked, 1);
    EXPECT_EQ(hands[0].gesture, ZV_GESTURE_TYPE_GRAB);
    EXPECT_EQ(hands[0].joints, 25u);
    // The recorded palm (0.1145, -0.11, 0.4294) before a head turned right: x and z swap places.
    EXPECT_NEAR(hands[0].palm.position.x, 0.4294f, 1e-4f);
    // The turn is about the vertical axis and leaves the height alone: 1.6 - 0.11 = 1.49.
    EXPECT_NEAR(hands[0].palm.position.y, 1.6f - 0.11f, 1e-4f);
    // The quarter turn takes (x, y, z) to (z, y, -x), so the palm's x of 0.1145 ends up as a z of
    // -0.1145.
    EXPECT_NEAR(hands[0].palm.position.z, -0.1145f, 1e-4f);
    // An untracked hand still takes its place in the list, but without joints.
    EXPECT_EQ(hands[1].tracked, 0);
    EXPECT_EQ(hands[1].joints, 0u);
    EXPECT_EQ(hands[2].gesture, ZV_GESTURE_TYPE_VICTORY);
    // Joints given in the script are not placed before the head: the position comes back as
    // written although the head is raised and turned. It lands in the palm field, so type 21 is
    // the palm centre.
    EXPECT_EQ(hands[2].palm.position, engine::Vector3(1, 2, 3));

    ASSERT_TRUE(script.Apply(R"({"glasses":"no_hands"})"));
    ASSERT_EQ(ZVHandTrackingUpdate(module), ZV_SUCCESS);
    EXPECT_TRUE(Snapshot(module).empty());
    // Covers the failed create at the top as well: it left no handle behind.
    EXPECT_EQ(sim().handTracking().LiveSnapshotHandles(), 0u);
}

TEST_F(HandTrackingTest, SnapshotsLiveUntilTheirOwnDestroyAndHandlesAreKnownByKind) {
    uint64_t module = 0;
    ASSERT_EQ(ZVHandTrackingCreate(&module), ZV_SUCCESS);
    ASSERT_EQ(ZVHandTrackingStart(module), ZV_SUCCESS);
    SimulatedHand hand;
    // A single joint is enough, and it makes index 0 the one valid index for both the hand and its
    // joint.
    hand.joints = {{ZV_HAND_JOINT_TYPE_INDEX_4, engine::Pose::identity}};
    sim().handTracking().SetHands({hand});
    ASSERT_EQ(ZVHandTrackingUpdate(module), ZV_SUCCESS);
    uint64_t data = 0, state = 0, joint = 0;
    ASSERT_EQ(ZVHandTrackingDataCreate(module, &data), ZV_SUCCESS);
    ASSERT_EQ(ZVHandStateCreate(data, 0, &state), ZV_SUCCESS);
    // There is one hand, so index 1 is just past the end. The joint variable only serves as a
    // place for the result here.
    EXPECT_EQ(ZVHandStateCreate(data, 1, &joint), ZV_INVALID_ARGUMENT);
    ASSERT_EQ(ZVHandTrackingDataDestroy(data), ZV_SUCCESS);
    // The hand outlives its data, and the joint its hand.
    ASSERT_EQ(ZVHandJointStateCreate(state, 0, &joint), ZV_SUCCESS);
    ASSERT_EQ(ZVHandStateDestroy(state), ZV_SUCCESS);
    int32_t type = -2;
    EXPECT_EQ(ZVHandJointGetHandJointType(joint, &type), ZV_SUCCESS);
    EXPECT_EQ(type, ZV_HAND_JOINT_TYPE_INDEX_4);
    // The data and the hand are destroyed, so the joint is the one handle left.
    EXPECT_EQ(sim().handTracking().LiveSnapshotHandles(), 1u);
    // A handle of one kind is no handle of another, and a destroyed one is gone.
    EXPECT_EQ(ZVHandStateGetHandType(joint, &type), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVHandJointGetHandJointType(module, &type), ZV_INVALID_ARGUMENT);
    // A second destroy is refused, not ignored.
    EXPECT_EQ(ZVHandStateDestroy(state), ZV_INVALID_ARGUMENT);
    uint64_t controller = 0;
    ASSERT_EQ(ZVControllerCreate(&controller), ZV_SUCCESS);
    // A module handle of another kind is refused too, although it is live.
    EXPECT_EQ(ZVHandTrackingStart(controller), ZV_INVALID_ARGUMENT);
    // Fresh glasses forget every snapshot and module.
    ASSERT_TRUE(Reset("Kestrel"));
    // The joint was never destroyed by the test, so the reset itself must have dropped it.
    EXPECT_EQ(sim().handTracking().LiveSnapshotHandles(), 0u);
    EXPECT_EQ(ZVHandJointGetHandJointType(joint, &type), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVHandTrackingUpdate(module), ZV_INVALID_ARGUMENT);
}

TEST_F(HandTrackingTest, GlassesWithoutHandTrackingRefuseToStart) {
    ASSERT_TRUE(Reset("Plover"));
    uint64_t module = 0;
    ASSERT_EQ(ZVHandTrackingCreate(&module), ZV_SUCCESS);
    // A model without the feature still lets the module be created; the refusal comes at the
    // start. With no glasses attached, as below, even the create fails.
    EXPECT_EQ(ZVHandTrackingStart(module), ZV_UNSUPPORTED);
    ASSERT_TRUE(Reset("Kestrel", false));
    EXPECT_EQ(ZVHandTrackingCreate(&module), ZV_GLASSES_DISCONNECT);
}

// One thread replaces the hands without pause while this one updates and reads them. Each snapshot
// must hold whole hands from some SetHands call, and no handle may be left over at the end.
TEST_F(HandTrackingTest, TheScriptMayChangeTheHandsWhileTheModuleReadsThem) {
    uint64_t module = 0;
    ASSERT_EQ(ZVHandTrackingCreate(&module), ZV_SUCCESS);
    ASSERT_EQ(ZVHandTrackingStart(module), ZV_SUCCESS);
    // Atomic because one thread writes it while the other reads it.
    std::atomic<bool> done{false};
    std::thread script([&] {
        for (int i = 0; !done; ++i) {
            SimulatedHand hand;
            // Alternates between two gestures, so a reader can meet either one but nothing else.
            hand.gesture = i % 2 ? ZV_GESTURE_TYPE_GRAB : ZV_GESTURE_TYPE_POINT;
            hand.joints = {{ZV_HAND_JOINT_TYPE_PALM_CENTER, engine::Pose({0, 0, static_cast<float>(i % 7)}, engine::Quaternion::identity)}};
            sim().handTracking().SetHands({hand, hand});
        }
    });
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_EQ(ZVHandTrackingUpdate(module), ZV_SUCCESS);
        // The list may be empty in early frames, before the other thread has set any hands, and
        // the loop then checks nothing.
        for (const SeenHand& hand : Snapshot(module)) EXPECT_TRUE(hand.gesture == ZV_GESTURE_TYPE_GRAB || hand.gesture == ZV_GESTURE_TYPE_POINT);
    }
    // Must come before the join, as the other thread loops until it sees this.
    done = true;
    script.join();
    EXPECT_EQ(sim().handTracking().LiveSnapshotHandles(), 0u);
}

}  // namespace
}  // namespace zvsim
