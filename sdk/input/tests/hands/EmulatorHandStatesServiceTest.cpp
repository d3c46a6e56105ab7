/*
 * Feeds queued keys, mouse buttons, motion and scrolling to the hand emulator and reads the right
 * hand's state back through ZVInput. Input is queued first and takes effect in the next frame, so
 * each step is a queue call followed by Frames. Left shift makes the hand appear, the buttons pick
 * its gesture, motion turns it and scrolling slides it. The turn and the slide build up while
 * shift is held and start from zero at the next press.
 */
#include "sdk/input/hands/ZVEmulatorHandStatesService.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

// The emulated right hand, driven by queued keys and mouse input, before a head at the origin.
class EmulatorHandStatesServiceTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Head = MakeHead();
        auto service = std::make_unique<ZVEmulatorHandStatesService>();
        // The raw pointer is taken before ownership moves to the hands manager; it does not own
        // the service and is good only while the manager keeps it.
        Emulator = service.get();
        ZVInput::Hands().Init(std::move(service));
        MakeInput();
        Frames(1);
        ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Hands));
    }
    static void Shift(bool down) { engine::Input::QueueKey(engine::KeyCode::LeftShift, down); }
    // Queues a state for all three buttons, so a button missing from the list is released and
    // nothing carries over from an earlier call.
    static void Buttons(std::initializer_list<int> held) {
        for (int button = 0; button < 3; ++button)
            engine::Input::QueueMouseButton(button, std::find(held.begin(), held.end(), button) != held.end());
    }
    static const HandState& Right() { return *ZVInput::Hands().GetHandState(HandEnum::RightHand); }

    engine::Ref<engine::Transform> Head;
    ZVEmulatorHandStatesService* Emulator = nullptr;
};

// Button 0 wins over 1, and 1 over 2, whatever else is held: {0, 2} gives Grab and {1, 2} gives
// Point. Button 2 alone gives None, and no button gives an open hand.
TEST_F(EmulatorHandStatesServiceTest, WithShiftTheFirstHeldButtonChoosesTheHand) {
    Frames(1);
    EXPECT_FALSE(Right().isTracked);
    Shift(true);
    struct Case {
        std::initializer_list<int> buttons;
        HandGesture gesture;
    };
    const Case cases[] = {{{}, HandGesture::OpenHand},       {{2}, HandGesture::None}, {{1, 2}, HandGesture::Point},
                          {{0, 1, 2}, HandGesture::Grab},    {{0, 2}, HandGesture::Grab}, {{1}, HandGesture::Point}};
    for (const Case& c : cases) {
        Buttons(c.buttons);
        Frames(1);
        EXPECT_TRUE(Right().isTracked);
        EXPECT_EQ(Right().currentGesture, c.gesture) << c.buttons.size();
    }
    // The left hand is never seen.
    EXPECT_FALSE(ZVInput::Hands().GetHandState(HandEnum::LeftHand)->isTracked);
}

// The head is at the origin without a turn, so positions relative to it equal world positions and
// can be compared directly.
TEST_F(EmulatorHandStatesServiceTest, TheRecordedHandsPointExceptTheSystemGesture) {
    Shift(true);
    Frames(1);
    // Held where it was recorded relative to the head.
    EXPECT_NEAR(engine::Vector3::Distance(Right().GetJointPose(HandJointID::Palm).position, {0.1145f, -0.11f, 0.4294f}), 0, 1e-4f);
    EXPECT_TRUE(Right().pointerPoseValid);
    EXPECT_FALSE(Right().isPinching);
    Buttons({0});
    Frames(1);
    EXPECT_TRUE(Right().pointerPoseValid);
    EXPECT_EQ(Right().pinchStrength, 1.0f);
    Buttons({1});
    Frames(1);
    EXPECT_TRUE(Right().pointerPoseValid);
    EXPECT_FALSE(Right().isPinching);
    Buttons({2});
    Frames(1);
    EXPECT_FALSE(Right().pointerPoseValid);
    // The system gesture is recognised from the joints of the recorded pose, since the gesture
    // value itself is None here.
    EXPECT_TRUE(ZVInput::Hands().IsPerformingSystemGesture(HandEnum::RightHand));
}

