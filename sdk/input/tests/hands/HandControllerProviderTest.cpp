/*
 * Runs the scripted hands through the controller interface and checks that they look like two
 * connected controllers whose trigger is a pinch. A test sets joints on the scripted service,
 * frames carry them into the hand states, and the provider turns those into controller states once
 * per frame. Index 0 is the right hand and index 1 the left. Pinching alone does not hold the
 * trigger: the hand must also be able to point.
 */
#include "sdk/input/hands/ZVHandControllerProvider.h"

#include <gtest/gtest.h>

#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

// Hands as the input's controllers: the scripted right hand pinches before the head.
class HandControllerProviderTest : public testing::HandsFixture {
protected:
    void SetUp() override {
        HandsFixture::SetUp();
        Input = MakeInput();
        // The input gets a frame to start before it is asked to change its source.
        Frames(1);
        ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Hands));
    }
    static bool TriggerHeld() { return ZVInput::GetButton(ControllerHandEnum::Right, ControllerButton::TRIGGER); }
    // Frames until the trigger is held as asked; false when it never is.
    bool FramesUntilTrigger(bool held) {
        // A pinch may take more than one frame to reach the trigger. The loop stops in the very
        // frame of the change, so callers can still see GetButtonDown or GetButtonUp, which a
        // further frame would clear.
        for (int i = 0; i < 5; ++i) {
            Frames(1);
            if (TriggerHeld() == held) return true;
        }
        return false;
    }

    // Kept for the calls that need the instance, such as GetVersion; the rest go through static
    // methods.
    engine::Ref<ZVInput> Input;
};

TEST_F(HandControllerProviderTest, EachHandIsAConnectedHandControllerAtItsPointer) {
    // The last argument is the gap between the thumb and index tips; 0.1 leaves the hand open.
    Pose(Service->Right, {0.1f, -0.1f, 0.4f}, engine::Quaternion::identity, 0.1f);
    Frames(3);
    // Both hands count, even the left one, which has no pose here.
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 2);
    EXPECT_EQ(Input->GetVersion(0), "0.0.0");
    const HandState& right = *ZVInput::Hands().GetHandState(HandEnum::RightHand);
    const ControllerState& state = ZVInput::States()[0];
    EXPECT_EQ(state.controllerType, ControllerType::CONTROLLER_TYPE_HAND);
    EXPECT_EQ(state.connectionState, ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);
    EXPECT_TRUE(state.IsFeatureAvailable(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION));
    EXPECT_FALSE(state.IsFeatureAvailable(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_GYRO));
    EXPECT_EQ(ZVInput::GetPosition(ControllerHandEnum::Right), right.pointerPose.position);
    EXPECT_TRUE(ZVInput::GetRotation(ControllerHandEnum::Right) == right.pointerPose.rotation);
    // A hand is available while it can point; the unseen left one is connected but not available.
    EXPECT_TRUE(ZVInput::CheckControllerAvailable(ControllerHandEnum::Right));
    EXPECT_FALSE(ZVInput::CheckControllerAvailable(ControllerHandEnum::Left));
    EXPECT_EQ(ZVInput::States()[1].connectionState, ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);
    EXPECT_EQ(ZVInput::States()[1].buttonsState, NoButton);
}

// Listeners and polling are checked together: one pinch gives one down however long it lasts, and
// one up when it ends.
TEST_F(HandControllerProviderTest, APinchIsTheTriggerAndTurningThePalmAwayReleasesIt) {
    int downs = 0, ups = 0;
    // Held in named variables because the same action objects are needed again to remove the
    // listeners. They capture the local counters by reference, so they must be gone before the
    // test returns.
    const ControllerState::ButtonAction onDown([&] { ++downs; }), onUp([&] { ++ups; });
    ZVInput::AddDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, onDown);
    ZVInput::AddUpListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, onUp);
    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.1f);
    Frames(2);
    EXPECT_FALSE(TriggerHeld());

    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.01f);
    ASSERT_TRUE(FramesUntilTrigger(true));
    EXPECT_TRUE(ZVInput::GetButtonDown(ControllerHandEnum::Right, ControllerButton::TRIGGER));
    EXPECT_FALSE(ZVInput::GetButton(ControllerHandEnum::Right, ControllerButton::APP));
    Frames(2);
    EXPECT_TRUE(TriggerHeld());
    // Still one after two more held frames, so the listener fires on the change and not on every
    // frame.
    EXPECT_EQ(downs, 1);

    // Still pinching, the palm turns away from the head.
    Service->Right.jointsPoseDict[HandJointID::Palm].rotation = engine::Quaternion::Euler(0, 120, 0);
    ASSERT_TRUE(FramesUntilTrigger(false));
    EXPECT_TRUE(ZVInput::GetButtonUp(ControllerHandEnum::Right, ControllerButton::TRIGGER));
    // The pinch goes on while the trigger is up, which shows that the release came from the lost
    // pointer and not from the fingers.
    EXPECT_TRUE(ZVInput::Hands().GetHandState(HandEnum::RightHand)->isPinching);
    EXPECT_EQ(ups, 1);
    ZVInput::RemoveDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, onDown);
    ZVInput::RemoveUpListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, onUp);
}

// Callers may run Update more than once in a frame. If the second run were processed, the down
// just seen would turn into a held or released button before others had read it.
TEST_F(HandControllerProviderTest, ASecondUpdateInTheSameFrameChangesNothing) {
    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.01f);
    ASSERT_TRUE(FramesUntilTrigger(true));
    ASSERT_TRUE(ZVInput::GetButtonDown(ControllerHandEnum::Right, ControllerButton::TRIGGER));
    // The hand lets go and moves, but the frame was processed: its down stays visible.
    HandState& right = *ZVInput::Hands().GetHandState(HandEnum::RightHand);
    // Written straight into the shared hand state, past the service, so that a provider reading it
    // again would show a release and a jump to (5, 5, 5).
    right.isPinching = false;
    right.pointerPose.position = {5, 5, 5};
    ZVInput::ControllerProvider()->Update();
    EXPECT_TRUE(ZVInput::GetButtonDown(ControllerHandEnum::Right, ControllerButton::TRIGGER));
    EXPECT_TRUE(TriggerHeld());
    EXPECT_NE(ZVInput::GetPosition(ControllerHandEnum::Right), engine::Vector3(5, 5, 5));
}

// The pinch is held while the source changes, so a button left pressed would show up here. No
// frame runs afterwards: the reset is part of SetInputSource itself.
TEST_F(HandControllerProviderTest, StoppingHandTrackingResetsTheHandControllers) {
    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.01f);
    ASSERT_TRUE(FramesUntilTrigger(true));
    ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Controller));
    EXPECT_EQ(ZVInput::States()[0].buttonsState, NoButton);
    EXPECT_EQ(ZVInput::States()[1].controllerType, ControllerType::CONTROLLER_TYPE_UNKNOWN);
    // The cast gives null once another provider has taken the place of the one for hands.
    EXPECT_FALSE(dynamic_cast<ZVHandControllerProvider*>(ZVInput::ControllerProvider().get()));
}

}  // namespace
}  // namespace dirudu
