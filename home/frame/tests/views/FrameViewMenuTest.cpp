/*
 * Drives the menu with the HOME key, the follow mode and window events, and reads where its anchor
 * ends up and which states it reports. Show places the anchor from the head's pose at once, while
 * folding and unfolding take stepped frames. Reports arrive over the event centre and are kept in
 * States, where true means shown.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The wall with one frame and the head, as the main camera, at standing height.
class FrameViewMenuTest : public testing::FrameViewFixture {
protected:
    // Show and the clearing of States come last, so that a test starts from a shown wall in front
    // of the head with nothing recorded. The follow mode is a static setting, which is why
    // TearDown puts 0 back.
    void SetUp() override {
        FrameViewFixture::SetUp();
        Head->sceneObject()->SetTag("MainCamera");
        Head->sceneObject()->AddComponent<engine::Camera>();
        Head->SetPosition({0.0f, 1.6f, 0.0f});
        Rig.right->transform()->SetPosition({0.0f, 1.6f, 0.0f});
        SharedSettings::SetFollowMode(0, false);
        Add("day", FrameType::SysWeekDay, {0, 0});
        EventCenter::Instance()->AddEventListener(Constant::Event_MainMenu_OnActiveStateChanged,
                                                  EventCenter::Handler(this, &FrameViewMenuTest::OnState));
        Menu->Show(false);
        States.clear();
    }
    void TearDown() override {
        SharedSettings::SetFollowMode(0, false);
        FrameViewFixture::TearDown();
    }
    void OnState(const std::any&, const EventCenter::Args& args) { States.push_back(std::any_cast<bool>(args.param)); }
    // A positive pitch looks down: 30 is down, and 340, the same as -20, is up.
    void Look(float pitch, float yaw = 0.0f, float roll = 0.0f) { Head->SetRotation(Quaternion::Euler(pitch, yaw, roll)); }
    // One frame pressed and one released, so that a second call counts as a new press.
    void Home() {
        Scripted->Held[0] = ControllerButton::HOME;
        Step(1);
        Scripted->Held[0] = NoButton;
        Step(1);
    }
    engine::Ref<engine::Transform> Anchor() { return Menu->GetAnchor(); }

    std::vector<bool> States;
};

TEST_F(FrameViewMenuTest, HomeTogglesTheWallInSightEndsEditModeFirstAndBringsItBackWhenTurnedAway) {
    Mediator->SetIsEditFrameLayout(true);
    Home();
    EXPECT_FALSE(Mediator->IsEditFrameLayout());
    EXPECT_TRUE(Menu->IsShowing()) << "HOME in edit mode only ends it";
    EXPECT_TRUE(States.empty());

    Home();
    EXPECT_FALSE(Menu->IsShowing());
    EXPECT_EQ(States, std::vector<bool>{false});
    Step(20);
    EXPECT_NEAR(Anchor()->localScale().y, 0.01f, 1e-4f) << "folded flat";
    EXPECT_GT(Anchor()->position().x, 9000.0f) << "then parked out of reach";
    Home();
    EXPECT_TRUE(Menu->IsShowing());
    Step(20);
    EXPECT_NEAR(Anchor()->localScale().y, 1.0f, 1e-4f);

    // Turned away, HOME brings the wall in front instead of hiding it.
    Look(0.0f, 180.0f);
    Home();
    EXPECT_TRUE(Menu->IsShowing());
    EXPECT_EQ(States.back(), true);
    EXPECT_NEAR(Vector3::Angle(Anchor()->forward(), Vector3::back), 0.0f, 0.1f);
}

TEST_F(FrameViewMenuTest, TheWallStandsLevelAndLowerWhileTheHeadLooksLevelElseTiltedWithIt) {
    struct Case {
        const char* name;
        int followMode;
        float pitch;
        float drop;
        float tilt;
    };
    // Level is a pitch of 5 here: with follow mode 0 the anchor drops from 1.6 to 1.55 and stays
    // untilted, with mode 2 it keeps 1.6. At 30 or 340 there is no drop and the tilt is the head's
    // pitch.
    const Case cases[] = {{"level, head tracked", 0, 5.0f, 0.05f, 0.0f},
                          {"level, no head tracking", 2, 5.0f, 0.0f, 0.0f},
                          {"looking down", 0, 30.0f, 0.0f, 30.0f},
                          {"looking up", 0, 340.0f, 0.0f, -20.0f}};
    for (const Case& c : cases) {
        SharedSettings::SetFollowMode(c.followMode, false);
        Look(c.pitch, 40.0f, 0.0f);
        Menu->Show(false);
        EXPECT_NEAR(Anchor()->position().y, 1.6f - c.drop, 1e-4f) << c.name;
        // With a yaw of 40 an anchor placed ahead of the head would have an x of its own; zero
        // shows that it stands at the head.
        EXPECT_NEAR(Anchor()->position().x, 0.0f, 1e-4f) << c.name;
        const Vector3 euler = Anchor()->rotation().EulerAngles();
        // DeltaAngle turns the 0 to 360 reading into a signed one, so 340 compares as -20.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.x), c.tilt, 0.05f) << c.name;
        EXPECT_NEAR(euler.y, 40.0f, 0.05f) << c.name;
        EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, euler.z), 0.0f, 0.05f) << c.name << ": never rolled";
    }
    // Rolled while looking down: the roll goes all the same.
    Look(30.0f, 0.0f, 25.0f);
    Menu->Show(false);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, Anchor()->rotation().EulerAngles().z), 0.0f, 0.05f);
}

TEST_F(FrameViewMenuTest, APanelUpDirectionLosesOnlyASlightRollNearLevel) {
    struct Case {
        float pitch, roll;
        bool rollRemoved;
    };
    // The rows bracket both limits: pitch 15 still counts as near level and 30 does not, roll 15
    // is slight and 25 is not.
    for (const Case& c : {Case{15.0f, 15.0f, true}, Case{15.0f, 25.0f, false}, Case{30.0f, 10.0f, false}, Case{0.0f, 5.0f, true}}) {
        Look(c.pitch, 0.0f, c.roll);
        const Vector3 up = FrameViewMenu::GetMenuPanelUpDirection(Head);
        // This cross product is horizontal, so an up direction at right angles to it has no roll
        // left.
        const Vector3 side = Vector3::Cross(Head->forward(), Vector3::up);
        if (c.rollRemoved) {
            EXPECT_NEAR(Vector3::Dot(up.Normalized(), side.Normalized()), 0.0f, 1e-4f) << c.pitch << "/" << c.roll;
            EXPECT_GT(Vector3::Angle(up, Head->up()), 1.0f);
        } else {
            EXPECT_NEAR(Vector3::Angle(up, Head->up()), 0.0f, 1e-3f) << c.pitch << "/" << c.roll;
        }
    }
}

TEST_F(FrameViewMenuTest, WindowsHideAndShowTheWallUnlessMenuCommandsAreIgnored) {
    EventCenter& bus = *EventCenter::Instance();
    bus.DispatchEvent(MovableWidget::WIDGET_OPENED);
    EXPECT_FALSE(Menu->IsShowing());
    EXPECT_EQ(States, std::vector<bool>{false});
    Step(20);
    EXPECT_NEAR(Anchor()->localScale().y, 0.01f, 1e-4f);
    bus.DispatchEvent(MovableWidget::WIDGET_ALL_CLOSED);
    EXPECT_TRUE(Menu->IsShowing());
    EXPECT_EQ(States, (std::vector<bool>{false, true}));
    bus.DispatchEvent(MovableWidget::WIDGET_ALL_COLLECTED);
    bus.DispatchEvent(MovableWidget::OPENED_WIDGET_REOPEN);
    // The wall is already hidden when the last event comes, and the hide is reported again all the
    // same.
    EXPECT_EQ(States, (std::vector<bool>{false, true, false, false}));

    Menu->Show(false);
    States.clear();
    Menu->IgnoreMenuCommand = true;
    const Vector3 at = Anchor()->position();
    Look(0.0f, 180.0f);
    bus.DispatchEvent(MovableWidget::WIDGET_OPENED);
    bus.DispatchEvent(Constant::Event_MainMenu_Toggle);
    Home();
    // A hide that got through would have parked the anchor far away within these frames, which the
    // exact comparison below would catch.
    Step(20);
    EXPECT_TRUE(Menu->IsShowing());
    EXPECT_TRUE(States.empty());
    EXPECT_EQ(Anchor()->position(), at) << "nothing moves";
}

}  // namespace
}  // namespace dirudu
