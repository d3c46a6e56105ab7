/*
 * Checks two components that keep a panel in front of the user's head: one glides to a point at a
 * set distance along the view, the other keeps its offset from the rig until the panel strays too
 * far to the side. The fixture hands a rig and its head to the session manager; a test then moves
 * either of them, runs host frames and compares the panel's pose. Both components measure their
 * distance from the panel's starting place during the first frame, so a panel has to be positioned
 * before that frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "ui/views/follow/CameraConditionalFollow.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A rig whose centre anchor is the head the tests move.
class HeadFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Rig = SceneObject::Create("Rig")->transform();
        Ref<ZVHMDPoseTracker> tracker = m_Rig->sceneObject()->AddComponent<ZVHMDPoseTracker>();
        m_Head = SceneObject::Create("CenterAnchor", m_Rig)->transform();
        tracker->centerAnchor = m_Head;
        // The session manager is shared by all tests in the process, so the tracker is registered
        // here for each test and taken out again in TearDown; otherwise a later test would find
        // the rig of an earlier one.
        ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    }
    void TearDown() override { ZVSessionManager::Instance().SetHMDPoseTracker({}); }

    // A smooth-follow panel that reaches its target in one frame (t clamps to 1).
    Ref<CameraSmoothFollow> SmoothPanel(const Vector3& at) {
        Ref<SceneObject> panel = SceneObject::Create("Panel");
        // Positioned before any frame runs, because the component derives its follow distance from
        // where the panel stands at its start.
        panel->transform()->SetPosition(at);
        Ref<CameraSmoothFollow> follow = panel->AddComponent<CameraSmoothFollow>();
        follow->FollowSpeed = 100.0f;
        return follow;
    }

    engine::Host m_Host;
    Ref<Transform> m_Rig;
    Ref<Transform> m_Head;
};

TEST_F(HeadFollowTest, SmoothFollowTakesItsDistanceAtStartAndNeverGoesBelowATenth) {
    m_Head->SetPosition(Vector3(0, 1.6f, 0));
    Ref<CameraSmoothFollow> follow = SmoothPanel(Vector3(0, 1.6f, 1.5f));
    // Head and panel are level and 1.5 apart, so the first frame must store 1.5 as the distance.
    // The setter below then raises 0.05 to the lower limit of 0.1.
    m_Host.RunFrames(1);
    EXPECT_NEAR(follow->defaultDistance, 1.5f, 1e-4f);
    follow->SetDefaultDistance(0.05f);
    EXPECT_FLOAT_EQ(follow->defaultDistance, 0.1f);
}

TEST_F(HeadFollowTest, SmoothFollowPlacesThePanelByItsAnchor) {
    m_Head->SetPositionAndRotation(Vector3(0, 1.6f, 0), Quaternion::Euler(0, 90, 0));  // facing +x
    // This spot only supplies the distance. The head looks along +x, so the frame below already
    // swings the panel from z = 2 to x = 2.
    Ref<CameraSmoothFollow> follow = SmoothPanel(Vector3(0, 1.6f, 2));
    m_Host.RunFrames(1);  // distance 2 from the start
    struct Case {
        int anchor;
        Vector3 position;
    };
    // Side is the head's right (−z here), lift its up, both 0.1.
    for (const Case& c : std::vector<Case>{{4, {2, 1.6f, 0}},
                                           {7, {2, 1.5f, 0}},
                                           {0, {2, 1.7f, 0.1f}},
                                           {5, {2, 1.6f, -0.1f}},
                                           {8, {2, 1.5f, -0.1f}},
                                           {9, {2, 1.6f, 0}}}) {
        // Anchors 0 to 8 read as a 3 by 3 grid, row by row from the upper left. Anchor 0 is up and
        // left: with right being −z, left gives z = +0.1 and up gives y = 1.7. Anchor 9 lies
        // outside the grid and falls back to the centre point.
        follow->SetAnchor(c.anchor);
        m_Host.RunFrames(1);
        ExpectNear(follow->transform()->position(), c.position);
    }
    // Middle centre with no default rotation faces like the head.
    follow->SetAnchor(4);
    m_Host.RunFrames(1);
    ExpectNear(follow->transform()->forward(), m_Head->forward());
    // Lower centre tilts by the default rotation's y about the head's right.
    follow->SetDefaultRotation(Vector2(0, 10));
    follow->SetAnchor(7);
    m_Host.RunFrames(1);
    // The 10 degree pitch is multiplied on the right of the head's rotation, which makes it turn
    // about the head's own right axis; on the left it would turn about the world's x axis.
    ExpectNear(follow->transform()->forward(), (m_Head->rotation() * Quaternion::Euler(10, 0, 0)) * Vector3::forward);
}

TEST_F(HeadFollowTest, SlowFollowGlidesPartWayEachFrame) {
    m_Head->SetPosition(Vector3::zero);
    Ref<CameraSmoothFollow> follow = SmoothPanel(Vector3(0, 0, 2));
    follow->SetAnchor(4);
    // One frame at full speed settles the panel at (0, 0, 2), so that the slow glide measured
    // below starts from a known pose.
    m_Host.RunFrames(1);
    follow->FollowSpeed = 5.0f;
    m_Head->SetRotation(Quaternion::Euler(0, 90, 0));
    m_Host.RunFrames(1);
    const Vector3 p = follow->transform()->position();
    // The turned head puts the target at x = 2. The bounds accept a step that has clearly begun
    // but covers less than half the way, without fixing the exact frame length.
    EXPECT_GT(p.x, 0.05f);
    EXPECT_LT(p.x, 1.0f);
}

TEST_F(HeadFollowTest, FreeRotationXStaysLevelForSmallPitchesAndFollowsTheGazeForLargeOnes) {
    m_Head->SetPosition(Vector3(0, 1.6f, 0));
    Ref<CameraSmoothFollow> follow = SmoothPanel(Vector3(0, 1.6f, 2));
    follow->SetAnchor(4);
    follow->SetConstraints(FollowConstraints::FreeRotationX);
    m_Host.RunFrames(1);

    m_Head->SetRotation(Quaternion::Euler(5, 0, 0));  // looking slightly down
    m_Host.RunFrames(1);
    // The gaze point is flattened to the head's height without being stretched back to length 2,
    // so the panel comes slightly closer: 2 · cos 5° ≈ 1.992.
    ExpectNear(follow->transform()->position(), Vector3(0, 1.6f, 2.0f * std::cos(5.0f * engine::Mathf::Deg2Rad)));
    ExpectNear(follow->transform()->forward(), Vector3::forward);

    m_Head->SetRotation(Quaternion::Euler(30, 0, 0));  // the level point is out of view
    m_Host.RunFrames(1);
    // With the head 30 degrees down the constraint gives way and the panel takes the full gaze
    // point, 2 along the forward: about (0, 0.6, 1.732).
    ExpectNear(follow->transform()->position(), m_Head->position() + m_Head->forward() * 2.0f);
    ExpectNear(follow->transform()->forward(), m_Head->forward());
}

// Says the panel is in sight while it lies within 20° of the head's forward, seen from above.
struct YawAdapter : CameraSmoothFollow::IAdapter {
    Ref<Transform> head, panel;
    bool IsInHorizontalFOV() override {
        // Height is projected away on both vectors, so a panel hung lower than the head still
        // counts as in sight.
        const Vector3 v = Vector3::ProjectOnPlane(panel->position() - head->position(), Vector3::up);
        return Vector3::Angle(v, Vector3::ProjectOnPlane(head->forward(), Vector3::up)) < 20.0f;
    }
    // Constantly true, which leaves yaw as the only thing that can start a catch-up.
    bool IsInVerticalFOV() override { return true; }
};

TEST_F(HeadFollowTest, BoundFollow2DofStaysWhileInSightAndCatchesUpLevelOnceOut) {
    m_Head->SetPosition(Vector3(0, 1.6f, 0));
    Ref<CameraSmoothFollow> follow = SmoothPanel(Vector3(0, 1.6f, 1.5f));
    follow->FollowSpeed = 5.0f;
    follow->SetAnchor(4);
    YawAdapter adapter;
    adapter.head = m_Head;
    adapter.panel = follow->transform();
    // The component gets the address of a local variable, so the adapter has to be detached before
    // the test returns.
    follow->SetAdapter(&adapter);
    follow->SetFollowMode(CameraSmoothFollow::FollowMode::BoundFollow2Dof);
    m_Host.RunFrames(1);
    follow->Apply();
    // 0.3 below the head, so that the checks can tell keeping the panel's own height from
    // returning to the head's.
    follow->transform()->SetPosition(Vector3(0, 1.3f, 1.5f));  // a height of its own

    // 10 degrees is inside the adapter's 20, so two frames must leave the panel exactly where it
    // was put.
    m_Head->SetRotation(Quaternion::Euler(0, 10, 0));
    m_Host.Step(0.02f);
    m_Host.Step(0.02f);
    ExpectNear(follow->transform()->position(), Vector3(0, 1.3f, 1.5f));
    EXPECT_FALSE(follow->following());

    m_Head->SetRotation(Quaternion::Euler(0, 40, 0));
    m_Host.Step(0.02f);
    EXPECT_TRUE(follow->following());
    // Starts at 1 for the step already taken above; the cap of 600 turns a catch-up that never
    // ends into a failure instead of a hang.
    int frames = 1;
    for (; follow->following() && frames < 600; ++frames) m_Host.Step(0.02f);
    EXPECT_LT(frames, 600) << "the catch-up ends";
    // The start offset turned by the new yaw, at the panel's own height: about (0.964, 1.3,
    // 1.149).
    const Vector3 target = Quaternion::Euler(0, 40, 0) * Vector3(0, 0, 1.5f) + Vector3(0, 1.3f, 0);
    EXPECT_LT(Vector3::Distance(follow->transform()->position(), target), 0.01f);
    EXPECT_FLOAT_EQ(follow->transform()->position().y, 1.3f);
    follow->SetAdapter(nullptr);
}

TEST_F(HeadFollowTest, ConditionalFollowKeepsItsOffsetUntilSixtyDegreesOffThenPullsBack) {
    struct Case {
        float yaw;
        bool pulledBack;
    };
    for (const Case& c : std::vector<Case>{{59, false}, {61, true}}) {
        // Rig and head are shared by both cases, and the previous one moved the rig, so each case
        // starts again from the origin.
        m_Rig->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        m_Head->SetLocalPositionAndRotation(Vector3::zero, Quaternion::identity);
        const Vector3 start = Quaternion::Euler(0, c.yaw, 0) * Vector3(0, 0, 2);
        Ref<SceneObject> panel = SceneObject::Create("Panel");
        panel->transform()->SetPosition(start);
        Ref<CameraConditionalFollow> follow = panel->AddComponent<CameraConditionalFollow>();
        m_Host.RunFrames(1);
        // The test never sets cameraRoot; the component has to find the rig by itself during its
        // first frame.
        ASSERT_EQ(follow->cameraRoot, m_Rig);
        EXPECT_NEAR(follow->distance, 2.0f, 1e-4f);

        m_Rig->SetPosition(Vector3(0.5f, 0, 0));  // the rig walks sideways
        m_Host.RunFrames(1);
        if (!c.pulledBack) {
            // The offset is carried along with the rig, so the panel moves by the same 0.5 and its
            // angle to the view stays 59 degrees.
            ExpectNear(panel->transform()->position(), start + Vector3(0.5f, 0, 0));
            EXPECT_FALSE(follow->isMoving);
            engine::Object::Destroy(panel);
            continue;
        }
        EXPECT_TRUE(follow->isMoving);
        m_Host.RunFrames(600);
        EXPECT_FALSE(follow->isMoving);
        // Back in the centre of view, on the sphere around the rig.
        EXPECT_LE(engine::Vector3::Distance(panel->transform()->position(), follow->screenCenter), 0.01f);
        // The pull-back moves the panel around the rig, not nearer to it: the radius of 2 is
        // measured from the rig's new place at x = 0.5.
        EXPECT_NEAR(engine::Vector3::Distance(panel->transform()->position(), m_Rig->position()), 2.0f, 1e-3f);
        engine::Object::Destroy(panel);
    }
}

}  // namespace
}  // namespace dirudu
