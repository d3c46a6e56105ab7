/*
 * Tests the frame mediator from two sides. The first fixture runs it on a bare menu with recorders
 * on the facades, the event bus and analytics, so a test opens an entry and reads what was sent
 * where. The second works on a started wall with a simulated pointer, picking frames up, dropping
 * them and reading the saved layout back. Time moves only when a test steps the host, so timed
 * behaviour is checked by counting frames. The facades, settings and recording flags are shared by
 * the whole process, hence the resets around the tests.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "foundation/text/StringUtility.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogContainer.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/FrameLayoutTemplates.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/tests/views/FrameViewFixture.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/AppStartProxy.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Vector2Int;

// Every notification of the names it was given, with its body.
class RecordingMediator : public mvc::Mediator {
public:
    RecordingMediator(std::string name, std::vector<std::string> interests)
        : mvc::Mediator(std::move(name)), m_Interests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return m_Interests; }
    void HandleNotification(const mvc::Notification& notification) override {
        // The body stays a std::any, so a test must any_cast to the exact type that was sent; any
        // other type throws.
        Received.emplace_back(notification.Name(), notification.Body());
    }
    std::vector<std::pair<std::string, std::any>> Received;

private:
    std::vector<std::string> m_Interests;
};

// The phone and host with stored state in the test's folder, the frame proxy registered (without
// an application list), the mediator on a home-frame menu, notifications of the frame and web
// facades and the events the mediator raises recorded.
class FrameMediatorTest : public testing::SettingsFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        Settle(2);
        FrameLayoutTemplates::Register();
        FrameViewTemplates::Register();
        auto analytics = std::make_unique<testing::FrameAnalytics>();
        // The shared list is taken before the move: afterwards `analytics` is null, but what the
        // installed object records still arrives in Events.
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        // Static flags: a value left by another test would make the mediator ignore or delay
        // opens, so they are cleared here and again in TearDown.
        PersistenceDataProxy::isRecordingVideo = false;
        PersistenceDataProxy::isRecordingDialog = false;
        Frames = std::make_shared<FrameInfoProxy>(nullptr);
        FacadeRefer::FrameFacade()->RegisterProxy(Frames);
        FrameNotes = std::make_shared<RecordingMediator>(
            "FrameNotes", std::vector<std::string>{Constant::Command_FrameModule_OpenBundle, Constant::Event_FrameModule_AppOpen});
        FacadeRefer::FrameFacade()->RegisterMediator(FrameNotes);
        WebNotes = std::make_shared<RecordingMediator>(
            "WebNotes", std::vector<std::string>{Constant::Event_WebViewModule_OpenWidgetFromHome});
        FacadeRefer::WebViewFacade()->RegisterMediator(WebNotes);
        for (const char* name : {Constant::Event_VideoRecordModule_FinishRecordVideo_MR, Constant::Event_MediaPlayer_Open,
                                 Constant::Event_Bicycle_Open, Constant::Event_Tutorial_Open})
            EventCenter::Instance()->AddEventListener(name, EventCenter::Handler(this, &FrameMediatorTest::OnBus));
        Menu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
        // Built but not registered. Tests call Register() themselves, which lets them put frames
        // in the proxy beforehand.
        Mediator = std::make_shared<FrameMediator>(Menu->transform());
    }
    void TearDown() override {
        // Which cores exist depends on the test; the application start module, for one, is loaded
        // by StartHome. Removing them drops the proxies and mediators registered there, so the
        // next test begins with fresh ones.
        for (const char* key : {"FrameModule", "AppStartModule", "WebViewModule"})
            if (mvc::Facade::HasCore(key)) mvc::Facade::RemoveCore(key);
        AppStartProxy::MainMenuInitialized() = false;
        PersistenceDataProxy::isRecordingVideo = false;
        PersistenceDataProxy::isRecordingDialog = false;
        DataAnalysisManager::Reset();
        SettingsFixture::TearDown();
    }

    void OnBus(const std::any&, const EventCenter::Args& args) { Bus.push_back(args); }

    void Register() { FacadeRefer::FrameFacade()->RegisterMediator(Mediator); }
    void StartHome() {
        ModuleManager::Instance()->LoadModule<testing::AppStartModule>();
        FacadeRefer::AppStartFacade()->RegisterProxy(std::make_shared<AppStartProxy>());
        // Set last, once the module and its proxy are in place, since this flag reports the home
        // as ready.
        AppStartProxy::MainMenuInitialized() = true;
    }
    std::shared_ptr<FrameInfo> Frame(const std::string& id, Vector2Int position, int priority, Vector2Int size = {1, 1}) {
        auto frame = std::make_shared<FrameInfo>(id, FrameType::SysWeekDay);
        frame->position = position;
        frame->size = size;
        frame->priority = priority;
        // The record is complete before it is added, so the proxy never holds it with a default
        // position or priority.
        Frames->AddFrameInfo(frame);
        return frame;
    }
    static std::shared_ptr<AppInfo> Entry(APPType type, const std::string& package) {
        // The package name doubles as the label, so messages and logs that print the label show
        // the package.
        return std::make_shared<AppInfo>(type, package, package, std::vector<std::uint8_t>(), "", 0, 0, "");
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.27 s is 16.2 frames and runs 16, while
        // 0.06 s is 3.6 and runs 4. Truncation alone would give 3 for the latter.
        for (int i = 0; i < static_cast<int>(seconds / k_Frame + 0.5f); ++i) Host().Step(k_Frame);
    }
    int BusCount(const std::string& name) const {
        int count = 0;
        for (const auto& args : Bus) count += args.eventName == name ? 1 : 0;
        return count;
    }
    static bool DialogUp(const std::string& label) {
        return DialogContainer::Instance()->GetDialogByLabel<BaseDialog>(label) != nullptr;
    }

    std::shared_ptr<FrameInfoProxy> Frames;
    std::shared_ptr<FrameMediator> Mediator;
    std::shared_ptr<RecordingMediator> FrameNotes;
    std::shared_ptr<RecordingMediator> WebNotes;
    engine::Ref<FrameViewMenu> Menu;
    std::vector<EventCenter::Args> Bus;
    std::shared_ptr<std::vector<testing::FrameAnalytics::Sent>> Events;
};

TEST_F(FrameMediatorTest, TheWallWaitsForTheHomeThenKeepsRestoredBlocksAndSavesWhatMoved) {
    // Two frames claim block (0, 0), and the priority decides: the restored one keeps it and the
    // configured one has to move. The third has a place of its own, columns 6 and 7, and must stay
    // there.
    auto restored = Frame("restored", {0, 0}, FrameInfo::PriorityRestored);
    auto configured = Frame("configured", {0, 0}, FrameInfo::PriorityConfig);
    auto far = Frame("far", {6, 1}, FrameInfo::PriorityConfig, {2, 1});
    Register();
    // Thirty frames without a home show that the wall waits for the home itself and not for a
    // delay.
    Settle(30);
    EXPECT_FALSE(Mediator->GetFrameViewManager()) << "no home yet, however long";
    StartHome();
    Settle(2);
    ASSERT_TRUE(Mediator->GetFrameViewManager());
    EXPECT_TRUE(Menu->FrameLayout()) << "the menu has the wall";

    EXPECT_EQ(restored->position, (Vector2Int{0, 0}));
    EXPECT_NE(configured->position, (Vector2Int{0, 0})) << "moved to a free block";
    EXPECT_EQ(far->position, (Vector2Int{6, 1}));
    FrameViewManager& manager = *Mediator->GetFrameViewManager();
    EXPECT_EQ(manager.allFrameViews().size(), 3u);
    EXPECT_FALSE(manager.FrameLayout()->GetSlotIdle(configured->position, {1, 1}));

    // Read back from storage, not from the records in memory, so this proves that the move was
    // written out.
    const auto saved = FrameInfoProxy::ReadFrameLayout();
    ASSERT_TRUE(saved);
    bool found = false;
    for (const FrameLayoutInfo& info : *saved)
        if (info.idFrame == "configured") {
            found = true;
            EXPECT_EQ(Vector2Int(info.posX, info.posY), configured->position);
        }
    EXPECT_TRUE(found) << "the new position is saved";
}

// The result is the first column and the column just past the last, both widened to include 0.
TEST_F(FrameMediatorTest, TheBuildAsksForTheColumnsOfEverySavedPositionFromColumnZero) {
    const auto frames = [](std::vector<std::pair<int, int>> spans) {
        FrameInfoList list;
        for (auto [x, width] : spans) {
            auto frame = std::make_shared<FrameInfo>("f", FrameType::Unknown);
            frame->position = {x, 0};
            frame->size = {width, 1};
            list.push_back(frame);
        }
        return list;
    };
    // Spans -3..-2 and 5..7 (end excluded) give (-3, 7): the end is 5 + 2, not the column count of
    // 10.
    EXPECT_EQ(FrameMediator::CalculateMaxRegion(frames({{-3, 1}, {5, 2}})), std::make_pair(-3, 7));
    // The leftmost frame is at 1, but the region still begins at 0.
    EXPECT_EQ(FrameMediator::CalculateMaxRegion(frames({{1, 1}, {4, 2}})), std::make_pair(0, 6));
    // The frames end at -4 and -3, both left of zero, so the end is raised to 0.
    EXPECT_EQ(FrameMediator::CalculateMaxRegion(frames({{-6, 2}, {-4, 1}})), std::make_pair(-6, 0));
    // 2147483647 + 5 does not fit in an int; the end has to stop at the largest value instead of
    // wrapping to a negative one.
    EXPECT_EQ(FrameMediator::CalculateMaxRegion(frames({{2147483647, 5}})).second, 2147483647) << "no overflow";
}

TEST_F(FrameMediatorTest, EntriesOpenByTheirType) {
    Register();
    const engine::Ref<engine::Transform> sender = engine::SceneObject::Create("Icon")->transform();
    // Nothing for these.
    for (APPType type : {APPType::SaveBundle, APPType::Unknown, static_cast<APPType>(42)})
        Mediator->OpenAppInfo(Entry(type, "pkg.none"), sender);
    // A null entry must be as harmless as an unknown type; the checks below cover all four
    // channels for both.
    Mediator->OpenAppInfo(nullptr, sender);
    EXPECT_TRUE(FrameNotes->Received.empty());
    EXPECT_TRUE(WebNotes->Received.empty());
    EXPECT_TRUE(Bus.empty());
    EXPECT_TRUE(Events->empty());

    auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "Pair", "bundle.pair", std::vector<std::string>{"a.b", "c.d"});
    Mediator->OpenAppInfo(bundle, sender);
    ASSERT_EQ(FrameNotes->Received.size(), 1u);
    EXPECT_EQ(FrameNotes->Received[0].first, Constant::Command_FrameModule_OpenBundle);
    // Compares shared pointers: the notification carries the very entry that was opened, not a
    // copy.
    EXPECT_EQ(std::any_cast<std::shared_ptr<AppInfo>>(FrameNotes->Received[0].second), bundle);
    ASSERT_EQ(Events->size(), 1u);
    EXPECT_EQ(Events->back().name, "vezaruvuzer_bundle_open");
    // The packages of the bundle are reported as one JSON array in a single string, in the
    // bundle's order.
    EXPECT_EQ(Events->back().bundle.GetValue<std::string>("package_name"), R"(["a.b","c.d"])");

    auto web = Entry(APPType::WebView, "webview.1");
    Mediator->OpenAppInfo(web, sender);
    ASSERT_EQ(WebNotes->Received.size(), 1u);
    // The body pairs the entry with the transform it was opened from, so a receiver knows where
    // the open came from.
    const auto body = std::any_cast<OpenAppInfoBody>(WebNotes->Received[0].second);
    EXPECT_EQ(body.first, web);
    EXPECT_EQ(body.second.Get(), sender.Get());

    // Built-in widgets by package name.
    auto saved = AppInfoProxy::m_WidgetUsePermissionStateDict;
    // The permission table is static. It is emptied so that the widgets below open, and the saved
    // copy is put back before the last step, whose refusal is checked with the original table.
    AppInfoProxy::m_WidgetUsePermissionStateDict.clear();
    Mediator->OpenAppInfo(Entry(APPType::MRWidget, FrameMediator::LIVE_WIDGET), sender);
    Mediator->OpenAppInfo(Entry(APPType::MRWidget, FrameMediator::BICYCLE_WIDGET), sender);
    ASSERT_EQ(Bus.size(), 2u);
    EXPECT_EQ(Bus[0].eventName, Constant::Event_MediaPlayer_Open);
    EXPECT_EQ(std::any_cast<std::shared_ptr<AppInfo>>(Bus[0].param)->packageName, FrameMediator::LIVE_WIDGET);
    EXPECT_EQ(Bus[1].eventName, Constant::Event_Bicycle_Open);

    Mediator->OpenAppInfo(Entry(APPType::MRWidget, FrameMediator::CLOUDXR_WIDGET), sender);
    // Gives the launch two frames to reach the phone before its list is read.
    Settle(2);
    const auto launches = Phone().Control().Launches();
    ASSERT_FALSE(launches.empty());
    EXPECT_EQ(launches.back().component, FrameMediator::CLOUDXR_ACTIVITY);
    EXPECT_EQ(launches.back().flags, 0x10000000 | 0x08000000);
    ASSERT_FALSE(launches.back().extras.empty());
    EXPECT_EQ(launches.back().extras[0].first, "language");
    EXPECT_EQ(launches.back().extras[0].second, SharedSettings::Language());
    AppInfoProxy::m_WidgetUsePermissionStateDict = saved;

    // A widget the region does not allow only says so.
    auto live = Entry(APPType::MRWidget, FrameMediator::LIVE_WIDGET);
    live->jumpOptions = AppInfo::Options{{"dataItem", "x"}};
    Mediator->OpenAppInfo(live, sender);
    // Still 1 from the open under the empty table above: this second attempt raised no event.
    EXPECT_EQ(BusCount(Constant::Event_MediaPlayer_Open), 1);
    EXPECT_FALSE(live->HasJumpOptions()) << "its jump options are dropped";
}

TEST_F(FrameMediatorTest, TheTutorialCannotOpenWithoutHeadTrackingAndSaysSoOnceWhileItShows) {
    Register();
    SharedSettings::SetFollowMode(0, false);
    // True means the tutorial event was raised; in the mode set further down the same call returns
    // false and shows a message.
    EXPECT_TRUE(Mediator->TryOpenTutorial());
    EXPECT_EQ(BusCount(Constant::Event_Tutorial_Open), 1);

    SharedSettings::SetFollowMode(2, false);
    const auto tutorial = Entry(APPType::MRWidget, FrameMediator::TUTORIAL_WIDGET);
    // Two requests in a row, with no frame between them, while the message is still up.
    Mediator->OpenAppInfo(tutorial, nullptr);
    Mediator->OpenAppInfo(tutorial, nullptr);
    EXPECT_EQ(BusCount(Constant::Event_Tutorial_Open), 1);
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs->current());
    EXPECT_EQ(dialogs->current()->MessageText(), Localization::GetText("dialog_not_support_open_tutorial_in_0dof"));
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "the second request shows nothing more";
    // 210 frames, enough for the message to close by itself; the next request must then be able to
    // show it again.
    Seconds(3.5f);
    EXPECT_FALSE(dialogs->current());
    EXPECT_FALSE(Mediator->TryOpenTutorial());
    EXPECT_TRUE(dialogs->current()) << "once it has gone, the next request says so again";
    // The mode is a shared setting, so it goes back to the value the test began with.
    SharedSettings::SetFollowMode(0, false);
}

// Steps through one delayed open: the capture is told to finish at once, the tip follows at 0.3 s,
// and at 2.8 s the flag clears and the open goes ahead. isRecordingDialog is set for that whole
// span, and further opens are dropped, not queued.
TEST_F(FrameMediatorTest, AnMRAppOpenedWhileRecordingStopsTheCaptureTipsAndOpensLaterIgnoringOthers) {
    Register();
    PersistenceDataProxy::isRecordingVideo = true;
    Mediator->OpenAppInfo(Entry(APPType::MRStandalone, "com.mr.app"), nullptr);
    EXPECT_EQ(BusCount(Constant::Event_VideoRecordModule_FinishRecordVideo_MR), 1) << "at once";
    EXPECT_TRUE(PersistenceDataProxy::isRecordingDialog);
    Mediator->OpenAppInfo(Entry(APPType::Bundle, "bundle.x"), nullptr);
    // Even a second application of the same type is dropped: the finish event count stays at 1.
    Mediator->OpenAppInfo(Entry(APPType::MRStandalone, "com.mr.other"), nullptr);
    EXPECT_TRUE(FrameNotes->Received.empty()) << "other opens are ignored";
    EXPECT_EQ(BusCount(Constant::Event_VideoRecordModule_FinishRecordVideo_MR), 1);

    // 16 frames, about 0.267 s: just short of the tip.
    Seconds(0.27f);
    EXPECT_FALSE(DialogUp(FrameMediator::RECORDING_DIALOG_LABEL));
    // 4 more make 20 frames, about 0.333 s, just past the tip's 0.3 s.
    Seconds(0.06f);
    EXPECT_TRUE(DialogUp(FrameMediator::RECORDING_DIALOG_LABEL)) << "the tip at 0.3 s";
    // 146 more make 166 frames, about 2.767 s: the last check before the 2.8 s mark, with the flag
    // still set and the open not yet resumed.
    Seconds(2.43f);
    EXPECT_TRUE(PersistenceDataProxy::isRecordingDialog);
    EXPECT_FALSE(DialogUp(FrameMediator::NOT_SUPPORT_DIALOG_LABEL));
    // 170 frames, about 2.833 s. The flag is clear and the held open has run, which the dialog
    // below shows.
    Seconds(0.06f);
    EXPECT_FALSE(PersistenceDataProxy::isRecordingDialog) << "cleared at 2.8 s";
    // These glasses cannot run it: its dialog says so.
    EXPECT_TRUE(DialogUp(FrameMediator::NOT_SUPPORT_DIALOG_LABEL));
}

TEST_F(FrameMediatorTest, AnMRAppTheGlassesRunIsEnteredAfterItsTipWithTheLaserOffMeanwhile) {
    // Replaces the fixture's glasses with a type that can run MR applications; with the others the
    // open ends in the unsupported dialog, as in the test above.
    ZVDevice::RegisterDescriptor([] { return std::make_shared<testing::GlassesOfType>(ZVDeviceType::ZelvoKestrel); });
    engine::Ref<engine::SceneObject> input = engine::SceneObject::Create("ZVInput");
    // Without a ZVInput in the scene there would be no raycasters whose state could be checked.
    input->AddComponent<ZVInput>();
    Register();
    // An MR application of the default phone.
    auto entry = Entry(APPType::MRStandalone, "com.example.mrgallery");
    // packageInfo is an optional and must hold a value before its fields are written.
    entry->packageInfo.emplace();
    entry->packageInfo->packageName = "com.example.mrgallery";
    entry->packageInfo->applicationName = "MR Gallery";
    entry->packageInfo->useZvSDK = true;
    entry->jumpOptions = AppInfo::Options{{"page", "start"}};
    Mediator->OpenAppInfo(entry, nullptr);
    ASSERT_TRUE(DialogContainer::Instance()->current());
    // The tip names the entry's label, which Entry set to the package name, and not the
    // applicationName "MR Gallery".
    EXPECT_EQ(DialogContainer::Instance()->current()->MessageText(),
              StringUtility::Format(Localization::GetText("dialog_entering_third_party_app_tip_param_1"), "com.example.mrgallery"));
    Seconds(0.5f);
    EXPECT_FALSE(ZVInput::RaycastersActive()) << "no pointing while the tip shows";
    EXPECT_TRUE(FrameNotes->Received.empty());

    // With the 30 frames above this makes 180, or 3 s. By then the tip has closed, the laser is
    // back on and the open notification has been sent, in contrast to the checks at 0.5 s.
    Seconds(2.5f);
    EXPECT_FALSE(DialogContainer::Instance()->current());
    EXPECT_TRUE(ZVInput::RaycastersActive());
    ASSERT_EQ(FrameNotes->Received.size(), 1u);
    EXPECT_EQ(FrameNotes->Received[0].first, Constant::Event_FrameModule_AppOpen);
    EXPECT_EQ(std::any_cast<std::shared_ptr<AppInfo>>(FrameNotes->Received[0].second), entry);
    // Exactly one such line: the application is started once, not again when the tip closes.
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Log, "[AppInfoConfig] StartApp : AppInfo: type = 2, label = "
                                                            "com.example.mrgallery"), 1);
    EXPECT_FALSE(entry->HasJumpOptions()) << "a start uses the jump options up";
}

// The started wall under the pointer rig's laser with the frame proxy registered: frames are
// picked up and dropped as the wearer does, and the wall's layout is saved to the host's folder.
class FrameMediatorEditTest : public testing::FrameViewFixture {
protected:
    void SetUp() override {
        FrameViewFixture::SetUp();
        Table = std::make_shared<FrameInfoProxy>(nullptr);
        FacadeRefer::FrameFacade()->RegisterProxy(Table);
    }
    // A frame the proxy holds and announces; its view, placed.
    engine::Ref<FrameViewBase> Place(const std::string& id, Vector2Int position) {
        auto frame = std::make_shared<FrameInfo>(id, FrameType::SysWeekDay);
        frame->position = position;
        Table->AddFrameInfo(frame);
        // The test informs the mediator itself, then steps one frame so that the view exists when
        // it is looked up. Callers assert the result before using it.
        Mediator->OnFrameInfoAdded(frame);
        Step(1);
        return Manager().GetFrameView(id);
    }
    // Gives nullopt both when no layout is stored and when the stored one lacks this frame.
    static std::optional<Vector2Int> SavedPosition(const std::string& id) {
        const auto saved = FrameInfoProxy::ReadFrameLayout();
        if (!saved) return std::nullopt;
        for (const FrameLayoutInfo& info : *saved)
            if (info.idFrame == id) return Vector2Int(info.posX, info.posY);
        return std::nullopt;
    }

    std::shared_ptr<FrameInfoProxy> Table;
};

TEST_F(FrameMediatorEditTest, TheCarriedFrameRemovedAsEditModeEndsInTheSameFrameIsNotDroppedBack) {
    engine::Ref<FrameViewBase> carried = Place("carried", {0, 0});
    ASSERT_TRUE(carried);
    Aim(BlockCentre({0, 0}));
    LongPress();
    ASSERT_EQ(Mediator->CurrentPickedFrame().Get(), carried.Get());
    // Keeps the record alive past the removal, because its position and size are needed for the
    // last check.
    const std::shared_ptr<FrameInfo> record = carried->frameInfo();
    // No step lies between the removal and the end of edit mode. Ending the mode would normally
    // deal with a carried frame, and here it must not put the removed one back on the wall.
    Mediator->OnFrameInfoRemoved(record);
    Mediator->StopEditorMode();
    // The pick is gone at once, while the end of edit mode and the missing view are checked a
    // frame later.
    EXPECT_FALSE(Mediator->AnyPicked());
    Step(1);
    EXPECT_FALSE(Mediator->IsEditFrameLayout());
    EXPECT_FALSE(Manager().GetFrameView("carried"));
    EXPECT_TRUE(Layout().GetSlotIdle(record->position, record->size)) << "its blocks are free";
}

TEST_F(FrameMediatorEditTest, AFrameDroppedOnAFreeBlockIsSavedThereAndStandsThereAfterARestart) {
    engine::Ref<FrameViewBase> moved = Place("moved", {0, 0});
    ASSERT_TRUE(moved);
    // Fixes the starting value, so the (2, 0) read after the drop can only have come from the
    // drop.
    EXPECT_EQ(SavedPosition("moved"), Vector2Int(0, 0)) << "saved as it was placed";
    Aim(BlockCentre({0, 0}));
    LongPress();
    ASSERT_TRUE(moved->IsPickedUp());
    // The carried frame follows the laser; two frames pass before the click drops it on the block
    // aimed at.
    Aim(BlockCentre({2, 0}));
    Step(2);
    Click();
    Step(1);
    ASSERT_FALSE(Mediator->AnyPicked());
    ASSERT_EQ(moved->frameInfo()->position, Vector2Int(2, 0));
    EXPECT_EQ(SavedPosition("moved"), Vector2Int(2, 0));

    // The next start: a new table whose record has its configured place takes the saved one.
    FacadeRefer::FrameFacade()->RemoveMediator(FrameMediator::NAME);
    FacadeRefer::FrameFacade()->RemoveProxy(FrameInfoProxy::NAME);
    Step(1);
    Table = std::make_shared<FrameInfoProxy>(nullptr);
    FacadeRefer::FrameFacade()->RegisterProxy(Table);
    auto fresh = std::make_shared<FrameInfo>("moved", FrameType::SysWeekDay);
    const auto saved = FrameInfoProxy::ReadFrameLayout();
    ASSERT_TRUE(saved);
    // The list is a temporary, but it shares ownership of the record, so the saved position lands
    // in `fresh` itself. This happens before the record joins the table, and the new wall is built
    // from the merged place.
    FrameInfoProxy::MergeFrameInfo(*saved, {fresh});
    Table->AddFrameInfo(fresh);
    Mediator = std::make_shared<FrameMediator>(Menu->transform());
    FacadeRefer::FrameFacade()->RegisterMediator(Mediator);
    Step(2);
    ASSERT_TRUE(Mediator->GetFrameViewManager());
    ASSERT_TRUE(Manager().GetFrameView("moved"));
    EXPECT_EQ(fresh->position, Vector2Int(2, 0));
    // The wall has to agree with the record: the saved block is taken and the old one at (0, 0) is
    // free.
    EXPECT_FALSE(Layout().GetSlotIdle({2, 0}, {1, 1}));
    EXPECT_TRUE(Layout().GetSlotIdle({0, 0}, {1, 1}));
    // Building the wall again must leave the stored position as it was.
    EXPECT_EQ(SavedPosition("moved"), Vector2Int(2, 0));
}

}  // namespace
}  // namespace dirudu
