/*
 * Checks when the gaze and controller trackers are enabled, which of their child objects are
 * active, and what pose they take from the head and the simulated controller. A test moves the
 * head, turns the simulator's controller or changes the input's raycast settings, steps the host,
 * and then reads the trackers' transforms and active flags. The head starts at the origin without
 * rotation, so a tracker's starting offset reads the same in world space and relative to the head.
 * The last test adds a glasses pose tracker and resets the world, to check how the controller is
 * recentred.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/visuals/ControllerTracker.h"
#include "sdk/input/visuals/GazeTracker.h"

namespace dirudu {
namespace {

// A head (the main camera), the input and the gaze tracker with its raycaster on a child.
class TrackersTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        Head = MakeHead();
        MakeInput();
        engine::Ref<engine::SceneObject> gaze = engine::SceneObject::Create("Gaze");
        // The object stays inactive until its raycaster is assigned, so the tracker does not awake
        // without one. A plain behaviour is enough as raycaster, since the tests only look at
        // whether its object is active.
        gaze->SetActive(false);
        Gaze = gaze->AddComponent<GazeTracker>();
        Gaze->m_Raycaster = engine::SceneObject::Create("GazeRaycaster", gaze->transform())->AddComponent<engine::Behaviour>();
        gaze->SetActive(true);
        Frames(2);
    }

    // A hand's tracker on the rig at an offset from the head, with its laser and model anchor.
    engine::Ref<ControllerTracker> MakeTracker(ControllerHandEnum hand, const engine::Vector3& offset) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Tracker");
        object->SetActive(false);
        // The object has no parent, so this is its world position too. It is set before
        // activation, so the tracker finds its offset and its hand in place when it awakes.
        object->transform()->SetLocalPosition(offset);
        engine::Ref<ControllerTracker> tracker = object->AddComponent<ControllerTracker>();
        tracker->defaultHandEnum = hand;
        tracker->raycaster = engine::SceneObject::Create("Laser", object->transform())->AddComponent<engine::Behaviour>();
        tracker->modelAnchor = engine::SceneObject::Create("Model", object->transform())->transform();
        object->SetActive(true);
        Frames(1);
        return tracker;
    }

    engine::Ref<engine::Transform> Head;
    engine::Ref<GazeTracker> Gaze;
};

// Compares each axis with a small tolerance, since positions that went through a rotation carry
// rounding errors.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TrackersTest, TheGazePointerRunsAndFollowsTheHeadOnlyInGazeMode) {
    struct Case {
        RaycastModeEnum mode;
        bool raycastersActive;
        bool follows;
    };
    for (const Case& c : {Case{RaycastModeEnum::Gaze, true, true}, Case{RaycastModeEnum::Laser, true, false},
                          Case{RaycastModeEnum::Gaze, false, false}}) {
        // Each case starts with the gaze back at the origin. Otherwise the second case would find
        // it still at the head's pose from the first, and would seem to follow although it does
        // not.
        Gaze->transform()->SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        ZVInput::SetRaycastMode(c.mode);
        ZVInput::SetRaycastersActive(c.raycastersActive);
        Head->SetPositionAndRotation({0.1f, 1.6f, 0.3f}, engine::Quaternion::Euler(10, 40, 0));
        Frames(1);
        EXPECT_EQ(Gaze->IsEnabled(), c.follows);
        EXPECT_EQ(Gaze->m_Raycaster->sceneObject()->activeSelf(), c.follows);
        // Comparing with the flag checks both directions: the poses must be equal when the gaze
        // follows and must differ when it does not.
        EXPECT_EQ(Gaze->transform()->position() == Head->position(), c.follows);
        EXPECT_EQ(Gaze->transform()->rotation() == Head->rotation(), c.follows);
    }
}

TEST_F(TrackersTest, AControllerWithoutPositionStaysAtItsPlaceBesideTheHead) {
    const engine::Vector3 offset(0.2f, -0.3f, 0.4f);
    engine::Ref<ControllerTracker> tracker = MakeTracker(ControllerHandEnum::Right, offset);
    Head->SetPositionAndRotation({1, 1.6f, 2}, engine::Quaternion::Euler(0, 90, 0));
    const engine::Quaternion pointing = engine::Quaternion::Euler(-10, 20, 0);
    sim().SetControllerRotation(pointing);
    Frames(1);
    ASSERT_TRUE(tracker->IsEnabled());
    // The offset turns with the head. A yaw of 90 degrees takes (0.2, -0.3, 0.4) to (0.4, -0.3,
    // -0.2), and adding the head's position (1, 1.6, 2) gives (1.4, 1.3, 1.8).
    ExpectNear(tracker->transform()->position(), Head->TransformPoint(offset));
    // The rotation is the controller's alone; the head's 90 degrees are not added to it.
    EXPECT_TRUE(tracker->transform()->rotation() == pointing);
    sim().SetControllerRotation(engine::Quaternion::Euler(30, -40, 0));
    Frames(1);
    // Turning the controller must not shift it, as its place depends only on the head and the
    // offset.
    ExpectNear(tracker->transform()->position(), Head->TransformPoint(offset));
    EXPECT_TRUE(tracker->transform()->rotation() == engine::Quaternion::Euler(30, -40, 0));
}

TEST_F(TrackersTest, TheLaserRunsInLaserModeAndTheModelWhileItsControllerIsInUse) {
    engine::Ref<ControllerTracker> right = MakeTracker(ControllerHandEnum::Right, {0.2f, -0.3f, 0.4f});
    engine::Ref<ControllerTracker> left = MakeTracker(ControllerHandEnum::Left, {-0.2f, -0.3f, 0.4f});
    struct Case {
        RaycastModeEnum mode;
        bool raycastersActive;
        bool laser;
    };
    // The laser needs both laser mode and active raycasters, so either one alone switches it off.
    // The model on the right stays visible in all three cases.
    for (const Case& c : {Case{RaycastModeEnum::Laser, true, true}, Case{RaycastModeEnum::Gaze, true, false},
                          Case{RaycastModeEnum::Laser, false, false}}) {
        ZVInput::SetRaycastMode(c.mode);
        ZVInput::SetRaycastersActive(c.raycastersActive);
        Frames(1);
        EXPECT_EQ(right->raycaster->sceneObject()->activeSelf(), c.laser);
        EXPECT_TRUE(right->modelAnchor->sceneObject()->activeSelf());
        // One controller, held in the right hand: the left hand has none.
        EXPECT_FALSE(left->IsEnabled());
        EXPECT_FALSE(left->raycaster->sceneObject()->activeSelf());
        EXPECT_FALSE(left->modelAnchor->sceneObject()->activeSelf());
    }
}

TEST_F(TrackersTest, AWorldResetRecentresTheControllerToTheHeadsHeadingAndTheWorldsPitch) {
    engine::Ref<ControllerTracker> tracker = MakeTracker(ControllerHandEnum::Right, {0.2f, -0.3f, 0.4f});
    sim().SetControllerRotation(engine::Quaternion::Euler(0, 25, 0));
    // The head is both pitched and turned, to show that recentring takes only its heading: the 90
    // degrees reach the correction below, the 20 do not.
    Head->SetRotation(engine::Quaternion::Euler(20, 90, 0));
    // The glasses look 30 degrees down as the world is re-centred with its pitch.
    engine::Ref<engine::SceneObject> glasses = engine::SceneObject::Create("Glasses");
    glasses->transform()->SetRotation(engine::Quaternion::Euler(30, 0, 0));
    engine::Ref<ZVHMDPoseTracker> poseTracker = glasses->AddComponent<ZVHMDPoseTracker>();
    ZVSessionManager::Instance().SetHMDPoseTracker(poseTracker);
    poseTracker->ResetWorldMatrix(true);
    // The cached pitch is the opposite of the glasses' own: 30 degrees down is stored as -30.
    ASSERT_NEAR(poseTracker->GetCachedWorldPitch(), -30.0f, 1e-3f);
    Frames(2);
    // The right factor applies first: the heading turns straight ahead to +x, then the pitch turns
    // about the world's x axis. In the other order the pitch would tilt the direction the
    // controller points in.
    const engine::Quaternion correction = engine::Quaternion::Euler(-30, 0, 0) * engine::Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(tracker->CachedWorldMatrix().Rotation() == correction);
    // The controller's own heading went to straight ahead; the correction turns it to the head's.
    EXPECT_TRUE(tracker->transform()->rotation() == correction);
    // The logged forward is that of the head with its pitch still in it: 0.9397 is the cosine of
    // 20 degrees and -0.3420 the negative sine.
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Log,
                                     "[Info][ControllerTracker] OnRecentering : forward=(0.9397, -0.3420, "),
              1);
    EXPECT_EQ(Logs->CountContaining(engine::LogType::Log, ", vertRot=-30.0000, "), 1);
    // The session manager is shared by the whole process, while the glasses belong to this test's
    // scene, so the pose tracker is taken out again.
    ZVSessionManager::Instance().SetHMDPoseTracker({});
}

}  // namespace
}  // namespace dirudu
