/*
 * Drives one icon with a scripted controller, frame by frame, and checks how presses, slides and
 * holds become clicks, long presses, pick-ups and open requests. Input is written into the
 * scripted state and takes effect when Step runs frames, so the order of writes and steps is part
 * of each gesture. Results come back along three ways: the icon's own click signal, the event bus,
 * and a mediator that collects the frame facade's notifications. Design choice, edit mode and
 * group mediator are static state, which TearDown puts back for the next test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/frame/FrameMediator.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/AppIconInteractionEffect.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/tests/support/IconsPointerFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The frame facade's "Event_FrameModule_OpenAppInfo" notifications.
class OpenRequests : public mvc::Mediator {
public:
    OpenRequests() : mvc::Mediator("OpenRequestsOfIcons") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_FrameModule_OpenAppInfo}; }
    void HandleNotification(const mvc::Notification& notification) override {
        // The by-value any_cast throws std::bad_any_cast when the body holds another type, so a
        // changed body fails the test instead of being skipped.
        Bodies.push_back(std::any_cast<OpenAppInfoBody>(notification.Body()));
    }
    std::vector<OpenAppInfoBody> Bodies;
};

// An icon 2 m ahead of the pointer rig's right laser, which rests on it; the icon's long presses
// and pick-ups as the event bus carries them.
class AppIconPointerTest : public testing::IconsPointerFixture {
protected:
    void SetUp() override {
        IconsPointerFixture::SetUp();
        // UseCommonDesign hands out a reference to the setting itself, which the tests assign
        // through; the old value is kept for TearDown.
        m_Common = AppSettings::UseCommonDesign();
        auto listen = [this](const char* name, std::vector<Ref<AppIcon>>& into) {
            EventCenter::Instance()->AddEventListener(name, [&into](const std::any&, const EventCenter::Args& args) {
                // The pointer form of any_cast gives null for another type, so an event that
                // carries no icon is passed over.
                if (const auto* icon = std::any_cast<Ref<AppIcon>>(&args.param)) into.push_back(*icon);
            });
        };
        listen(AppIcon::EVENT_LONG_PRESS_ICON, LongPresses);
        listen(AppIcon::EVENT_PICKUP_ICON, PickUps);
        Entry = std::make_shared<AppInfo>("Notes", "com.example.notes");
        // The type comes before the factory call, since the factory chooses by it whether there is
        // an icon to make.
        Entry->SetAppType(APPType::Native);
        Icon = AppIconFactory::CreateAppIcon(*Entry);
        ASSERT_TRUE(Icon);
        Icon->Init(Entry);
        Icon->transform()->SetPosition(Vector3(0.0f, 0.0f, 2.0f));
        Icon->OnClick.Subscribe([this] { ++Clicks; });
        // Past the click interval of the clock's start, with the laser on the icon.
        Step(40);
    }
    void TearDown() override {
        // The edit mode test installs a mediator that lives on its own stack and is gone by now,
        // so the static pointer is cleared first.
        IconGroupMediator::SetInstance(nullptr);
        IconGroupMediator::SetIconEditorMode(false);
        AppSettings::UseCommonDesign() = m_Common;
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        IconsPointerFixture::TearDown();
    }

    void Press(Vector2 touch) {
        // Trigger and finger are set before the same frame runs, so the press begins with the
        // finger at a known place from which a slide is measured.
        Scripted->Held[0] = ControllerButton::TRIGGER;
        Scripted->Touching[0] = true;
        Scripted->Touch[0] = touch;
        Step(1);
    }
    void MoveFinger(Vector2 touch) {
        Scripted->Touch[0] = touch;
        Step(1);
    }
    // The trigger lets go with the finger where it is; the finger leaves a frame later.
    void Release() {
        // The touch is zeroed after the frame that carries the release. Done together, a finger
        // that had slid to 0.031 would appear at 0 in that frame.
        Scripted->Held[0] = NoButton;
        Step(1);
        Scripted->Touching[0] = false;
        Scripted->Touch[0] = {};
        Step(1);
    }
    void Tap() {
        Press({});
        Release();
    }
    std::shared_ptr<OpenRequests> ListenToFrame() {
        auto requests = std::make_shared<OpenRequests>();
        // Asking for the frame facade brings the "FrameModule" core into being. A test that needs
        // the core absent has to act before calling this.
        FacadeRefer::FrameFacade()->RegisterMediator(requests);
        return requests;
    }

    bool m_Common = false;
    std::shared_ptr<AppInfo> Entry;
    Ref<AppIcon> Icon;
    int Clicks = 0;
    std::vector<Ref<AppIcon>> LongPresses;
    std::vector<Ref<AppIcon>> PickUps;
};

TEST_F(AppIconPointerTest, APressIsAClickOnlyWithoutSlideAndReleasedInTimeAndAHoldIsALongPress) {
    std::shared_ptr<OpenRequests> requests = ListenToFrame();
    // The slide limit is inclusive: 0.03 still clicks and 0.031 does not. Press and MoveFinger run
    // a frame each as well, so a hold lasts somewhat longer than heldFrames. The fourth row falls
    // between the two time limits, too late for a click and too early for a long press.
    const struct {
        const char* name;
        float slide;
        int heldFrames;
        bool click;
        bool longPress;
    } cases[] = {
        {"a still tap", 0.0f, 1, true, false},
        {"a slide of exactly 0.03", 0.03f, 1, true, false},
        {"a slide past 0.03", 0.031f, 1, false, false},
        {"released after 0.5 s", 0.0f, 36, false, false},
        {"held past 0.8 s", 0.0f, 54, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clicks = 0;
        LongPresses.clear();
        requests->Bodies.clear();
        Press({0.0f, 0.0f});
        MoveFinger({c.slide, 0.0f});
        Step(c.heldFrames);
        Release();
        // Leaves room for a late click or request, so that a count of zero means none came.
        Step(2);
        EXPECT_EQ(Clicks, c.click ? 1 : 0);
        EXPECT_EQ(requests->Bodies.size(), c.click ? 1u : 0u) << "only a click opens the entry";
        ASSERT_EQ(LongPresses.size(), c.longPress ? 1u : 0u);
        if (c.longPress) {
            EXPECT_EQ(LongPresses[0], Icon);
        }
    }
    EXPECT_EQ(Icon->LongPressInterval, AppIcon::LONG_PRESS_INTERVAL);
}

TEST_F(AppIconPointerTest, AClickOutsideEditModeAsksTheHomeFrameToOpenTheEntryAtTheIcon) {
    // Without the frame module only the click is raised.
    Tap();
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(mvc::Facade::HasCore("FrameModule"));

    std::shared_ptr<OpenRequests> requests = ListenToFrame();
    Tap();
    // One request after two taps: the tap made without the frame module was not kept for later.
    ASSERT_EQ(requests->Bodies.size(), 1u);
    EXPECT_EQ(requests->Bodies[0].first, Entry);
    EXPECT_EQ(requests->Bodies[0].second, Icon->transform());
}

TEST_F(AppIconPointerTest, InEditModeTheClassicDesignPicksUpOnClickAndTheCommonDesignOnAHeldPress) {
    std::shared_ptr<OpenRequests> requests = ListenToFrame();
    IconGroupMediator mediator;
    IconGroupMediator::SetInstance(&mediator);
    IconGroupMediator::SetIconEditorMode(true);

    AppSettings::UseCommonDesign() = false;
    Tap();
    ASSERT_EQ(PickUps.size(), 1u) << "the classic click picks up";
    EXPECT_TRUE(Icon->IsPickedUp());
    EXPECT_FALSE(Icon->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(mediator.IsCarryingIcon());
    EXPECT_TRUE(requests->Bodies.empty()) << "nothing opens in edit mode";

    // A carried icon is not picked up again; dropped, it takes the laser again.
    Icon->OnDrop();
    EXPECT_FALSE(Icon->IsPickedUp());
    EXPECT_TRUE(Icon->GetComponent<engine::BoxCollider>()->enabled());
    // OnDrop is the icon's half of a drop. The test bypasses the mediator's half, so the
    // mediator's record of the carried icon is cleared by hand.
    mediator.m_CarriedIcon = nullptr;
    // The pick-up turned the laser's pointing off; the mediator's own drop turns it back on.
    Rig.right->SetEnabled(true);
    Step(2);

    AppSettings::UseCommonDesign() = true;
    PickUps.clear();
    Tap();
    EXPECT_TRUE(PickUps.empty()) << "a common click in edit mode does nothing more";
    // A slide past 0.03 cancels the delayed press; a still press of 0.15 s picks up.
    Press({0.0f, 0.0f});
    MoveFinger({0.05f, 0.0f});
    // The same 12 frames as in the still press below, so the slide of 0.05 is what makes the
    // difference between no pick-up and one.
    Step(12);
    Release();
    EXPECT_TRUE(PickUps.empty());
    Press({0.0f, 0.0f});
    Step(12);
    // Checked before Release: the pick-up comes while the trigger is still held.
    ASSERT_EQ(PickUps.size(), 1u);
    EXPECT_EQ(PickUps[0], Icon);
    Release();
}

TEST_F(AppIconPointerTest, ALongPressAsksForEditModeUnlessTheCommonDesignIsAlreadyEditing) {
    const struct {
        bool common;
        bool editing;
        bool sent;
    } cases[] = {{false, false, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.common ? "common" : "classic") + (c.editing ? ", editing" : ""));
        AppSettings::UseCommonDesign() = c.common;
        IconGroupMediator::SetIconEditorMode(c.editing);
        LongPresses.clear();
        // Held still past 0.8 s, the finger off the pad so that no delayed press runs.
        Scripted->Held[0] = ControllerButton::TRIGGER;
        Step(60);
        Release();
        EXPECT_EQ(LongPresses.size(), c.sent ? 1u : 0u);
    }
}

TEST_F(AppIconPointerTest, TheLayersFollowTheLaserAndReturnToRestOnceItLeavesOrTheIconIsPickedUp) {
    Ref<AppIconInteractionEffect> effect = Icon->sceneObject()->GetComponentInChildren<AppIconInteractionEffect>();
    ASSERT_TRUE(effect);
    Ref<engine::Transform> main = effect->transform();
    Ref<engine::Transform> front = effect->Icon_Front->transform();
    // The effect's own start values serve as the reference, so the checks hold for whatever size
    // and place the template gives the layers.
    const Vector3 rest = effect->startScale;
    const Vector3 frontRest = effect->startFrontPos;

    // Aimed off the icon's centre, because the front part's shift to the side is what the test
    // looks for.
    testing::PointerRig::Aim(Rig.right, Vector3::zero, Vector3(0.03f, 0.02f, 2.0f));
    Step(60);
    EXPECT_TRUE(effect->IsHovering());
    EXPECT_NEAR(main->localScale().x, rest.x * effect->ratio_main, 1e-3f);
    EXPECT_GT(front->localPosition().x, frontRest.x) << "the front part follows the laser";

    // Off the icon: back to rest over a second, not at once.
    testing::PointerRig::Aim(Rig.right, Vector3::zero, Vector3(1.0f, 0.0f, 2.0f));
    Step(6);
    // The hover flag drops at once while the scale lags behind, so hovering and idle are separate
    // states: here the effect is neither.
    EXPECT_FALSE(effect->IsHovering());
    EXPECT_GT(main->localScale().x, rest.x + 1e-3f) << "still on its way back";
    Step(60);
    EXPECT_TRUE(effect->IsIdle());
    EXPECT_NEAR(main->localScale().x, rest.x, 1e-4f);
    EXPECT_NEAR(front->localPosition().x, frontRest.x, 1e-5f);

    // Hovered again, a pick-up sends it to rest while the laser still points at it.
    testing::PointerRig::Aim(Rig.right, Vector3::zero, Vector3(0.03f, 0.02f, 2.0f));
    Step(60);
    ASSERT_FALSE(effect->IsIdle());
    // Called directly, without a trigger press, so that the pick-up alone is what sends the layers
    // back.
    Icon->OnPickedUp();
    Step(70);
    EXPECT_TRUE(effect->IsIdle());
    EXPECT_NEAR(main->localScale().x, rest.x, 1e-4f);
}

}  // namespace
}  // namespace dirudu
