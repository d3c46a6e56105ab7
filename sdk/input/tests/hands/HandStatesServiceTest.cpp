/*
 * Drives ZVHandStatesService directly against simulated native hand tracking. One test walks it
 * through run, pause, resume, stop and destroy while counting native creations; the other feeds it
 * one simulated hand. Call order matters in both: there is no module before the first run, and
 * states are filled only after it.
 */
#include "sdk/input/hands/ZVHandStatesService.h"

#include <gtest/gtest.h>

#include "sdk/core/hands/NativeHandTracking.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "zvapi/SimHandTracking.h"

namespace dirudu {
namespace {

using HandStatesServiceTest = testing::InputFixture;

TEST_F(HandStatesServiceTest, TheGlassesServiceMakesItsModuleOnTheFirstRunAndAgainAfterADestroy) {
    ZVHandStatesService service;
    EXPECT_FALSE(service.StopService());
    EXPECT_EQ(service.nativeHandTracking(), nullptr);
    ASSERT_TRUE(service.RunService());
    EXPECT_TRUE(service.IsRunning());
    // Kept as a plain number, so it can still be compared once DestroyService has dropped the
    // module it came from.
    const std::uint64_t first = service.nativeHandTracking()->handTrackingHandle();

    service.PauseService();
    EXPECT_FALSE(service.IsRunning());
    service.ResumeService();
    EXPECT_TRUE(service.IsRunning());
    EXPECT_TRUE(service.StopService());
    EXPECT_FALSE(service.IsRunning());

    service.DestroyService();
    EXPECT_EQ(service.nativeHandTracking(), nullptr);
    service.PauseService();  // nothing to pause
    ASSERT_TRUE(service.RunService());
    EXPECT_NE(service.nativeHandTracking()->handTrackingHandle(), first);
    // One creation for each RunService that found no module; pausing, resuming and stopping in
    // between added none.
    EXPECT_EQ(sim().CountCalls("ZVHandTrackingCreate"), 2u);
}

TEST_F(HandStatesServiceTest, TheGlassesServiceFillsTheStatesOnlyOnceRunAndReleasesEverySnapshot) {
    ZVHandStatesService service;
    HandStates states{HandState(HandEnum::RightHand), HandState(HandEnum::LeftHand)};
    zvsim::SimulatedHand hand;
    hand.joints = {{ZV_HAND_JOINT_TYPE_PALM_CENTER, engine::Pose::identity}};
    sim().handTracking().SetHands({hand});
    // The simulated hand is already there, so only the missing run keeps this update from marking
    // it as tracked.
    service.UpdateStates(states);
    EXPECT_FALSE(states[0].isTracked);
    ASSERT_TRUE(service.RunService());
    service.UpdateStates(states);
    EXPECT_TRUE(states[0].isTracked);
    EXPECT_EQ(states[0].currentGesture, HandGesture::OpenHand);
    EXPECT_EQ(sim().handTracking().LiveSnapshotHandles(), 0u);
}

}  // namespace
}  // namespace dirudu
