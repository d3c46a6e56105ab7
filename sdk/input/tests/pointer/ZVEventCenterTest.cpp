/*
 * Checks the static queries that answer for whichever raycaster is in use: which one it is, what
 * it hits, a temporary block on its reach, and whether a press has turned into a scroll. The
 * raycast mode and the domain hand choose the raycaster, and the target queries follow that
 * choice. This state is shared by the whole process, so the fixture resets it before and after
 * each test.
 */
#include "sdk/input/ZVEventCenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

class ZVEventCenterTest : public testing::PointerFixture {};

TEST_F(ZVEventCenterTest, TheCurrentRaycasterFollowsTheModeAndTheDomainHand) {
    using testing::PointerRig;
    struct Case {
        RaycastModeEnum mode;
        ControllerHandEnum hand;
        engine::Ref<ZVPointerRaycaster> PointerRig::*expected;
    };
    // In gaze mode the hand makes no difference: both rows expect the gaze raycaster.
    for (const Case& c : std::vector<Case>{{RaycastModeEnum::Laser, ControllerHandEnum::Left, &PointerRig::left},
                                           {RaycastModeEnum::Laser, ControllerHandEnum::Right, &PointerRig::right},
                                           {RaycastModeEnum::Gaze, ControllerHandEnum::Left, &PointerRig::gaze},
                                           {RaycastModeEnum::Gaze, ControllerHandEnum::Right, &PointerRig::gaze}}) {
        ZVInput::SetRaycastMode(c.mode);
        ZVInput::SetDomainHandMode(c.hand);
        EXPECT_EQ(ZVEventCenter::GetRaycaster(), Rig.*c.expected) << static_cast<int>(c.mode) << ToString(c.hand);
    }
}

TEST_F(ZVEventCenterTest, TheTargetIsWhatTheCurrentRaycasterHitsOrNothing) {
    Rig.left->SetEnabled(false);
    Rig.gaze->SetEnabled(false);
    EXPECT_FALSE(ZVEventCenter::GetCurrentRaycastTarget());
    engine::Ref<engine::SceneObject> box = Box("Box", {0, 0, 2});
    Frames(1);
    EXPECT_EQ(ZVEventCenter::GetCurrentRaycastTarget(), box);
    // The unit box is centred at z = 2, so its near face is hit at 1.5.
    EXPECT_NEAR(ZVEventCenter::GetCurrentRaycastHit().worldPosition.z, 1.5f, 1e-4f);
    // No frame runs after the switch; the query looks up the current raycaster at the time of the
    // call.
    ZVInput::SetDomainHandMode(ControllerHandEnum::Left);
    EXPECT_FALSE(ZVEventCenter::GetCurrentRaycastTarget()) << "the left laser has not cast";
}

TEST_F(ZVEventCenterTest, UnblockingRestoresTheFarDistanceFoundFirst) {
    Rig.right->SetNearDistance(0.1f);
    Rig.right->SetFarDistance(12.0f);
    // Called for its effect: the far distance of 12 has to be noted before the block changes it.
    ZVEventCenter::GetRaycaster();
    ZVEventCenter::SetRaycasterTempBlockEnabled(true);
    // A blocked raycaster reaches 0.001 past its near distance: 0.1 + 0.001 = 0.101 here.
    EXPECT_FLOAT_EQ(Rig.right->FarDistance(), 0.101f);
    EXPECT_FLOAT_EQ(Rig.gaze->FarDistance(), 0.001f);
    // A far distance set during the block is lost, since unblocking writes back the noted 12 and
    // not this 3.
    Rig.right->SetFarDistance(3.0f);
    ZVEventCenter::SetRaycasterTempBlockEnabled(false);
    EXPECT_FLOAT_EQ(Rig.right->FarDistance(), 12.0f);
    EXPECT_FLOAT_EQ(Rig.left->FarDistance(), 20.0f);
}

TEST_F(ZVEventCenterTest, APressBecomesAScrollPastItsDistanceUntilTheFrameAfterTheRelease) {
    EXPECT_FALSE(ZVEventCenter::IsTouchScrolling());
    struct Case {
        float moved;
        bool scrolling;
    };
    // A move of 0.05 is still a press, while 0.1 already counts as a scroll.
    for (const Case& c : std::vector<Case>{{0.05f, false}, {0.1f, true}}) {
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = {0, 0};
        Trigger(true);
        Frames(1);
        Scripted->Touch[0] = {0, c.moved};
        Frames(1);
        EXPECT_EQ(ZVEventCenter::IsTouchScrolling(), c.scrolling) << c.moved;
        // The finger returns to where it began. A scroll once started stays one, as the state does
        // not follow the current offset.
        Scripted->Touch[0] = {0, 0};
        Frames(1);
        EXPECT_EQ(ZVEventCenter::IsTouchScrolling(), c.scrolling) << c.moved;
        Trigger(false);
        Scripted->Touching[0] = false;
        // The scroll outlasts the release by this one frame, so code handling the release can
        // still tell it from a click.
        Frames(1);
        EXPECT_EQ(ZVEventCenter::IsTouchScrolling(), c.scrolling) << c.moved << ": kept in the frame of the release";
        Frames(1);
        EXPECT_FALSE(ZVEventCenter::IsTouchScrolling()) << c.moved;
    }
}

}  // namespace
}  // namespace dirudu
