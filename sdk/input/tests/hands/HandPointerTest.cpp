/*
 * Puts one laser per hand under a moved and turned parent and checks that each follows its hand
 * and is switched on and off with the input's modes. The pointer updates its own transform and its
 * laser object's active flag during a frame, so changes are followed by Frames before they are
 * checked. Both pointers read the same ZVInput state, while pointer validity is separate for each
 * hand.
 */
#include "sdk/input/hands/ZVHandPointer.h"

#include <gtest/gtest.h>

#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

// Each hand's laser under a turned parent, with the scripted hands as the input's controllers.
class HandPointerTest : public testing::HandsFixture {
protected:
    void SetUp() override {
        HandsFixture::SetUp();
        MakeInput();
        Frames(1);
        Rig = engine::SceneObject::Create("Rig")->transform();
        // The offset and turn make local and world poses differ, so a pointer that wrote its pose
        // as local would fail.
        Rig->SetPositionAndRotation({0.5f, 0, 0}, engine::Quaternion::Euler(10, 40, 0));
        Right = MakePointer(HandEnum::RightHand);
        Left = MakePointer(HandEnum::LeftHand);
        ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Hands));
        Pose(Service->Right, {0.1f, 0, 0.4f}, engine::Quaternion::identity, 0.1f);
        Pose(Service->Left, {-0.1f, 0, 0.4f}, engine::Quaternion::identity, 0.1f);
    }
    // The hand and the raycaster are assigned while the object is inactive, so both are known when
    // the pointer is activated.
    engine::Ref<ZVHandPointer> MakePointer(HandEnum hand) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("HandPointer", Rig);
        object->SetActive(false);
        engine::Ref<ZVHandPointer> pointer = object->AddComponent<ZVHandPointer>();
        pointer->handEnum = hand;
        pointer->raycaster = engine::SceneObject::Create("Laser", object->transform())->AddComponent<ZVPointerRaycaster>();
        object->SetActive(true);
        return pointer;
    }
    // Reads the laser object's own flag, which the parents' state does not affect.
    static bool LaserOn(const engine::Ref<ZVHandPointer>& pointer) { return pointer->raycaster->sceneObject()->activeSelf(); }

    engine::Ref<engine::Transform> Rig;
    engine::Ref<ZVHandPointer> Right;
    engine::Ref<ZVHandPointer> Left;
};

TEST_F(HandPointerTest, ALaserFollowsEachPointingHandInTheWorld) {
    // Checked before a further frame runs, so the hand must be passed on to the raycaster during
    // setup.
    EXPECT_EQ(Right->raycaster->RelatedHand(), ControllerHandEnum::Right);
    EXPECT_EQ(Left->raycaster->RelatedHand(), ControllerHandEnum::Left);
    Frames(3);
    for (const engine::Ref<ZVHandPointer>& pointer : {Right, Left}) {
        ASSERT_TRUE(pointer->pointerEnabled());
        EXPECT_TRUE(LaserOn(pointer));
        const ControllerHandEnum hand = pointer->controllerHandEnum();
        EXPECT_NEAR(engine::Vector3::Distance(pointer->transform()->position(), ZVInput::GetPosition(hand)), 0, 1e-5f);
        // The world rotation is the hand's, whatever the parent's turn.
        EXPECT_NEAR(engine::Quaternion::Angle(pointer->transform()->rotation(), ZVInput::GetRotation(hand)), 0, 0.01f);
    }
}

// One condition is changed at a time and put back before the next, so each switch-off has a single
// cause.
TEST_F(HandPointerTest, TheLaserIsOffInGazeModeWithoutHandTrackingOrAValidPointer) {
    Frames(3);
    ASSERT_TRUE(LaserOn(Right));
    // A half turn of the left palm makes only that hand's pointer invalid; the right laser must
    // stay on.
    Service->Left.jointsPoseDict[HandJointID::Palm].rotation = engine::Quaternion::Euler(0, 180, 0);
    Frames(1);
    EXPECT_FALSE(LaserOn(Left));
    EXPECT_TRUE(LaserOn(Right));

    ZVInput::SetRaycastMode(RaycastModeEnum::Gaze);
    Frames(1);
    EXPECT_FALSE(LaserOn(Right));
    EXPECT_FALSE(LaserOn(Left));
    // Laser mode returns before the raycasters go off, so the mode cannot be the reason for the
    // next result.
    ZVInput::SetRaycastMode(RaycastModeEnum::Laser);
    ZVInput::SetRaycastersActive(false);
    Frames(1);
    EXPECT_FALSE(LaserOn(Right));
    ZVInput::SetRaycastersActive(true);
    Frames(1);
    EXPECT_TRUE(LaserOn(Right));

    ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Controller));
    Frames(1);
    EXPECT_FALSE(LaserOn(Right));
    // A disabled pointer leaves its laser as it was.
    ASSERT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Hands));
    // Disabled before a frame runs with hands as the source again. An enabled pointer would switch
    // its laser back on within the three frames; this one leaves it off.
    Right->SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(LaserOn(Right));
}

}  // namespace
}  // namespace dirudu
