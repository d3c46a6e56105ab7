/*
 * Places the status bar from its template in front of the pointer fixture's right laser and checks
 * that each named button can be hit, which fails if a button is missing, covered or without a hit
 * area.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;

class StatusBarLaserTest : public testing::PointerFixture {};

TEST_F(StatusBarLaserTest, TheLaserReachesTheBarsButtons) {
    StatusBarTemplates::Register();
    Ref<engine::SceneObject> bar = engine::Templates::Instantiate(StatusBarTemplates::COMMON);
    bar->transform()->SetPosition({0, -0.3f, 2.5f});
    Frames(5, 0.01f);  // laid out and drawn
    for (const char* name : {"Exit", "Help", "Mirror"}) {
        Ref<engine::Transform> button = bar->transform()->Find(name);
        // A missing button ends the test here, before the aim uses it.
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(AimRightLaserAtButton(button)) << name;
    }
}

}  // namespace
}  // namespace dirudu
