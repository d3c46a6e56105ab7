/*
 * Tests the hands manager behind ZVInput::Hands(): starting and stopping tracking, the pointer
 * pose and pinch worked out from the joints, the registry of ZVHand components, and the system
 * gesture. Starting swaps the active controller provider for the hand one, and stopping puts the
 * former one back. In between, each frame refreshes the hand states from the fake service, so a
 * test poses the service's hands, runs a frame and reads the manager's state. The registry test
 * needs neither an input nor a start.
 */
#include "sdk/input/hands/HandsManager.h"

#include <gtest/gtest.h>

#include "sdk/core/hands/HandJointsArrayData.h"
#include "sdk/input/hands/ZVHand.h"
#include "sdk/input/hands/ZVHandControllerProvider.h"
#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

using engine::LogType;

class HandsManagerTest : public testing::HandsFixture {
protected:
    static HandsManager& Hands() { return ZVInput::Hands(); }
    // The cast gives null both for another kind of provider and for no provider at all, so false
    // covers the two cases.
    static bool HandProviderActive() {
        return dynamic_cast<ZVHandControllerProvider*>(ZVInput::ControllerProvider().get()) != nullptr;
    }
    // The hand is chosen while the object is inactive, because activating it is what registers the
    // component with the manager under that hand.
    engine::Ref<ZVHand> MakeHand(HandEnum hand) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Hand");
        object->SetActive(false);
        engine::Ref<ZVHand> component = object->AddComponent<ZVHand>();
        component->m_HandEnum = hand;
        object->SetActive(true);
        return component;
    }
};

TEST_F(HandsManagerTest, StartingTwiceSwitchesOnceAndStoppingBeforeStartingSwitchesNothing) {
    MakeInput();
    Frames(2);
    const std::shared_ptr<ControllerProviderBase> native = ZVInput::ControllerProvider();
    int started = 0, stopped = 0;
    // The handlers are named so that the same ones can be removed at the end. They capture local
    // counters by reference and must not stay subscribed after the test returns.
    const ZVEvent<>::Handler onStarted([&] { ++started; }), onStopped([&] { ++stopped; });
    Hands().OnHandTrackingStarted += onStarted;
    Hands().OnHandTrackingStopped += onStopped;

    Logs->Clear();
    // Stopping without a start still returns true and logs a success, which is the one stop
    // message counted below; it neither swaps the provider nor raises the event.
    EXPECT_TRUE(Hands().StopHandTracking());
    EXPECT_EQ(ZVInput::ControllerProvider(), native);
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(Hands().StartHandTracking());
    const std::shared_ptr<ControllerProviderBase> hands = ZVInput::ControllerProvider();
    EXPECT_TRUE(HandProviderActive());
    // The second start also reports success, hence two log lines, but it keeps the same provider
    // object and raises no second event.
    EXPECT_TRUE(Hands().StartHandTracking());
    EXPECT_EQ(ZVInput::ControllerProvider(), hands);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][HandsManager] Hand Tracking Start: Success"), 2);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][HandsManager] Hand Tracking Stop: Success"), 1);

    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.0f);
    Frames(1);
    ASSERT_TRUE(Hands().GetHandState(HandEnum::RightHand)->isTracked);
    EXPECT_TRUE(Hands().StopHandTracking());
    EXPECT_EQ(ZVInput::ControllerProvider(), native);
    EXPECT_EQ(stopped, 1);
    // The states are reset and no longer refreshed.
    EXPECT_FALSE(Hands().GetHandState(HandEnum::RightHand)->isTracked);
    // The service counts its updates; two more frames must not raise the count once tracking has
    // stopped.
    const int updates = Service->Updates;
    Frames(2);
    EXPECT_EQ(Service->Updates, updates);
    EXPECT_EQ(Hands().GetHandState(HandEnum::None), nullptr);
    Hands().OnHandTrackingStarted -= onStarted;
    Hands().OnHandTrackingStopped -= onStopped;
}

