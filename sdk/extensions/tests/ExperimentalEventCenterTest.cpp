/*
 * Checks which raycaster the event center returns and what that raycaster hits. The event center
 * is asked through static calls, so the answer depends on the mode and domain hand set on ZVInput
 * and on which of the rig's raycasters are enabled.
 */
#include "sdk/extensions/compositor/ExperimentalEventCenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

class ExperimentalEventCenterTest : public testing::PointerFixture {};

TEST_F(ExperimentalEventCenterTest, TheModeAndTheDomainHandChooseTheRaycasterNotTheHandAsked) {
    using testing::PointerRig;
    struct Case {
        RaycastModeEnum mode;
        ControllerHandEnum domain;
        ControllerHandEnum asked;
        engine::Ref<ZVPointerRaycaster> PointerRig::*expected;
    };
    // The laser rows ask for the hand opposite to the domain hand, so a lookup by the asked hand
    // would return the other raycaster and fail.
    for (const Case& c : std::vector<Case>{
             {RaycastModeEnum::Laser, ControllerHandEnum::Left, ControllerHandEnum::Right, &PointerRig::left},
             {RaycastModeEnum::Laser, ControllerHandEnum::Right, ControllerHandEnum::Left, &PointerRig::right},
             {RaycastModeEnum::Gaze, ControllerHandEnum::Left, ControllerHandEnum::Left, &PointerRig::gaze}}) {
        ZVInput::SetRaycastMode(c.mode);
        ZVInput::SetDomainHandMode(c.domain);
        EXPECT_EQ(experimental::ZVEventCenter::GetRaycaster(c.asked), Rig.*c.expected)
            << static_cast<int>(c.mode) << ToString(c.domain);
    }
}

TEST_F(ExperimentalEventCenterTest, TheTargetIsWhatTheCurrentRaycasterHitsOrNothing) {
    // Leaves the right raycaster as the one able to hit the box.
    Rig.left->SetEnabled(false);
    Rig.gaze->SetEnabled(false);
    EXPECT_FALSE(experimental::ZVEventCenter::GetCurrentRaycastTarget());
    engine::Ref<engine::SceneObject> box = Box("Box", {0, 0, 2});
    Frames(1);
    EXPECT_EQ(experimental::ZVEventCenter::GetCurrentRaycastTarget(), box);
}

}  // namespace
}  // namespace dirudu
