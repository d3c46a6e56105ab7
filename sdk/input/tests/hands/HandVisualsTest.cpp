/*
 * Checks the two hand visuals, the capsule skeleton and the copied joints, against a hand whose
 * joints are written into the fake service. A test changes the service's hand, lets a frame carry
 * the change through the hands manager, and then reads the transforms of the visual's pieces.
 * Stopping the tracking must hide those pieces at once, without another frame. The fixture starts
 * tracking itself, so each visual is made while hand states are already flowing.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "sdk/input/hands/ZVHandCapsuleVisual.h"
#include "sdk/input/hands/ZVHandSimpleVisual.h"
#include "sdk/input/tests/support/HandsFixture.h"

namespace dirudu {
namespace {

using engine::LogType;

class HandVisualsTest : public testing::HandsFixture {
protected:
    // Leaves tracking running with a right hand whose palm is at x = 0.1. The wrist is added by
    // hand because the skeleton test needs one end of bone 1 at a known place; the hand then has
    // four seen joints in all.
    void SetUp() override {
        HandsFixture::SetUp();
        MakeInput();
        Frames(1);
        ASSERT_TRUE(ZVInput::Hands().StartHandTracking());
        Pose(Service->Right, {0.1f, 0, 0.4f}, engine::Quaternion::identity, 0.03f);
        Service->Right.jointsPoseDict[HandJointID::Wrist] = engine::Pose({0.1f, -0.06f, 0.38f}, engine::Quaternion::identity);
    }
    template <class Visual>
    engine::Ref<Visual> Make(const std::function<void(Visual&)>& configure) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("HandVisual");
        // The object stays inactive until configure has set the fields, so the component first
        // becomes active with its hand and template already chosen.
        object->SetActive(false);
        engine::Ref<Visual> visual = object->template AddComponent<Visual>();
        configure(*visual);
        object->SetActive(true);
        return visual;
    }
    // Compares by distance, so the error of the three axes together must stay within 1e-5; the
    // printed coordinates show where a failing piece really was.
    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
        EXPECT_NEAR(engine::Vector3::Distance(actual, expected), 0, 1e-5f) << actual.x << " " << actual.y << " " << actual.z;
    }
};

TEST_F(HandVisualsTest, TheSkeletonSpansEachBoneAndHidesWhenTrackingStops) {
    engine::Ref<ZVHandCapsuleVisual> visual = Make<ZVHandCapsuleVisual>([](ZVHandCapsuleVisual& v) { v.handEnum = HandEnum::RightHand; });
    ASSERT_EQ(visual->capsuleVisuals().size(), 22u);
    ASSERT_EQ(visual->jointVisuals().size(), 23u);
    // 22 bones and 23 joints make 45 children, one object for each piece.
    EXPECT_EQ(visual->transform()->childCount(), 45);
    for (const auto& bone : visual->capsuleVisuals()) {
        // Before the first frame there is no pose to show, so the bones have no size and those
        // with a collider keep it disabled.
        EXPECT_EQ(bone.m_VisualGO->transform()->localScale(), engine::Vector3::zero);
        if (bone.m_Collider) {
            EXPECT_FALSE(bone.m_Collider->enabled());
        }
    }
    Frames(1);

    // Bone 1 runs from the wrist; the thumb's first joint was never seen, so it ends at the origin.
    const ZVHandCapsuleVisual::CapsuleVisual& wristToThumb = visual->capsuleVisuals()[0];
    // The piece sits at the midpoint (0.05, -0.03, 0.19). The ends are about 0.397 apart and the y
    // scale is half of that, about 0.199, while x and z keep the fixed thickness of 0.006.
    const engine::Vector3 a(0.1f, -0.06f, 0.38f), b = engine::Vector3::zero;
    const engine::Ref<engine::Transform> piece = wristToThumb.m_VisualGO->transform();
    EXPECT_TRUE(wristToThumb.m_VisualGO->activeSelf());
    ExpectNear(piece->position(), (a + b) * 0.5f);
    ExpectNear(piece->up(), engine::Vector3::Normalize(a - b));
    ExpectNear(piece->localScale(), {0.006f, engine::Vector3::Distance(a, b) / 2, 0.006f});
    // jointVisuals is indexed by the numeric value of HandJointID, so its order must follow that
    // enum.
    const ZVHandCapsuleVisual::JointVisual& indexTip = visual->jointVisuals()[static_cast<int>(HandJointID::IndexTip)];
    ExpectNear(indexTip.m_VisualGO->transform()->position(), {0.1f, 0.08f, 0.4f});
    ExpectNear(indexTip.m_VisualGO->transform()->localScale(), {0.01f, 0.01f, 0.01f});

    ASSERT_TRUE(ZVInput::Hands().StopHandTracking());
    // No frame runs between the stop and these checks: the pieces have to be hidden by the time
    // StopHandTracking returns.
    for (const auto& bone : visual->capsuleVisuals()) EXPECT_FALSE(bone.m_VisualGO->activeSelf());
    for (const auto& joint : visual->jointVisuals()) EXPECT_FALSE(joint.m_VisualGO->activeSelf());
}

TEST_F(HandVisualsTest, ADisabledSkeletonHearsNoMoreHandStates) {
    engine::Ref<ZVHandCapsuleVisual> visual = Make<ZVHandCapsuleVisual>([](ZVHandCapsuleVisual& v) { v.handEnum = HandEnum::RightHand; });
    Frames(1);
    const engine::Ref<engine::Transform> tip = visual->jointVisuals()[static_cast<int>(HandJointID::IndexTip)].m_VisualGO->transform();
    visual->SetEnabled(false);
    // The service's hand jumps to x = -0.3 after the visual was disabled. A visual that still
    // listened would move its index tip there; the expected x is the old 0.1.
    Pose(Service->Right, {-0.3f, 0, 0.4f}, engine::Quaternion::identity, 0.03f);
    Frames(1);
    ExpectNear(tip->position(), {0.1f, 0.08f, 0.4f});
}

TEST_F(HandVisualsTest, SimpleCopiesAreMadeForSeenJointsAndHiddenWhenTheHandIsLost) {
    // The template has to be registered before the first frame makes the copies, and its box
    // collider is what SetHandCollidersEnabled is later checked on.
    engine::Templates::Register("Tests/HandJoint", [] {
        engine::Ref<engine::SceneObject> joint = engine::SceneObject::Create("Joint");
        joint->AddComponent<engine::BoxCollider>();
        return joint;
    });
    engine::Ref<ZVHandSimpleVisual> visual = Make<ZVHandSimpleVisual>([](ZVHandSimpleVisual& v) {
        v.handEnum = HandEnum::RightHand;
        v.jointTemplate = "Tests/HandJoint";
    });
    Frames(1);
    // Copies are made per seen joint, not for the whole enum, so a hand with four known joints
    // gives four entries.
    ASSERT_EQ(visual->joints.size(), 4u);
    const engine::Ref<engine::Transform> tip = visual->joints.at(HandJointID::IndexTip);
    EXPECT_EQ(tip->sceneObject()->name(), "IndexTip Transform");
    EXPECT_EQ(tip->parent(), visual->transform());
    ExpectNear(tip->localScale(), {0.01f, 0.01f, 0.01f});
    ExpectNear(tip->position(), {0.1f, 0.08f, 0.4f});
    visual->SetHandCollidersEnabled(false);
    EXPECT_FALSE(tip->sceneObject()->GetComponent<engine::BoxCollider>()->enabled());

    // Losing the hand only deactivates the copies. When it comes back, the map must still hold the
    // same transform, which shows that the copy was reused and not made again.
    Service->Right.isTracked = false;
    Frames(1);
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
    Service->Right.isTracked = true;
    Frames(1);
    EXPECT_TRUE(tip->sceneObject()->activeSelf());
    EXPECT_EQ(visual->joints.at(HandJointID::IndexTip), tip);
    ASSERT_TRUE(ZVInput::Hands().StopHandTracking());
    EXPECT_FALSE(tip->sceneObject()->activeSelf());
}

TEST_F(HandVisualsTest, AJointThatCannotBeCopiedIsReportedAndSkipped) {
    Make<ZVHandSimpleVisual>([](ZVHandSimpleVisual& v) {
        v.handEnum = HandEnum::RightHand;
        v.jointTemplate = "Tests/NoSuchJoint";
    });
    // Nothing is registered under the chosen template name, so the copy fails for the seen joints.
    // The frame must still finish, and it logs a single error for the index tip.
    Frames(1);
    EXPECT_EQ(Logs->Count(LogType::Error, "Create joint failed, joint ID = IndexTip"), 1);
}

}  // namespace
}  // namespace dirudu
