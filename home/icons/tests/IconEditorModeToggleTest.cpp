/*
 * Checks the classic and the common edit-mode toggle, of which the design setting leaves one
 * active. StartView writes the settings, builds the icon page view on its status bar anchor and
 * picks both toggles out of the holder below it. The tests then change the mode through the
 * mediator, the toggles' handlers, button clicks or the laser, or send icon events over the bus,
 * and read which objects show. Mode and analytics are static, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconFactory.h"
#include "home/icons/IconEditorModeToggle.h"
#include "home/icons/IconEditorModeToggle_common.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconPageView.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/tests/pointer/PointerFixture.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

// Analytics events by name with their one string parameter.
class EditModeAnalytics : public DataAnalysisSystem {
public:
    // Appends one entry per event, so a repeated or unexpected event changes the whole string and
    // fails an exact comparison.
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        *Sent += name + " " + parameter + "=" + value + ";";
    }
    using DataAnalysisSystem::LogEvent;
    // Shared, so a test can keep a copy and go on reading after the analytics object itself has
    // been moved into the manager.
    std::shared_ptr<std::string> Sent = std::make_shared<std::string>();
};

// The icon page view with the status bar of the design under test, 2.5 m ahead of the laser.
class IconEditorModeToggleTest : public testing::PointerFixture {
protected:
    void TearDown() override {
        IconGroupMediator::SetIconEditorMode(false);
        DataAnalysisManager::Reset();
        PointerFixture::TearDown();
    }
    // The settings are written on every call and before the view exists, so it is built for the
    // design under test and nothing left by an earlier test counts.
    void StartView(bool common, bool nativeApps = true) {
        AppSettings::UseCommonDesign() = common;
        AppSettings::supportNativeAppConfig() = nativeApps;
        StatusBarTemplates::Register();
        Ref<engine::SceneObject> anchor = engine::SceneObject::Create("StatusBarAnchor");
        anchor->transform()->SetPosition({0.0f, -0.3f, 2.5f});
        engine::SceneObject::Create("IconPageView")->AddComponent<IconPageView>()->m_StatusBarAnchor = anchor->transform();
        // The holder is not made here but appears under the anchor while these frames run; the
        // lookup below relies on it being there.
        Frames(5, 0.01f);
        Ref<engine::SceneObject> holder = anchor->transform()->Find(IconEditorModeToggle::HOLDER_NAME)->sceneObject();
        // The search has to include inactive objects, because in either design one of the two
        // toggles is switched off and both are needed.
        Classic = holder->GetComponentInChildren<IconEditorModeToggle>(true);
        Common = holder->GetComponentInChildren<IconEditorModeToggle_common>(true);
        ASSERT_TRUE(Classic && Common);
    }
    // Asks for the whole chain of parents, so an active button under a hidden toggle does not
    // count as shown, nor does a null object.
    static bool Shown(const Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

    Ref<IconEditorModeToggle> Classic;
    Ref<IconEditorModeToggle_common> Common;
};

TEST_F(IconEditorModeToggleTest, OneToggleSurvivesInEachDesignAndStaysBesideTheBarWhileItHides) {
    for (bool common : {false, true}) {
        SCOPED_TRACE(common ? "common" : "classic");
        if (common) {
            // The second design needs a fresh scene within the same test. Together with the
            // framework's own SetUp before and TearDown after the body, the calls stay paired.
            TearDown();
            SetUp();
        }
        StartView(common);
        EXPECT_EQ(Classic->sceneObject()->activeSelf(), !common);
        EXPECT_EQ(Common->sceneObject()->activeSelf(), common);
        IconGroupMediator::SetIconEditorMode(true);
        Frames(1, 0.01f);
        const Ref<engine::SceneObject> exit =
            common ? Common->m_ExitModeBtn->sceneObject() : Classic->m_ExitModeBtn->sceneObject();
        EXPECT_TRUE(Shown(exit)) << "the way out shows in edit mode, with the bar hidden or not";
    }
}

TEST_F(IconEditorModeToggleTest, TheClassicExitButtonShowsInEditModeAndEndsIt) {
    StartView(false);
    EXPECT_FALSE(Classic->m_ExitModeBtn->sceneObject()->activeSelf());
    Classic->OnEnterModeButtonClick();
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
    // Checked before any frame runs, so the button has to appear through the mode change itself
    // and not through a later update.
    ASSERT_TRUE(Classic->m_ExitModeBtn->sceneObject()->activeSelf());
    Frames(2, 0.01f);
    EXPECT_TRUE(AimRightLaserAtButton(Classic->m_ExitModeBtn->transform()));
    // Press and release fall into separate frames, so the pointer gets to see the trigger down
    // before it goes up.
    Trigger(true);
    Frames(1, 0.01f);
    Trigger(false);
    Frames(2, 0.01f);
    EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());
    EXPECT_FALSE(Classic->m_ExitModeBtn->sceneObject()->activeSelf());
}

TEST_F(IconEditorModeToggleTest, TheCommonButtonsTakeTurnsAndTheEnterButtonNeedsPhoneApplications) {
    for (bool nativeApps : {true, false}) {
        SCOPED_TRACE(nativeApps ? "with phone applications" : "without");
        if (!nativeApps) {
            TearDown();
            SetUp();
        }
        StartView(true, nativeApps);
        const Ref<engine::SceneObject> enter = Common->m_EnterModeBtn->sceneObject();
        const Ref<engine::SceneObject> exit = Common->m_ExitModeBtn->sceneObject();
        // Both buttons share one position, so showing them together would put one on top of the
        // other; the checks below see that one hides as the other shows.
        EXPECT_EQ(exit->transform()->position(), enter->transform()->position()) << "one place for both";
        EXPECT_EQ(Shown(enter), nativeApps);
        EXPECT_FALSE(Shown(exit));
        IconGroupMediator::SetIconEditorMode(true);
        EXPECT_FALSE(Shown(enter));
        EXPECT_TRUE(Shown(exit));
        Common->m_ExitModeBtn->Click();
        EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());
        // Leaving edit mode brings the enter button back only where phone applications are
        // supported; without them neither button shows.
        EXPECT_EQ(Shown(enter), nativeApps);
        if (nativeApps) {
            Common->m_EnterModeBtn->Click();
            EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
            IconGroupMediator::SetIconEditorMode(false);
        }
    }
}

TEST_F(IconEditorModeToggleTest, ACarriedWebEntryHidesTheCommonToggleUntilItIsDropped) {
    StartView(true);
    AppIconFactory::RegisterTemplates();
    // The entry is read for its kind first and moved into Init only afterwards; moved earlier, the
    // pointer would be empty when CreateAppIcon needs it.
    auto make = [](std::shared_ptr<AppInfo> entry) {
        Ref<AppIcon> icon = AppIconFactory::CreateAppIcon(*entry);
        icon->Init(std::move(entry));
        return icon;
    };
    Ref<AppIcon> web = make(std::make_shared<AppInfo>(APPType::WebView, "Site", "web.site", std::string("https://a.b")));
    auto phoneEntry = std::make_shared<AppInfo>("Chess", "com.example.chess");
    phoneEntry->SetAppType(APPType::Native);
    Ref<AppIcon> phone = make(phoneEntry);
    Ref<EventCenter> bus = EventCenter::Instance();
    const Ref<engine::SceneObject> toggle = Common->sceneObject();

    // Outside edit mode, or with another entry, nothing changes.
    bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, {}, web);
    EXPECT_TRUE(toggle->activeSelf());
    IconGroupMediator::SetIconEditorMode(true);
    bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, {}, phone);
    EXPECT_TRUE(toggle->activeSelf());
    // The event's parameter can hold any type, so a listener has to check what it got; a string is
    // passed over and the toggle stays.
    bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, {}, std::string("not an icon"));
    EXPECT_TRUE(toggle->activeSelf());
    bus->DispatchEvent(AppIcon::EVENT_PICKUP_ICON, {}, web);
    EXPECT_FALSE(toggle->activeSelf());
    // Dropping a different icon does not end the hiding: the toggle stays away until the web entry
    // itself is dropped.
    bus->DispatchEvent(AppIcon::EVENT_DROP_ICON, {}, phone);
    EXPECT_FALSE(toggle->activeSelf());
    bus->DispatchEvent(AppIcon::EVENT_DROP_ICON, {}, web);
    EXPECT_TRUE(toggle->activeSelf());
}

TEST_F(IconEditorModeToggleTest, TheStatusBarControlSwitchesTheModeAndReportsItsTrigger) {
    auto analytics = std::make_unique<EditModeAnalytics>();
    // The copy is taken before the move below, after which the local pointer is empty.
    std::shared_ptr<std::string> sent = analytics->Sent;
    // Installed before the view is built, so the exact comparison below also shows that building
    // it reports nothing.
    DataAnalysisManager::Install(std::move(analytics));
    StartView(false);
    Classic->OnToggleValueChanged(true);
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
    EXPECT_EQ(*sent, "vezaruvuzer_edit_mode trigger=status_bar;");
    Classic->OnToggleValueChanged(false);
    EXPECT_FALSE(IconGroupMediator::IsIconEditorMode());
    EXPECT_EQ(*sent, "vezaruvuzer_edit_mode trigger=status_bar;") << "leaving is not reported";
}

}  // namespace
}  // namespace dirudu