// The turn and the forward offset must be nonzero before the release, or the zeros after the
// second press would prove nothing.
TEST_F(EmulatorHandStatesServiceTest, ReleasingShiftLosesTheHandAndTheNextPressStartsAgain) {
    // Turned a little by the head, so the default place is the head's.
    Head->SetPositionAndRotation({0, 1.5f, 0}, engine::Quaternion::Euler(0, 20, 0));
    Shift(true);
    Frames(1);
    engine::Input::QueueMouseMotion(40, -30);
    engine::Input::QueueScroll(3);
    Frames(1);
    EXPECT_NE(Emulator->movedAngles().x, 0);
    EXPECT_NE(Emulator->movedAngles().y, 0);
    EXPECT_GT(Emulator->currentForwardOffset(), 0);
    // Copied before the release, because the state is read by reference and changes with the
    // frames.
    const engine::Pose palm = Right().GetJointPose(HandJointID::Palm);

    Shift(false);
    Frames(1);
    EXPECT_FALSE(Right().isTracked);
    EXPECT_EQ(Right().currentGesture, HandGesture::None);
    // Losing the hand clears tracking and the gesture but keeps the last joint poses, so readers
    // must check isTracked before using them.
    EXPECT_EQ(Right().GetJointPose(HandJointID::Palm).position, palm.position);

    Shift(true);
    Frames(1);
    EXPECT_EQ(Emulator->movedAngles().x, 0);
    EXPECT_EQ(Emulator->currentForwardOffset(), 0);
    // The new start is worked out from the head's pose now, not from where the hand was lost.
    EXPECT_NEAR(engine::Vector3::Distance(Emulator->handRootPose().position,
                                          Head->TransformPoint(ZVEmulatorHandStatesService::HAND_ROOT_DEFAULT_LOCAL_POSITION)),
                0, 1e-5f);
    EXPECT_TRUE(Emulator->handRootPose().rotation == Head->rotation());
}

// Two offsets are involved: the target jumps and is clamped to the range from -0.15 to 0.3, and
// the current one eases towards it over several frames.
TEST_F(EmulatorHandStatesServiceTest, ScrollingMovesTheHandOutAndBackWithinItsReachSmoothly) {
    Shift(true);
    Frames(1);
    engine::Input::QueueScroll(10);
    Frames(1);
    // One scroll of 10 is enough to reach the upper limit of the target, while the hand itself is
    // still on its way.
    EXPECT_FLOAT_EQ(Emulator->targetForwardOffset(), 0.3f);
    EXPECT_GT(Emulator->currentForwardOffset(), 0);
    EXPECT_LT(Emulator->currentForwardOffset(), 0.3f);
    // Scrolling on against the limit must not push the target further; the frames also give the
    // current offset time to settle.
    for (int i = 0; i < 60; ++i) {
        engine::Input::QueueScroll(10);
        Frames(1);
    }
    EXPECT_NEAR(Emulator->currentForwardOffset(), 0.3f, 1e-3f);
    for (int i = 0; i < 60; ++i) {
        engine::Input::QueueScroll(-10);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Emulator->targetForwardOffset(), -0.15f);
    EXPECT_NEAR(Emulator->currentForwardOffset(), -0.15f, 1e-3f);
}

// Thirty frames of 200 units on each axis go far past the limit, so both angles must rest at
// exactly 90.
TEST_F(EmulatorHandStatesServiceTest, TheMouseTurnsTheHandNoFurtherThanAQuarterTurn) {
    Shift(true);
    Frames(1);
    for (int i = 0; i < 30; ++i) {
        engine::Input::QueueMouseMotion(200, 200);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Emulator->movedAngles().x, 90);
    // The mouse moving down (y up in the axis) raises the pitch angle.
    EXPECT_FLOAT_EQ(Emulator->movedAngles().y, 90);
}

}  // namespace
}  // namespace dirudu