TEST_F(HandsManagerTest, AFailedStartLeavesTheControllerAndTheSourceFallsBack) {
    // Set before the input is made, because the input tries its configured source, hands, during
    // its first frames. The failed start then leads to the controller as the source.
    Service->StartSucceeds = false;
    MakeInput([](ZVInput& input) { input.m_InputSourceType = InputSourceEnum::Hands; });
    Frames(2);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][HandsManager] Hand Tracking Start: Failed"), 1);
    EXPECT_EQ(Logs->Count(LogType::Log,
                          "[Info][ZVInput] Set Input Source To Hands Failed. Now Set Input Source To Fallback: Controller"),
              1);
    EXPECT_EQ(ZVInput::CurrentInputSourceType(), InputSourceEnum::Controller);
    EXPECT_FALSE(HandProviderActive());
}

TEST_F(HandsManagerTest, APalmTurnedAwayLosesThePointerAndKeepsItsLastPose) {
    MakeInput();
    Frames(1);
    ASSERT_TRUE(Hands().StartHandTracking());
    Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, 0.1f);
    Frames(1);
    // The reference is taken once and read after later frames, so the manager must update this
    // state in place and not replace it.
    HandState& right = *Hands().GetHandState(HandEnum::RightHand);
    ASSERT_TRUE(right.pointerPoseValid);
    const engine::Pose valid = right.pointerPose;

    // The limit lies somewhere between the sampled 60 and 75 degrees; the 70 below merely
    // separates them. At 75 and 180 degrees the position is still the one from the unturned palm,
    // which also means that the 60 degree frame, though valid, did not move it.
    for (float yaw : {60.0f, 75.0f, 180.0f}) {
        Service->Right.jointsPoseDict[HandJointID::Palm].rotation = engine::Quaternion::Euler(0, yaw, 0);
        Frames(1);
        EXPECT_EQ(right.pointerPoseValid, yaw < 70) << yaw;
        if (yaw >= 70) {
            EXPECT_EQ(right.pointerPose.position, valid.position) << yaw;
        }
    }
    Service->Right.isTracked = false;
    Frames(1);
    EXPECT_FALSE(right.pointerPoseValid);
}

TEST_F(HandsManagerTest, TheRayOfACentredRightPalmStartsBesideItAndComesFromTheShoulder) {
    MakeInput();
    Frames(1);
    ASSERT_TRUE(Hands().StartHandTracking());
    const engine::Vector3 palm(0, 0, 0.4f);
    Pose(Service->Right, palm, engine::Quaternion::identity, 0.1f);
    // Both palms are in the same spot, so any difference between the two rays comes from the side
    // of the hand alone.
    Pose(Service->Left, palm, engine::Quaternion::identity, 0.1f);
    Frames(1);
    // The shoulder: 14 cm to the hand's side of the head and 16 cm below it.
    for (const auto& [hand, side] : {std::pair{HandEnum::RightHand, 1.0f}, std::pair{HandEnum::LeftHand, -1.0f}}) {
        const HandState& state = *Hands().GetHandState(hand);
        ASSERT_TRUE(state.pointerPoseValid);
        // For the right hand the shoulder is (0.14, -0.16, 0), with the head at the origin. The
        // way to the palm is (-0.14, 0.16, 0.4), about 0.453 long, so the direction is about
        // (-0.309, 0.353, 0.883). The ray then starts near (-0.049, 0.031, 0.453). The left hand
        // mirrors the x values.
        const engine::Vector3 shoulder(0.14f * side, -0.16f, 0);
        const engine::Vector3 direction = engine::Vector3::Normalize(palm - shoulder);
        const engine::Vector3 forward = state.pointerPose.rotation * engine::Vector3::forward;
        EXPECT_NEAR(engine::Vector3::Angle(forward, direction), 0, 0.01f) << ToString(hand);
        // Up 1 cm, 6 cm along the ray and 3 cm towards the middle.
        const engine::Vector3 origin = palm + engine::Vector3(-0.03f * side, 0.01f, 0) + direction * 0.06f;
        EXPECT_NEAR(engine::Vector3::Distance(state.pointerPose.position, origin), 0, 1e-5f) << ToString(hand);
        // Its up is square to the ray and to the head's left of the palm.
        const engine::Vector3 up = engine::Vector3::Normalize(engine::Vector3::Cross(engine::Vector3::left, direction));
        EXPECT_NEAR(engine::Vector3::Angle(state.pointerPose.rotation * engine::Vector3::up, up), 0, 0.01f);
    }
}

