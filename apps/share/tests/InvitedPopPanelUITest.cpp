/*
 * Places invitation pop-ups by the index text given to Init, compares their positions, and then
 * runs frames to see when each one disappears.
 */
#include <gtest/gtest.h>

#include "apps/share/ui/InvitedPopPanelUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"

namespace dirudu {
namespace {

TEST(InvitedPopPanelUITest, PopUpsStandTwoMetresAheadAndStepRightAndUpByIndex) {
    engine::Host host;
    const auto make = [](const char* index) {
        auto panel = engine::SceneObject::Create("InvitedPopPanel")->AddComponent<InvitedPopPanelUI>();
        panel->Init({"Ann", "zv-20000", index});
        return panel;
    };
    const engine::Ref<InvitedPopPanelUI> first = make("0");
    const engine::Ref<InvitedPopPanelUI> second = make("1");
    // Text that is not wholly a number counts as no index, so the leading 1 does not move this
    // panel to the second place.
    const engine::Ref<InvitedPopPanelUI> third = make("1st");
    EXPECT_EQ(first->m_UserId, "zv-20000");
    const engine::Vector3 a = first->transform()->position();
    EXPECT_NEAR((a - engine::Vector3(0.0f, 0.0f, 2.0f)).Magnitude(), 0.0f, 1e-4f) << "two metres ahead at head height";
    const engine::Vector3 step = second->transform()->position() - a;
    const engine::Vector3 expected = (first->transform()->right() + first->transform()->up()) * 0.1f;
    EXPECT_NEAR((step - expected).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(step.Magnitude(), 0.1f * 1.41421356f, 1e-4f);
    EXPECT_NEAR((third->transform()->position() - a).Magnitude(), 0.0f, 1e-4f) << "no index: the first place";
    EXPECT_NEAR(first->transform()->forward().z, 1.0f, 1e-4f) << "facing away from the wearer";

    // Gone after the live time, later when it is changed.
    first->DestroyPopUpUI();
    second->DestroyPopUpUI();
    host.RunFrames(60);
    // The five seconds count from this change. Taking 60 frames as a second, 250 more frames are
    // about 4.2 seconds and the panel still stands; 310 are about 5.2 and it is gone. Counted from
    // the first call, it would already be missing at the earlier check.
    second->ChangeLiveTime(5.0f);
    host.RunFrames(4 * 60 + 10);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    host.RunFrames(60);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace dirudu
