/*
 * Covers the home's status bar, first its pure functions for dates, battery icons and the data
 * arrow, then the living bar in a scene put together by hand. RecordingHome stands in for the
 * home's services and keeps the dialogs' callbacks, so that a test can confirm a dialog itself.
 * The clock, battery and phone settings are scripted, and time passes only as frames run, so a
 * delay in seconds is checked as 60 frames for each. Build has to come first in tests that use
 * m_Bar; the last two build their own bars.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "StatusBarTestSupport.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconGroupMediator.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/statusbar/DeveloperTestHooks.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/statusbar/HomeStateBar.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "home/shell/statusbar/StatusBarLocale.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "home/shell/statusbar/VolumeView.h"
#include "home/shell/statusbar/WorldFollowModeToggleV2.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

using testing::Day;

TEST(StatusBarDateTest, TheGermanDateIsTheDayAndTheMonthsAbbreviation) {
    // The closing dot follows the month in both cases, after the short "Dez" and after "März"
    // alike.
    EXPECT_EQ(HomeStatusBarV2::FormatDate(Day(2026, 3, 3), StatusBarLocale("de")), "3. März.");
    EXPECT_EQ(HomeStatusBarV2::FormatDate(Day(2026, 12, 24), StatusBarLocale("de")), "24. Dez.");
    EXPECT_EQ(StatusBarLocale("de").DayName(Day(2026, 12, 24)), "Donnerstag");
}

// Runs patterns through several locales on one date, chosen so that day and month are both 3 and
// padding shows: d gives 3 and dd gives 03. Text in single quotes, like 'de', is copied as it
// stands. "fr" gets English names while its pattern is still followed, and "de-DE" is treated as
// German despite the region.
TEST(StatusBarDateTest, TheLanguageTablesPatternsAreWrittenInTheirLocale) {
    struct Case {
        const char* locale;
        const char* pattern;
        const char* expected;
    };
    const std::tm date = Day(2026, 3, 3);  // a Tuesday
    for (const Case& c : {Case{"en", "ddd, MMM d", "Tue, Mar 3"}, Case{"es", "ddd, d 'de' MMM", "mar., 3 de mar."},
                          Case{"ja", "M月d日 (ddd)", "3月3日 (火)"}, Case{"ko", "M월 d일 ddd", "3월 3일 화"},
                          Case{"zh", "M月d日 dddd", "3月3日 星期二"}, Case{"fr", "dddd dd/MM MMMM", "Tuesday 03/03 March"},
                          Case{"de-DE", "ddd, d. MMMM", "Di., 3. März"}})
        EXPECT_EQ(StatusBarLocale(c.locale).Format(date, c.pattern), c.expected) << c.locale << " " << c.pattern;
}

// Two sets of limits exist, picked by the flag. With it, 0.19 gives icon 0 and 0.2 gives 1;
// without it the first step lies at 0.4, so 0.39 still gives 0. A limit itself belongs to the
// higher icon, as 0.79 and 0.8 show with 2 and 3. The unknown level -1 falls to icon 0.
TEST(StatusBarBatteryTest, TheIconIndexFollowsTheDesignsLimits) {
    struct Case {
        float level;
        bool common;
        int index;
    };
    for (const Case c : {Case{-1, true, 0}, Case{0.19f, true, 0}, Case{0.2f, true, 1}, Case{0.5f, true, 2}, Case{0.75f, true, 3},
                         Case{0.39f, false, 0}, Case{0.4f, false, 1}, Case{0.6f, false, 2}, Case{0.79f, false, 2},
                         Case{0.8f, false, 3}, Case{1.0f, false, 3}})
        EXPECT_EQ(HomeStatusBarV2::GetBatteryLevel(c.level, c.common), c.index) << c.level << (c.common ? " common" : "");
}

// Each false case breaks just one of the conditions that the true case meets: Wi-Fi is on, the
// signal is 0, or mobile data is off.
TEST(StatusBarSignalTest, TheDataArrowShowsOnlyForMobileDataWithSignalAndNoWifi) {
    EXPECT_FALSE(HomeStatusBarV2::ShowsDataArrow(true, true, 3));
    EXPECT_FALSE(HomeStatusBarV2::ShowsDataArrow(false, true, 0));
    EXPECT_FALSE(HomeStatusBarV2::ShowsDataArrow(false, false, 3));
    EXPECT_TRUE(HomeStatusBarV2::ShowsDataArrow(false, true, 2));
}

// The home's services as the bar sees them, with the dialogs it opened.
class RecordingHome : public IStatusBarHome {
public:
    // The callback is kept and not run, so a test decides when the user confirms. Ids start at 1
    // and are shared with the question dialogs, so no two dialogs get the same one.
    int OpenShutdownDialog(std::function<void()> onExit) override {
        exits.push_back(std::move(onExit));
        return ++lastId;
    }
    int OpenQuestionDialog(const std::string& messageKey, const std::string&, const std::string&,
                           std::function<void()> onConfirm) override {
        questions.push_back(messageKey);
        confirms.push_back(std::move(onConfirm));
        return ++lastId;
    }
    // Dialogs count as open from closedUpTo + 1 up to lastId. With lastId 2 and closedUpTo 1 only
    // dialog 2 is open, and setting closedUpTo to lastId closes them all. Id 0 is never open.
    bool IsDialogOpen(int dialogId) override { return dialogId <= lastId && dialogId > closedUpTo; }
    bool OpenRGBCameraErrorDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                                  std::function<void()> onClosed) override {
        rgbClosed.push_back(std::move(onClosed));
        return true;
    }
    bool ChangeSlamMode(int, bool) override { return true; }

    int lastId = 0;
    int closedUpTo = 0;
    std::vector<std::function<void()>> exits;
    std::vector<std::string> questions;
    std::vector<std::function<void()>> confirms;
    std::vector<std::function<void()>> rgbClosed;
};

Ref<engine::Sprite> MakeSprite() {
    // Every call makes a new sprite, so comparing sprites in the tests tells which slot of a list
    // the bar picked.
    return engine::Sprite::Create(engine::Object::New<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
}

// A lockable button: its "grayMask" child shows the lock.
Ref<engine::Button> LockableButton(const std::string& name, const Ref<engine::Transform>& parent) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    // The mask starts hidden, which is the unlocked look; the bar finds it by this name.
    SceneObject::Create(HomeStatusBarV2::m_GrayMaskName, object->transform())->SetActive(false);
    return object->AddComponent<engine::Button>();
}

// A button counts as locked only if it refuses clicks and also shows its mask. The button must
// have been made by LockableButton, because the mask child is used without a null check.
bool Locked(const Ref<engine::Button>& button) {
    return !button->interactable() && button->transform()->Find(HomeStatusBarV2::m_GrayMaskName)->sceneObject()->activeSelf();
}

class HomeStatusBarTest : public testing::StatusBarFixture {
protected:
    void SetUp() override {
        StatusBarFixture::SetUp();
        m_Home = std::make_shared<RecordingHome>();
        StatusBarHome::Register(m_Home);
        // The clock reads m_Now at each call through the captured fixture, so it must be reset in
        // TearDown before the fixture is gone.
        HomeStatusBarV2::Clock() = [this] { return m_Now; };
    }
    // Undoes the static state that the tests here change: registered services, clock, language,
    // developer mode and icon editor mode. Without this a later test could start in German or with
    // developer mode on.
    void TearDown() override {
        StatusBarHome::Register(nullptr);
        DeveloperTestHooks::Register(nullptr);
        testing::ResetStatusBarClock();
        SharedSettings::_Language().clear();
        Constant::UseDebugView() = false;
        IconGroupMediator::m_IsIconEditorMode = false;
        Localization::Reset();
        StatusBarFixture::TearDown();
    }
    // Puts the bar together piece by piece under an inactive root, so that it wakes only when its
    // fields are set.
    void Build() {
        StartWithSettings();
        Localization::SetLanguage("en");
        // These events are recorded from here on, which is what Count and m_Dispatched rely on.
        // The plain FinishRecordVideo is not among them, since the tests send that one themselves.
        for (const char* name : {Constant::Event_TakePictureModule_SnapShot, Constant::Event_VideoRecordModule_StartRecordVideo,
                                 Constant::Event_VideoRecordModule_StopRecordVideo, Constant::Event_Shutdown,
                                 Constant::Event_SwithToMirrorMode, Constant::Event_VideoRecordModule_FinishRecordVideo_MR})
            Record(name);
        Ref<SceneObject> root = SceneObject::Create("HomeStatusBar");
        root->SetActive(false);
        const Ref<engine::Transform> at = root->transform();
        m_Bar = root->AddComponent<HomeStatusBarV2>();
        m_Bar->m_TimeText = SceneObject::Create("Time", at)->AddComponent<engine::Text>();
        m_Bar->m_DateText = SceneObject::Create("Date", at)->AddComponent<engine::Text>();
        m_Bar->m_DayOfWeekText = SceneObject::Create("Day", at)->AddComponent<engine::Text>();
        m_Bar->m_WifiSignalLevelImg = SceneObject::Create("Wifi", at)->AddComponent<engine::Image>();
        m_Bar->m_BatteryLevelImg = SceneObject::Create("Battery", at)->AddComponent<engine::Image>();
        m_Bar->m_BatteryLevelText = SceneObject::Create("BatteryText", at)->AddComponent<engine::Text>();
        m_Bar->m_CellLevelImg = SceneObject::Create("Cell", at)->AddComponent<engine::Image>();
        m_Bar->m_CellArrow = SceneObject::Create("Arrow", at)->AddComponent<engine::Image>();
        // The list sizes match the levels used as indexes: 0 to 4 for Wi-Fi and mobile signal, 0
        // to 3 for the battery icons that GetBatteryLevel names.
        for (int i = 0; i < 5; ++i) m_Bar->m_WifiSignalSprites.push_back(MakeSprite());
        for (int i = 0; i < 4; ++i) m_Bar->m_BatteryLevelSprites.push_back(MakeSprite());
        m_Bar->m_BatteryChargingSprite = MakeSprite();
        for (int i = 0; i < 5; ++i) m_Bar->m_CellLevelSprites.push_back(MakeSprite());
        m_Bar->m_CollectBtnGo = SceneObject::Create("Collect", at);
        m_Bar->m_SnapshotBtn = LockableButton("Snapshot", at);
        m_Bar->m_RecordScreenBtn = LockableButton("Record", at);
        m_Bar->m_StopRecordScreenBtn = SceneObject::Create("Stop", at)->AddComponent<engine::Button>();
        m_Bar->m_StopImage = SceneObject::Create("StopImage", m_Bar->m_StopRecordScreenBtn->transform())->AddComponent<engine::Image>();
        // The stop button's mask lies under its image and not directly under the button, which is
        // why StopLocked exists beside Locked.
        SceneObject::Create(HomeStatusBarV2::m_GrayMaskName, m_Bar->m_StopImage->transform())->SetActive(false);
        m_Bar->m_StopRecordScreenBtn->sceneObject()->SetActive(false);
        root->SetActive(true);
    }
    // The base class name is needed: this function hides the fixture's own Settle, so an
    // unqualified call with an argument would not compile.
    void Settle() { StatusBarFixture::Settle(20); }
    bool StopLocked() const {
        return m_Bar->m_StopImage->transform()->Find(HomeStatusBarV2::m_GrayMaskName)->sceneObject()->activeSelf() &&
               !m_Bar->m_StopRecordScreenBtn->interactable();
    }

    std::shared_ptr<RecordingHome> m_Home;
    // A Tuesday at 21:07, the source of the time and date texts expected below.
    std::tm m_Now = Day(2026, 3, 3, 21, 7);
    Ref<HomeStatusBarV2> m_Bar;
};

TEST_F(HomeStatusBarTest, ThreeFramesAfterShowingTheBarShowsTimeDateDayBatteryAndSignal) {
    Build();
    engine::SystemInfo::SetBatteryLevel(0.8f);
    Frames(2);
    EXPECT_EQ(m_Bar->m_TimeText->text(), "") << "nothing before the three frames";
    // The wait is for the Wi-Fi level because the level is needed as a sprite index below, and
    // filled texts alone would not show that it has been read.
    ASSERT_TRUE(RunUntil([&] { return m_Bar->WifiLevel() > 0; }));
    EXPECT_EQ(m_Bar->m_TimeText->text(), "21:07");
    EXPECT_EQ(m_Bar->m_DateText->text(), "Tue, Mar 3");
    EXPECT_EQ(m_Bar->m_DayOfWeekText->text(), "Tuesday");
    EXPECT_EQ(m_Bar->m_BatteryLevelText->text(), "80%");
    // A level of 0.8 gives icon 3 under both sets of battery limits, so this holds whichever one
    // the bar uses.
    EXPECT_EQ(m_Bar->m_BatteryLevelImg->sprite(), m_Bar->m_BatteryLevelSprites[3]);
    EXPECT_EQ(m_Bar->m_WifiSignalLevelImg->sprite(), m_Bar->m_WifiSignalSprites[m_Bar->WifiLevel()]);
    EXPECT_EQ(m_Bar->CellLevel(), 4);
    EXPECT_EQ(m_Bar->m_CellLevelImg->sprite(), m_Bar->m_CellLevelSprites[4]);
}

TEST_F(HomeStatusBarTest, AnUnknownBatteryLevelShowsZeroPercentAndTheFirstIcon) {
    Build();
    // A negative level means unknown. Shown as it is, it would read -100%, so the bar has to raise
    // it to 0 first.
    engine::SystemInfo::SetBatteryLevel(-1.0f);
    ASSERT_TRUE(RunUntil([&] { return !m_Bar->m_BatteryLevelText->text().empty(); }));
    EXPECT_EQ(m_Bar->m_BatteryLevelText->text(), "0%");
    EXPECT_EQ(m_Bar->m_BatteryLevelImg->sprite(), m_Bar->m_BatteryLevelSprites[0]);
}

TEST_F(HomeStatusBarTest, TheBatteryShowsItsChargingIconOnlyWhileThePhoneReportsCharging) {
    Build();
    engine::SystemInfo::SetBatteryLevel(0.8f);
    // Charging stands at both ends of the list, so the icon is checked on leaving that state and
    // on coming back to it. Full does not count as charging.
    const struct {
        engine::BatteryStatus status;
        bool charging;
    } cases[] = {{engine::BatteryStatus::Charging, true},     {engine::BatteryStatus::Discharging, false},
                 {engine::BatteryStatus::Full, false},        {engine::BatteryStatus::NotCharging, false},
                 {engine::BatteryStatus::Unknown, false},     {engine::BatteryStatus::Charging, true}};
    // Each round waits one update interval, counted at 60 frames a second, plus two frames so that
    // the reading surely falls inside it.
    for (const auto& c : cases) {
        engine::SystemInfo::SetBatteryStatus(c.status);
        // The bar reads the battery once an interval.
        Frames(static_cast<int>(HomeStatusBarV2::UPDATE_STATE_INTERVAL * 60) + 2);
        EXPECT_EQ(m_Bar->m_BatteryLevelImg->sprite(),
                  c.charging ? m_Bar->m_BatteryChargingSprite : m_Bar->m_BatteryLevelSprites[3])
            << static_cast<int>(c.status);
    }
    EXPECT_EQ(m_Bar->m_BatteryLevelText->text(), "80%") << "the level still reads while charging";
    // The status is static and the last case left it at Charging, so it is put back for the tests
    // that follow.
    engine::SystemInfo::SetBatteryStatus(engine::BatteryStatus::Unknown);
}

TEST_F(HomeStatusBarTest, TheDataArrowFollowsWifiMobileDataAndTheSignal) {
    Build();
    Settle();
    // The arrow is hidden by making it transparent and not by deactivating it, hence the look at
    // the colour's alpha. The signal image moves along with it, to x = 0 when the arrow shows.
    ASSERT_TRUE(RunUntil([&] { return m_Bar->m_CellArrow->color().a == 0.0f; })) << "Wi-Fi on: hidden";
    EXPECT_FLOAT_EQ(m_Bar->m_CellLevelImg->transform()->localPosition().x, HomeStatusBarV2::CELL_IMAGE_HIDDEN_X);
    // With Wi-Fi off and a signal of 2 the arrow appears. The last step changes only the signal to
    // 0, so the arrow's going is due to that alone.
    Phone().Control().SetSystemSetting("wifi_enabled", "false");
    Phone().Control().SetSystemSetting("cell_signal_level", "2");
    ASSERT_TRUE(RunUntil([&] { return m_Bar->m_CellArrow->color().a == 1.0f; }, 200)) << "mobile data with signal: shown";
    EXPECT_FLOAT_EQ(m_Bar->m_CellLevelImg->transform()->localPosition().x, 0.0f);
    Phone().Control().SetSystemSetting("cell_signal_level", "0");
    EXPECT_TRUE(RunUntil([&] { return m_Bar->m_CellArrow->color().a == 0.0f; }, 200)) << "no signal: hidden";
}

TEST_F(HomeStatusBarTest, ALanguageSwitchToGermanChangesTheDateAtOnce) {
    Build();
    ASSERT_TRUE(RunUntil([&] { return !m_Bar->m_DateText->text().empty(); }));
    // The value is written first and the change announced by hand afterwards, so the bar finds
    // "de" when it reacts. No frame runs before the checks, which proves that the texts change
    // within the announcement and not at the next update.
    SharedSettings::_Language() = "de";
    SharedSettings::Instance()->RaisePropertyChanged(SharedSettings::k_Language);
    EXPECT_EQ(m_Bar->m_DateText->text(), "3. März.");
    EXPECT_EQ(m_Bar->m_DayOfWeekText->text(), "Dienstag");
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[HomeStatusBarV2] Instance_PropertyChanged: language = de"), 1);
}

TEST_F(HomeStatusBarTest, ARecordingStartedHereLocksStopForFourSecondsAndLogsItsEnd) {
    Build();
    Settle();
    // The bar is ready and records nothing yet, so the click must not send a stop event.
    m_Bar->OnClickStopRecordScreenBtn();
    EXPECT_EQ(Count(Constant::Event_VideoRecordModule_StopRecordVideo), 0) << "stop while ready does nothing";
    m_Bar->OnClickRecordScreenBtn();
    // Mind the sense of IsStartRecord: it is true while the bar is ready to start a recording and
    // false while one runs.
    EXPECT_FALSE(m_Bar->IsStartRecord());
    EXPECT_TRUE(m_Bar->m_StopRecordScreenBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Bar->m_RecordScreenBtn->sceneObject()->activeSelf());
    EXPECT_EQ(Analytics("vezaruvuzer_screenrecord_start"), 1);
    EXPECT_TRUE(StopLocked());
    m_Bar->OnClickRecordScreenBtn();
    EXPECT_EQ(Count(Constant::Event_VideoRecordModule_StartRecordVideo), 1) << "record while recording does nothing";
    // 230 frames are about 3.8 s and the 20 further ones make about 4.2 s, so the two checks stand
    // on either side of the 4 s lock.
    Frames(230);
    EXPECT_TRUE(StopLocked()) << "still within 4 s";
    Frames(20);
    EXPECT_FALSE(StopLocked());
    m_Bar->OnClickStopRecordScreenBtn();
    EXPECT_EQ(Count(Constant::Event_VideoRecordModule_StopRecordVideo), 1);
    // Clicking stop only asks for the end. The record button stays locked until the finish event
    // arrives, which the test sends in the recorder's place.
    EXPECT_TRUE(Locked(m_Bar->m_RecordScreenBtn)) << "until the recording has finished";
    EventCenter::Instance()->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo);
    EXPECT_FALSE(Locked(m_Bar->m_RecordScreenBtn));
    EXPECT_EQ(Analytics("vezaruvuzer_screenrecord_stop"), 1);
}

TEST_F(HomeStatusBarTest, ARecordingStartedElsewhereThatEndsResetsTheBarWithoutItsEndEvent) {
    Build();
    Settle();
    // The finish event comes without a click on record before it, as when the recording was
    // started from somewhere else. The bar goes back to ready but logs no stop, as it did not log
    // the start either.
    EventCenter::Instance()->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo);
    EXPECT_TRUE(m_Bar->IsStartRecord());
    EXPECT_TRUE(m_Bar->m_SnapshotBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(m_Bar->m_StopRecordScreenBtn->sceneObject()->activeSelf());
    EXPECT_EQ(Analytics("vezaruvuzer_screenrecord_stop"), 0);
}

TEST_F(HomeStatusBarTest, ASnapshotThatNeverReportsUnlocksAfterEightSeconds) {
    Build();
    Settle();
    m_Bar->OnClickSnapShotButton();
    EXPECT_EQ(Count(Constant::Event_TakePictureModule_SnapShot), 1);
    EXPECT_TRUE(Locked(m_Bar->m_SnapshotBtn));
    // 470 frames are about 7.8 s and 490 about 8.2 s, one on each side of the 8 s limit.
    Frames(470);
    EXPECT_TRUE(Locked(m_Bar->m_SnapshotBtn));
    Frames(20);
    EXPECT_FALSE(Locked(m_Bar->m_SnapshotBtn));
    EXPECT_EQ(Log().Count(engine::LogType::Warning, "Snap shot timeout..."), 1);
    EXPECT_EQ(Analytics("vezaruvuzer_screenshot_success"), 0);
}

TEST_F(HomeStatusBarTest, AReportedSnapshotUnlocksAtOnceAndCancelsTheTimeout) {
    Build();
    Settle();
    m_Bar->OnClickSnapShotButton();
    // The finish event carries true, and the success is counted. No frame runs before the check,
    // so the unlocking happens within the event.
    EventCenter::Instance()->DispatchEvent(Constant::Event_TakePictureModule_SnapShot_Finish, {}, true);
    EXPECT_FALSE(Locked(m_Bar->m_SnapshotBtn));
    EXPECT_EQ(Analytics("vezaruvuzer_screenshot_success"), 1);
    // 500 frames are about 8.3 s, past the limit, so a timeout that was still pending would have
    // logged its warning by now.
    Frames(500);
    EXPECT_EQ(Log().Count(engine::LogType::Warning, "Snap shot timeout..."), 0);
}

TEST_F(HomeStatusBarTest, CloseAndMirrorOpenTheirDialogOnlyOnceWhileItIsOpen) {
    Build();
    // Both clicks are counted for analytics, but only the first opens a dialog, as its id still
    // counts as open at the second.
    m_Bar->OnClickCloseButton();
    m_Bar->OnClickCloseButton();
    ASSERT_EQ(m_Home->exits.size(), 1u);
    EXPECT_EQ(Analytics("vezaruvuzer_status_exit"), 2);
    m_Home->exits[0]();
    EXPECT_EQ(Count(Constant::Event_Shutdown), 1);
    // Marks every dialog so far as closed, so the next click may open a new one.
    m_Home->closedUpTo = m_Home->lastId;
    m_Bar->OnClickCloseButton();
    EXPECT_EQ(m_Home->exits.size(), 2u) << "a closed dialog can be opened again";

    // The exit dialog opened again just above is still open, with id 2 and closedUpTo at 1. The
    // mirror question opens all the same, so one kind of dialog does not block the other. The flag
    // makes the bar ask with the message about a running recording.
    PersistenceDataProxy::isRecordingVideo = true;
    m_Bar->OnClickSwitchToMirrorButton();
    m_Bar->OnClickSwitchToMirrorButton();
    ASSERT_EQ(m_Home->questions, std::vector<std::string>{"dialog_switch_to_mirror_mode_recording_message"});
    m_Home->confirms[0]();
    PersistenceDataProxy::isRecordingVideo = false;
    // The shutdown sent earlier holds index 0, so the two events of the mirror switch are at 1 and
    // 2. Their order matters: the recording has to be ended before the mode changes.
    ASSERT_EQ(m_Dispatched.size(), 3u);
    EXPECT_EQ(m_Dispatched[1].first, Constant::Event_VideoRecordModule_FinishRecordVideo_MR) << "the recording ends first";
    EXPECT_EQ(m_Dispatched[2].first, Constant::Event_SwithToMirrorMode);
}

TEST_F(HomeStatusBarTest, TheCollectButtonShowsOnlyWhileAWindowIsOpen) {
    Build();
    Frames(1);
    EXPECT_FALSE(m_Bar->m_CollectBtnGo->activeSelf());
    // The window goes straight into the manager's list without being opened. The bar notices it
    // one frame later, so it must look at the list as it updates.
    Ref<MovableWidget> window = SceneObject::Create("Window")->AddComponent<MovableWidget>();
    WidgetManager::Instance().CurrentOpenedWidgetList().Add(window);
    Frames(1);
    EXPECT_TRUE(m_Bar->m_CollectBtnGo->activeSelf());
    m_Bar->OnClickCollectButton();
    EXPECT_EQ(Analytics("vezaruvuzer_home_collect_click"), 1);
    WidgetManager::Instance().CurrentOpenedWidgetList().Remove(window);
    Frames(1);
    EXPECT_FALSE(m_Bar->m_CollectBtnGo->activeSelf());
    // Editor mode is a static flag; TearDown switches it off again.
    m_Bar->OnClickPlusButton();
    EXPECT_TRUE(IconGroupMediator::IsIconEditorMode());
}

TEST_F(HomeStatusBarTest, TheImuCalibrationButtonShowsOnlyWhileTheHeadIsTrackedIn3Dof) {
    Build();
    // Build leaves this button out, so it is added here; the other tests show that the bar also
    // runs without it.
    m_Bar->m_ImuCalibrationBtn = SceneObject::Create("ImuCalibration", m_Bar->transform())->AddComponent<engine::Button>();
    Ref<ZVHMDPoseTracker> tracker = SceneObject::Create("Rig")->AddComponent<ZVHMDPoseTracker>();
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    // Ends in 6DoF again, so the button is seen to go away as well as to appear.
    const struct {
        TrackingType Type;
        bool Shown;
    } changes[] = {{TrackingType::Tracking6Dof, false}, {TrackingType::Tracking3Dof, true}, {TrackingType::Tracking6Dof, false}};
    for (const auto& change : changes) {
        // The type is written straight into the tracker, which spares the test a real tracking
        // change. One frame is enough for the bar to notice.
        tracker->m_TrackingType.store(change.Type);
        Frames(1);
        EXPECT_EQ(m_Bar->m_ImuCalibrationBtn->sceneObject()->activeSelf(), change.Shown) << ToString(change.Type);
    }
    // The session manager outlives the test, so it must not keep hold of this tracker.
    ZVSessionManager::Instance().SetHMDPoseTracker({});
}

TEST_F(HomeStatusBarTest, TheSignalIconStartsTheTestHooksOnceAndOnlyInDeveloperMode) {
    int runs = 0;
    DeveloperTestHooks::Register([&] { ++runs; });
    Build();
    // Build gives the signal image no button, so the one clicked here was added by the bar.
    const auto click = [&] { m_Bar->m_CellLevelImg->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke(); };
    // A full set of clicks is made with developer mode off. Had these been counted, the first
    // click after switching it on would already reach the limit, and the check after one click too
    // few would fail.
    for (int i = 0; i < HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS; ++i) click();
    EXPECT_EQ(runs, 0) << "not counted with developer mode off";
    Constant::UseDebugView() = true;
    for (int i = 0; i < HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS - 1; ++i) click();
    EXPECT_EQ(runs, 0);
    click();
    EXPECT_EQ(runs, 1);
    // Three more full sets would start the hooks three more times if the counter began anew after
    // the first run.
    for (int i = 0; i < 3 * HomeStatusBarV2::CELL_CLICKS_FOR_TEST_HOOKS; ++i) click();
    EXPECT_EQ(runs, 1) << "never again";
}

TEST_F(HomeStatusBarTest, TheBatteryIconOpensTheDeveloperPageOnceUnderTheIconPages) {
    Build();
    // The template is a bare object, since only the page's place in the scene and the number of
    // pages matter here.
    engine::Templates::Register(HomeStatusBarV2::DEBUG_SETTING_PAGE, [] { return SceneObject::Create("DebugSettingPage"); });
    Ref<SceneObject> pages = SceneObject::Create("IconPageView");
    CacheTransform::Instance()->IconPageView = pages->AddComponent<engine::Behaviour>();
    const auto click = [&] { m_Bar->m_BatteryLevelImg->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke(); };
    click();
    EXPECT_FALSE(m_Bar->SettingPage()) << "developer mode off";
    Constant::UseDebugView() = true;
    click();
    click();
    ASSERT_TRUE(m_Bar->SettingPage());
    // The second click must find the page already made: one child under the icon pages shows that
    // no second page was created.
    EXPECT_EQ(m_Bar->SettingPage()->transform()->parent(), pages->transform());
    EXPECT_EQ(pages->transform()->childCount(), 1);
}

TEST_F(HomeStatusBarTest, TheStateBarFollowsTheHeadsYawUnlessTheUserLooksUpAndShowsALowBattery) {
    StartWithSettings();
    Ref<SceneObject> rig = SceneObject::Create("Rig");
    Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
    // The head is a separate object below the rig, so the test can turn it by hand and the bar
    // reads it through the tracker.
    tracker->centerAnchor = SceneObject::Create("Head", rig->transform())->transform();
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    const Ref<engine::Transform> head = tracker->centerAnchor;
    head->SetPosition({0.5f, 1.6f, 0});

    Ref<SceneObject> object = SceneObject::Create("HomeStateBar");
    object->SetActive(false);
    Ref<HomeStateBar> bar = object->AddComponent<HomeStateBar>();
    bar->m_FollowCamera = true;
    // Forward 60 degrees from up: looking up beyond 76 degrees from up holds the bar.
    bar->m_RotateAnchor = SceneObject::Create("Anchor", object->transform())->transform();
    bar->m_RotateAnchor->SetLocalRotation(engine::Quaternion::Euler({-30, 0, 0}));
    Ref<SceneObject> batteryObject = SceneObject::Create("Battery", object->transform());
    // The size is set because the bar draws the level as a share of this width: at 0.1 the image
    // shrinks from 100 to 10.
    batteryObject->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 20});
    Ref<engine::Image> battery = batteryObject->AddComponent<engine::Image>();
    bar->m_BatteryLevelImg = battery;
    engine::SystemInfo::SetBatteryLevel(0.1f);
    object->SetActive(true);

    head->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    Frames(1);
    EXPECT_NEAR(object->transform()->eulerAngles().y, 90.0f, 0.01f);
    EXPECT_NEAR(object->transform()->position().x, 0.5f, 1e-5f);
    EXPECT_EQ(battery->color(), bar->m_BatteryLowColor);
    EXPECT_NEAR(battery->rectTransform()->rect().width, 10.0f, 1e-3f);
    // Pitched up by 20 degrees, the head points 90 - 20 = 70 degrees from up, inside the 76 degree
    // limit, so the bar keeps its yaw of 90. With 10 degrees it is 80 from up, and the bar turns
    // to 180.
    head->SetRotation(engine::Quaternion::Euler({-20, 180, 0}));
    Frames(1);
    EXPECT_NEAR(object->transform()->eulerAngles().y, 90.0f, 0.01f) << "looking up holds the bar";
    head->SetRotation(engine::Quaternion::Euler({-10, 180, 0}));
    Frames(1);
    EXPECT_NEAR(object->transform()->eulerAngles().y, 180.0f, 0.01f);
    // The head is still pitched by 10 degrees here, so a bar that copied the whole rotation would
    // fail this check.
    EXPECT_NEAR(object->transform()->eulerAngles().x, 0.0f, 0.01f) << "no pitch";
    ZVSessionManager::Instance().SetHMDPoseTracker({});
}

TEST_F(HomeStatusBarTest, BothTemplatesHoldAWorkingBarWithItsControls) {
    StartWithSettings();
    Localization::SetLanguage("en");
    StatusBarTemplates::Register();
    // Both templates go through the same steps, so a control left out of either one is reported
    // with that template's name.
    for (const char* name : {StatusBarTemplates::COMMON, StatusBarTemplates::V3}) {
        Ref<SceneObject> bar = engine::Templates::Instantiate(name);
        ASSERT_TRUE(bar) << name;
        Ref<HomeStatusBarV2> status = bar->GetComponent<HomeStatusBarV2>();
        ASSERT_TRUE(status) << name;
        EXPECT_TRUE(bar->GetComponentInChildren<VolumeView>()) << name;
        EXPECT_TRUE(bar->GetComponentInChildren<WorldFollowModeToggleV2>()) << name;
        ASSERT_TRUE(RunUntil([&] { return !status->m_TimeText->text().empty(); })) << name;
        EXPECT_EQ(status->m_TimeText->text(), "21:07");
        // The home is shared by both rounds and keeps earlier dialogs, so the count is compared
        // with its value before the click: 0 becomes 1, then 1 becomes 2. The first bar's dialog
        // still counts as open in the second round, yet the new bar opens its own.
        const std::size_t dialogs = m_Home->exits.size();
        bar->transform()->Find("Exit")->sceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
        EXPECT_EQ(m_Home->exits.size(), dialogs + 1) << name;
        // The bar is destroyed and a frame run before the next template is made, so that two bars
        // do not answer the same events.
        engine::Object::Destroy(bar);
        Frames(1);
    }
}

}  // namespace
}  // namespace dirudu