TEST_F(HandsManagerTest, APinchIsAnyStrengthAboveNothing) {
    MakeInput();
    Frames(1);
    ASSERT_TRUE(Hands().StartHandTracking());
    // The gap is the last argument of Pose. At 0.04 the strength has just reached zero and there
    // is no pinch; at 0.0399 it is barely positive and counts. The last gap shows that a pinch can
    // begin again after having ended.
    for (const auto& [gap, pinching] : {std::pair{0.0399f, true}, std::pair{0.04f, false}, std::pair{0.02f, true}}) {
        Pose(Service->Right, {0, 0, 0.4f}, engine::Quaternion::identity, gap);
        Frames(1);
        EXPECT_EQ(Hands().GetHandState(HandEnum::RightHand)->isPinching, pinching) << gap;
    }
}

TEST_F(HandsManagerTest, AReplacedHandThatIsDestroyedLeavesItsSuccessorRegistered) {
    engine::Ref<ZVHand> first = MakeHand(HandEnum::RightHand);
    EXPECT_EQ(Hands().GetHand(HandEnum::RightHand), first);
    engine::Ref<ZVHand> second = MakeHand(HandEnum::RightHand);
    EXPECT_EQ(Hands().GetHand(HandEnum::RightHand), second);
    // The first hand's slot now belongs to the second. Destroying the first must clear the slot
    // only if it still holds that same hand, otherwise the live successor would vanish from the
    // registry.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(Hands().GetHand(HandEnum::RightHand), second);
    EXPECT_EQ(second->GetHandState(), Hands().GetHandState(HandEnum::RightHand));
    engine::Object::DestroyImmediate(second->sceneObject());
    EXPECT_FALSE(Hands().GetHand(HandEnum::RightHand));

    Logs->Clear();
    // A component without a hand is reported once and gets no slot, so looking up None stays
    // empty.
    MakeHand(HandEnum::None);
    EXPECT_EQ(Logs->Count(LogType::Error, "HandEnum Should Not Be None !"), 1);
    EXPECT_FALSE(Hands().GetHand(HandEnum::None));
}

TEST_F(HandsManagerTest, TheSystemGestureCountsOnlyWhileRunning) {
    MakeInput();
    Frames(1);
    Recorded(Service->Left, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, HandGesture::None);
    Recorded(Service->Right, HandJointsArrayData::HandJointsArrayData_Right_SystemGesture_Json, HandGesture::None);
    // The joints are written straight into the manager's state, as no update runs before the
    // start. The gesture is thus fully present, and only the missing start makes the answer false.
    Hands().GetHandState(HandEnum::RightHand)->jointsPoseDict = Service->Right.jointsPoseDict;
    Hands().GetHandState(HandEnum::RightHand)->isTracked = true;
    EXPECT_FALSE(Hands().IsPerformingSystemGesture());
    ASSERT_TRUE(Hands().StartHandTracking());
    Frames(1);
    // The recorded right hand makes it; the same joints as a left hand do not.
    EXPECT_TRUE(Hands().IsPerformingSystemGesture(HandEnum::RightHand));
    EXPECT_FALSE(Hands().IsPerformingSystemGesture(HandEnum::LeftHand));
    // Without an argument one hand is enough: the right makes the gesture while the left does not.
    // None matches no hand.
    EXPECT_TRUE(Hands().IsPerformingSystemGesture());
    EXPECT_FALSE(Hands().IsPerformingSystemGesture(HandEnum::None));
}

}  // namespace
}  // namespace dirudu
