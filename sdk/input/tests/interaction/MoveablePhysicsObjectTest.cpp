/*
 * Tests an object that is picked up by a click, carried at a control point in front of the
 * raycaster, and dropped by the next click. Swipes on the pad move that control point nearer or
 * farther, or scale the object, and the object then heads for the point over several frames.
 * PickUp comes before the swipes, and the pad is ignored for a short time after it, so tests that
 * swipe usually let 20 frames pass first.
 */
#include "sdk/input/MoveablePhysicsObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Frames of 1/60 s; a movable box 2 m ahead of the right laser, picked up by a click.
class MoveablePhysicsObjectTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // Only the right raycaster stays on, so a click cannot be taken by another one.
        Rig.gaze->SetEnabled(false);
        Rig.left->SetEnabled(false);
        Ref<SceneObject> box = Box("Movable", {0, 0, 2});
        Movable = box->AddComponent<MoveablePhysicsObject>();
        Item = box->GetComponent<ARInteractiveItem>();
        Frames(1);
    }
    void TearDown() override {
        // Tests may end with the object still carried, and the flag is static.
        MoveablePhysicsObject::IsAnyObjectPickedUp = false;
        PointerFixture::TearDown();
    }
    // A click needs a frame with the trigger down and one with it up. The same two steps on a
    // carried object drop it.
    void PickUp() {
        Trigger(true);
        Frames(1);
        Trigger(false);
        Frames(1);
        ASSERT_TRUE(Item->IsBeingSelected());
    }
    // One frame with the finger on the pad moving by delta (it rests on the pad from a frame
    // before, away from the centre, whose exact zero reads as no touch).
    void Swipe(const Vector2& delta) {
        if (!Scripted->Touching[0]) {
            Scripted->Touching[0] = true;
            Scripted->Touch[0] = {-0.5f, -0.5f};
            Frames(1);
        }
        Scripted->Touch[0] = Scripted->Touch[0] + delta;
        Frames(1);
    }
    // After lifting, the next Swipe puts the finger back at its starting point, so repeated long
    // swipes do not add up to a position far off the pad.
    void Lift() {
        Scripted->Touching[0] = false;
        Scripted->Touch[0] = {};
        Frames(1);
    }

    Ref<MoveablePhysicsObject> Movable;
    Ref<ARInteractiveItem> Item;
};

TEST_F(MoveablePhysicsObjectTest, VerticalSwipesPushAndPullWithinTheLimitsAfterTheFirstMoments) {
    PickUp();
    EXPECT_NEAR(Movable->ControlZDistance(), 2.0f, 1e-4f);
    Swipe({0, 0.1f});
    EXPECT_NEAR(Movable->ControlZDistance(), 2.0f, 1e-4f) << "the pad is ignored for 0.3 s";
    // Twenty frames are a third of a second, just past the 0.3 s in which the pad is ignored.
    Frames(20);
    // A swipe of 0.1 moves the control point by 0.25 m, which is 2.5 m for a swipe of 1.
    Swipe({0, 0.1f});
    EXPECT_NEAR(Movable->ControlZDistance(), 2.25f, 1e-3f);
    Swipe({0.3f, 0.1f});
    EXPECT_NEAR(Movable->ControlZDistance(), 2.25f, 1e-3f) << "mostly sideways: horizontal";
    // Equal parts sideways and upwards still count as vertical, so the distance grows by another
    // 0.25 m.
    Swipe({0.1f, 0.1f});
    EXPECT_NEAR(Movable->ControlZDistance(), 2.5f, 1e-3f);
    // Thirty swipes of 1.0 ask for 75 m, so the result is the upper limit of 15 m. The same number
    // downwards ends at the lower limit of 0.5 m.
    for (int i = 0; i < 30; ++i) {
        Lift();
        Swipe({0, 1.0f});
    }
    EXPECT_FLOAT_EQ(Movable->ControlZDistance(), 15.0f);
    for (int i = 0; i < 30; ++i) {
        Lift();
        Swipe({0, -1.0f});
    }
    EXPECT_FLOAT_EQ(Movable->ControlZDistance(), 0.5f);
}

TEST_F(MoveablePhysicsObjectTest, HorizontalSwipesScaleUnlessBlockedThatWay) {
    Movable->enableScale = true;
    PickUp();
    Frames(20);
    const float start = Movable->CurrentScaleRate;
    Movable->BlockScaleBig = true;
    Swipe({0.1f, 0});
    EXPECT_FLOAT_EQ(Movable->CurrentScaleRate, start) << "growing is blocked";
    Swipe({-0.1f, 0});
    // The swipe is multiplied by 30 and by the frame time of 1/60 s, so 0.1 sideways changes the
    // rate by 0.05.
    EXPECT_NEAR(Movable->CurrentScaleRate, start - 0.1f * 30.0f / 60.0f, 1e-4f) << "shrinking is not";
    EXPECT_NEAR(Movable->transform()->localScale().x, Movable->CurrentScaleRate, 1e-4f);
}

TEST_F(MoveablePhysicsObjectTest, TheCarriedObjectHeadsForTheControlPointAndStaysWhenDropped) {
    PickUp();
    Frames(20);
    Swipe({0, 0.2f});  // the control point moves 0.5 m away
    // The object travels to the control point instead of jumping there, so it gets a second to
    // arrive and 5 cm of tolerance.
    Frames(60);
    EXPECT_NEAR(Movable->transform()->position().z, 2.5f, 0.05f);
    EXPECT_NEAR(Movable->transform()->position().y, 0.0f, 0.05f) << "no gravity while carried";
    Trigger(true);
    Frames(1);
    Trigger(false);
    Frames(1);
    ASSERT_FALSE(Item->IsBeingSelected());
    const Vector3 dropped = Movable->transform()->position();
    // Half a second of free fall would be more than a metre, so a dropped object that regained
    // gravity would clearly fail here.
    Frames(30);
    EXPECT_NEAR((Movable->transform()->position() - dropped).Magnitude(), 0.0f, 0.005f);  // interpolation settles
}

TEST_F(MoveablePhysicsObjectTest, ResetRestoresThePoseOfThePickUp) {
    // Scale and rotation differ from the defaults, so the reset passes only if it restores what
    // was recorded at the pick-up.
    Movable->transform()->SetLocalScale({2, 2, 2});
    Movable->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    Frames(1);
    PickUp();
    Frames(20);
    Swipe({0, 0.2f});
    Frames(30);
    // The object is still carried, and no frame runs before the checks: the pose has to be back as
    // soon as the call returns.
    Movable->OnReset();
    EXPECT_NEAR((Movable->transform()->position() - Vector3(0, 0, 2)).Magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(Movable->transform()->rotation() == engine::Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Movable->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(MoveablePhysicsObjectTest, TheControlIsTheRaycasterThatCarriesItNow) {
    PickUp();
    EXPECT_EQ(Movable->ControlTransform(), Rig.right->transform());
    // The object is let go before the raycasters are swapped, and is then selected directly by the
    // left one. The control has to be taken from the current selection, since one remembered from
    // the first pick-up would still be the right raycaster.
    Item->Deselected();
    Rig.right->SetEnabled(false);
    Rig.left->SetEnabled(true);
    Rig.left->transform()->SetPositionAndRotation({0.3f, 0, 0}, engine::Quaternion::identity);
    Frames(3);
    Item->Selected(Rig.left);
    EXPECT_EQ(Movable->ControlTransform(), Rig.left->transform());
}

}  // namespace
}  // namespace dirudu
