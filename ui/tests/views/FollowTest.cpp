/*
 * Checks the code that places and moves things relative to the head or to the laser's hit: placing
 * in front of the camera, following it, drifting a little toward a hit and pitching toward the
 * viewer. The fixture builds a rig whose centre anchor acts as the head and hands its tracker to
 * the shared session manager, while a scripted pointer supplies the hits. The tests move the head
 * or the aim, run frames, and compare the resulting transforms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/tests/support/ScriptedPointer.h"
#include "tween/TweenManager.h"
#include "ui/views/follow/FollowCameraAgent.h"
#include "ui/views/follow/FollowPointMove3D.h"
#include "ui/views/follow/LookAtCameraUpdate.h"
#include "ui/views/follow/OrientationHandle.h"
#include "ui/views/follow/ReverseFollowMoveHandle.h"
#include "foundation/tests/support/VectorExpectations.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

using testing::ExpectNear;

// A head-pose tracker whose centre anchor is the head the tests move, and a scripted laser whose
// hit the tests aim.
class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<SceneObject> rig = SceneObject::Create("Rig");
        Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
        m_Head = SceneObject::Create("CenterAnchor", rig->transform())->transform();
        tracker->centerAnchor = m_Head;
        ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
        m_HitObject = SceneObject::Create("Hit");
        m_Pointer = std::make_unique<testing::ScriptedPointer>();
    }
    void TearDown() override {
        // The session manager outlives the test, so it is given an empty tracker here; otherwise
        // it would go into the next test still set to this rig. Both steps happen while m_Host is
        // alive, since members are destroyed only after TearDown.
        m_Pointer.reset();
        ZVSessionManager::Instance().SetHMDPoseTracker({});
    }
    // The laser hits at a world position from now on; without one, where it hit last.
    void Aim(const Vector3& world) {
        m_Aim = world;
        m_Pointer->Hit(m_HitObject, world);
    }
    void Aim() { Aim(m_Aim); }
    void Miss() { m_Pointer->Miss(); }
    // Counts 60 frames a second. Adding a half rounds to the nearest frame, so 1.1 s gives 66
    // frames even if the product falls a hair below 66, where the cast alone would cut it to 65.
    void Run(float seconds) { m_Host.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Host m_Host;
    Ref<Transform> m_Head;
    Ref<SceneObject> m_HitObject;
    std::unique_ptr<testing::ScriptedPointer> m_Pointer;
    Vector3 m_Aim;
};

TEST_F(FollowTest, ThingsArePlacedInFrontOfTheHeadWhereverItStands) {
    struct Case {
        Vector3 head;
        float yaw;
        Vector3 placed;
    };
    // In the last case a yaw of 90 turns forward from +z to +x, so 2 in front of (1, 1.6, 0) is
    // (3, 1.6, 0).
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, 0, {0, 0, 2}}, {{0, 1.6f, 0}, 0, {0, 1.6f, 2}},
                                           {{1, 1.6f, 0}, 90, {3, 1.6f, 0}}}) {
        m_Head->SetPositionAndRotation(c.head, Quaternion::Euler(0, c.yaw, 0));
        Ref<Transform> target = SceneObject::Create("Target")->transform();
        OrientationHandle::CameraForwardPosAndRot(target, 2.0f);
        ExpectNear(target->position(), c.placed);
        ExpectNear(target->forward(), m_Head->forward());
        ExpectNear(OrientationHandle::GetCameraForwardPosByOffset(2.0f), c.placed);
    }
}

TEST_F(FollowTest, LockYKeepsTheHeadsHeightAndTurnsOnlyAboutTheVertical) {
    m_Head->SetPositionAndRotation(Vector3(0, 1.6f, 1), Quaternion::Euler(30, 0, 0));  // looking down
    Ref<Transform> target = SceneObject::Create("Target")->transform();
    OrientationHandle::CameraForwardPosAndRotLockY(target, 2.0f);
    // Looking down by 30 degrees shortens the level part of the forward vector to cos 30, and it
    // is not stretched back to full length: z is 1 + 2 * 0.866, about 2.732, while the height
    // stays at 1.6.
    ExpectNear(target->position(), Vector3(0, 1.6f, 1 + 2 * std::cos(30.0f * 3.14159265f / 180.0f)), 1e-3f);
    ExpectNear(target->forward(), Vector3(0, 0, 1), 1e-3f);
}

TEST_F(FollowTest, TargetGoesTowardTheOtherFromTheHeadWithItsRotation) {
    m_Head->SetPosition(Vector3(0, 1.6f, 0));
    Ref<Transform> other = SceneObject::Create("Other")->transform();
    other->SetPositionAndRotation(Vector3(3, 1.6f, 0), Quaternion::Euler(0, 45, 0));
    Ref<Transform> target = SceneObject::Create("Target")->transform();
    // The direction runs from the head to the other object and the distance counts from the head:
    // 1.5 along +x here. The rotation is taken from the other object, whose yaw of 45 differs from
    // that direction.
    OrientationHandle::SetTranPosAndRotByTran(target, other, 1.5f);
    ExpectNear(target->position(), Vector3(1.5f, 1.6f, 0));
    ExpectNear(target->forward(), other->forward());
}

TEST_F(FollowTest, TheAgentKeepsItsOffsetAndStandsStillWhenStopped) {
    m_Head->SetPosition(Vector3(0, 1.6f, 0));
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    panel->transform()->SetPosition(Vector3(0, 1.6f, 2));
    Ref<FollowCameraAgent> agent = panel->AddComponent<FollowCameraAgent>();
    agent->CurrentFollowMode = FollowCameraAgent::FollowMode::POSITION_AND_ROTATION;
    // The agent needs a frame to set up its anchor, and it has to do so before the head moves, for
    // the offset it keeps is the one found here: 2 straight ahead.
    m_Host.RunFrames(1);
    Ref<Transform> first = agent->followAnchor();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject()->name(), "followNode");
    m_Head->SetPositionAndRotation(Vector3(1, 1.6f, 0), Quaternion::Euler(0, 90, 0));
    m_Host.RunFrames(1);
    // The offset turns with the head: at yaw 90, (0, 0, 2) becomes (2, 0, 0), and added to the
    // head at (1, 1.6, 0) it gives (3, 1.6, 0).
    ExpectNear(panel->transform()->position(), Vector3(3, 1.6f, 0));

    agent->OnFollowCamera(FollowCameraAgent::FollowMode::POSITION_ONLY);
    ExpectNear(panel->transform()->position(), Vector3(3, 1.6f, 0));  // no jump
    m_Host.RunFrames(1);
    // A Ref tests false once its object is destroyed, which is why the frame is run before this
    // check.
    EXPECT_FALSE(first);  // the old anchor is gone
    m_Head->SetPositionAndRotation(Vector3(1, 2.0f, 0), Quaternion::Euler(0, 0, 0));
    m_Host.RunFrames(1);
    // The head rose by 0.4 and also turned back to yaw 0. Had the turn been followed as well, the
    // panel would be at (1, 2, 2).
    ExpectNear(panel->transform()->position(), Vector3(3, 2.0f, 0));  // carried, not turned

    agent->OnFollowCamera(FollowCameraAgent::FollowMode::NONE);
    m_Head->SetPosition(Vector3(-4, 0, 0));
    m_Host.RunFrames(2);
    ExpectNear(panel->transform()->position(), Vector3(3, 2.0f, 0));
    Ref<Transform> last = agent->followAnchor();
    // Whatever anchor the agent still has after stopping must not outlive the panel.
    engine::Object::Destroy(panel);
    m_Host.RunFrames(1);
    EXPECT_FALSE(last);
}

TEST_F(FollowTest, APictureDriftsAtMostTheCapTowardTheHitAndGlidesBack) {
    struct Case {
        Vector3 hit, drift;
    };
    // Hits 0.5 to the side and 0.1 up move the picture by no more than 0.02 and 0.015.
    for (const Case& c : std::vector<Case>{{{0.5f, 0, 0}, {0.02f, 0, 0}}, {{0, 0.1f, 0}, {0, 0.015f, 0}}}) {
        Ref<SceneObject> item = SceneObject::Create("Item");
        Ref<ARInteractiveItem> interactive = item->AddComponent<ARInteractiveItem>();
        Ref<Transform> picture = SceneObject::Create("Picture", item->transform())->transform();
        Ref<FollowPointMove3D> follow = item->AddComponent<FollowPointMove3D>();
        follow->m_Trans = picture;
        follow->m_ArInter = interactive;
        m_Host.RunFrames(1);
        interactive->Hover();
        Aim(c.hit);
        m_Host.RunFrames(1);
        Miss();  // the aim of the first frame is kept
        Run(1.1f);
        ExpectNear(picture->localPosition(), c.drift);
        interactive->Out();
        // The laser hits again after the pointer has left the item; the picture must glide back to
        // zero all the same, without starting a new drift.
        Aim();
        Run(2.1f);
        ExpectNear(picture->localPosition(), Vector3());
        // Clears the hit, so that the next case's first frame does not begin with this one's aim.
        Miss();
    }
}

TEST_F(FollowTest, LayersDriftApartAndTheirTweensNeverPileUp) {
    Ref<SceneObject> item = SceneObject::Create("Item");
    Ref<ARInteractiveItem> interactive = item->AddComponent<ARInteractiveItem>();
    Ref<Transform> mask = SceneObject::Create("Mask", item->transform())->transform();
    Ref<Transform> hanging = SceneObject::Create("Hanging", item->transform())->transform();
    // The resting place is not zero, so the last check can tell a return to the remembered place
    // from a return to the origin.
    hanging->SetLocalPosition(Vector3(0, 0, 0.1f));
    Ref<ReverseFollowMoveHandle> handle = item->AddComponent<ReverseFollowMoveHandle>();
    handle->m_MaskTrans = mask;
    handle->m_HangingPointTran = hanging;
    handle->m_ArInter = interactive;
    m_Host.RunFrames(1);
    interactive->Hover();
    Aim(Vector3(0.1f, 0.05f, 0));
    m_Host.RunFrames(30);
    // One tween for each of the two layers. If every hovered frame added a pair without ending the
    // last one, 30 frames could leave up to 60 running.
    EXPECT_LE(tween::TweenManager::ActiveCount(), 2);
    Miss();
    // Puts both layers back at rest, so that the direct calls below start from known positions.
    mask->SetLocalPosition(Vector3());
    hanging->SetLocalPosition(Vector3(0, 0, 0.1f));
    handle->UpdateLoacalPositionAccordingToHit();  // invalid hit: nothing new
    Aim();
    // Called by hand with the hit valid just for this call; the Miss after it keeps later frames
    // from starting further tweens, so this pair runs to its end.
    handle->UpdateLoacalPositionAccordingToHit();
    Miss();
    Run(1.1f);
    // The mask moves with the hit by a fifth of it: (0.1, 0.05) gives (0.02, 0.01). The hanging
    // point goes the other way by 0.36 of it, and its depth of 0.1 goes to 0 until the pointer
    // leaves.
    ExpectNear(mask->localPosition(), Vector3(0.02f, 0.01f, 0));
    ExpectNear(hanging->localPosition(), Vector3(-0.036f, -0.018f, 0));
    interactive->Out();
    Run(2.1f);
    ExpectNear(mask->localPosition(), Vector3());
    ExpectNear(hanging->localPosition(), Vector3(0, 0, 0.1f));
}

TEST_F(FollowTest, APanelPitchesTowardTheHeadButNeverTurnsSideways) {
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    panel->transform()->SetPosition(Vector3(2, 1, 2));
    Ref<LookAtCameraUpdate> look = panel->AddComponent<LookAtCameraUpdate>();
    look->Head = m_Head;
    m_Head->SetPosition(Vector3(0, 2, 0));
    m_Host.RunFrames(1);
    // Forward points from the head to the panel: (2, 1, 2) - (0, 2, 0) is (2, -1, 2). The sideways
    // part is dropped, which leaves (0, -1, 2), so the panel tilts but gets no yaw.
    ExpectNear(panel->transform()->forward(), Vector3(0, -1, 2).Normalized());
}

}  // namespace
}  // namespace dirudu
