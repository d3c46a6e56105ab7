/*
 * Plays the opening of an installed MR application frame by frame, started either by the command
 * notification or by a direct call as an icon makes it. The usual path shows an entering tip, and
 * when that closes the application is started and the opening announced. A running recording puts
 * a finish event and a tip of its own in front, and glasses that cannot run the application end
 * the path with a message. Recording flags, dialog service and analytics are static, so the
 * fixture sets them before each test and resets them afterwards.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/ContainerMessageDialogs.h"
#include "home/dialogs/DialogContainer.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/icons/rurir/RURirAppInfo.h"
#include "home/icons/rurir/RURirAppOpenFlow.h"
#include "home/icons/rurir/RURirCommands.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

constexpr const char* k_Package = "com.example.mrgallery";

class OpenAnalytics : public DataAnalysisSystem {
public:
    struct Sent {
        std::string name;
        Bundle bundle;
    };
    // The bundle belongs to the caller and may be null, so its content is copied and a null is
    // recorded as an empty bundle.
    void LogEvent(const std::string& name, const Bundle* bundle) override {
        Events->push_back({name, bundle ? *bundle : Bundle()});
    }
    // Overriding LogEvent by name hides the other overloads of the base class; the using
    // declaration after it keeps them callable.
    void LogEvent(const std::string& name) override { Events->push_back({name, Bundle()}); }
    using DataAnalysisSystem::LogEvent;
    // Shared because the analytics object itself is handed over to the manager. The fixture takes
    // a copy of this pointer before the move and reads the events through it.
    std::shared_ptr<std::vector<Sent>> Events = std::make_shared<std::vector<Sent>>();
};

class AppOpenRecorder : public mvc::Mediator {
public:
    AppOpenRecorder() : mvc::Mediator("AppOpenRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_FrameModule_AppOpen}; }
    void HandleNotification(const mvc::Notification&) override { ++count; }
    int count = 0;
};

// The default container's message dialogs, the frame's table holding one installed MR
// application, the frame facade's openings, the bus's finish events and analytics recorded.
class RURirAppOpenFlowTest : public testing::SettingsFixture {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        Settle(2);
        UseGlasses(ZVDeviceType::ZelvoKestrel);
        // Routes the message dialogs into the DialogContainer, which is where the tests look for
        // labels, texts and waiting dialogs.
        MessageDialogService::Register(std::make_shared<ContainerMessageDialogs>());
        auto analytics = std::make_unique<OpenAnalytics>();
        Events = analytics->Events;
        DataAnalysisManager::Install(std::move(analytics));
        PersistenceDataProxy::isRecordingVideo = false;
        PersistenceDataProxy::isRecordingDialog = false;
        // The flow switches pointing off and on through ZVInput, so a scene without this component
        // would have no raycasters to observe.
        engine::SceneObject::Create("ZVInput")->AddComponent<ZVInput>();
        Installed = std::make_shared<AppInfo>(APPType::MRStandalone, "MR Gallery", k_Package, std::vector<std::uint8_t>(),
                                              "", 0, 0, "");
        Installed->packageInfo.emplace();
        Installed->packageInfo->packageName = k_Package;
        Installed->packageInfo->applicationName = "MR Gallery";
        Installed->packageInfo->useZvSDK = true;
        Frames = std::make_shared<FrameInfoProxy>(nullptr);
        FacadeRefer::FrameFacade()->RegisterProxy(Frames);
        Frames->AddWrapAppInfo(Installed);
        Opens = std::make_shared<AppOpenRecorder>();
        FacadeRefer::FrameFacade()->RegisterMediator(Opens);
        FacadeRefer::RURirFacade()->RegisterCommand<RURirAppOpenCmd>(RURirAppOpenCmd::NOTIFICATION);
        EventCenter::Instance()->AddEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo_MR,
                                                  EventCenter::Handler(this, &RURirAppOpenFlowTest::OnFinish));
        Record = std::make_shared<RURirAppInfo>();
        Record->id = "42";
        Record->name = "Gallery";
        Record->packageName = k_Package;
    }
    void TearDown() override {
        for (const char* key : {"FrameModule", "RURirModule"})
            if (mvc::Facade::HasCore(key)) mvc::Facade::RemoveCore(key);
        MessageDialogService::Register(nullptr);
        PersistenceDataProxy::isRecordingVideo = false;
        PersistenceDataProxy::isRecordingDialog = false;
        DataAnalysisManager::Reset();
        SettingsFixture::TearDown();
    }

    void UseGlasses(ZVDeviceType type) {
        // The type is captured by value because the factory runs after this function has returned.
        // A test may call this again to change glasses midway.
        ZVDevice::RegisterDescriptor([type] { return std::make_shared<testing::GlassesOfType>(type); });
    }
    void OnFinish(const std::any&, const EventCenter::Args&) { ++Finishes; }
    void OpenByCommand() { FacadeRefer::RURirFacade()->SendNotification(RURirAppOpenCmd::NOTIFICATION, Record); }
    // Rounds to the nearest whole number of frames. At 60 frames a second 0.27 s is 16.2 and
    // becomes 16, and 0.06 s is 3.6 and becomes 4.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / k_Frame + 0.5f); ++i) Host().Step(k_Frame);
    }
    static bool DialogUp(const std::string& label) {
        return DialogContainer::Instance()->GetDialogByLabel<BaseDialog>(label) != nullptr;
    }
    // A start is recognised by the beginning of its log line, so rewording that line would make
    // this count 0.
    int Starts() { return Log().CountStartingWith(engine::LogType::Log, "[AppInfoConfig] StartApp : AppInfo: type = 2"); }
    // Builds the expected text from the same localization entry and the application's label, so
    // the tests do not depend on the language in use.
    std::string EnteringText() const {
        return StringUtility::Format(Localization::GetText("dialog_entering_third_party_app_tip_param_1"), Installed->label);
    }
    // Looks at the dialog now showing and not at waiting ones, and tells the entering tip from
    // others by its text.
    bool EnteringTipShown() const {
        engine::Ref<BaseDialog> current = DialogContainer::Instance()->current();
        return current && current->MessageText() == EnteringText();
    }

    std::shared_ptr<std::vector<OpenAnalytics::Sent>> Events;
    std::shared_ptr<AppInfo> Installed;
    std::shared_ptr<FrameInfoProxy> Frames;
    std::shared_ptr<AppOpenRecorder> Opens;
    std::shared_ptr<RURirAppInfo> Record;
    int Finishes = 0;
};

TEST_F(RURirAppOpenFlowTest, WhileRecordingTheCommandFinishesItTipsAndEntersLaterIgnoringOthers) {
    PersistenceDataProxy::isRecordingVideo = true;
    OpenByCommand();
    EXPECT_EQ(Finishes, 1) << "the recording is finished at once";
    EXPECT_TRUE(PersistenceDataProxy::isRecordingDialog);
    // With isRecordingDialog set, both ways in are turned down. Without that guard each further
    // request would finish the recording again and queue another opening.
    OpenByCommand();
    RURirAppOpenFlow::OnClickMRApp(Installed, Record, RURirAppOpenFlow::Variant::Icon, std::any());
    EXPECT_EQ(Finishes, 1) << "a second request while one waits does nothing";

    // The waits add up in frames: 16 is just before 0.3 s and 20 just after it. Another 146 make
    // 166, or 2.77 s, and the last 4 make 170, or 2.83 s, so the steps close in on 0.3 s and 2.8 s
    // from both sides.
    Seconds(0.27f);
    EXPECT_FALSE(DialogUp(RURirAppOpenFlow::RECORDING_DIALOG_LABEL));
    Seconds(0.06f);
    EXPECT_TRUE(DialogUp(RURirAppOpenFlow::RECORDING_DIALOG_LABEL)) << "the recording tip at 0.3 s";
    Seconds(2.43f);
    EXPECT_TRUE(PersistenceDataProxy::isRecordingDialog);
    EXPECT_FALSE(EnteringTipShown());
    EXPECT_TRUE(ZVInput::RaycastersActive());
    Seconds(0.06f);
    EXPECT_FALSE(PersistenceDataProxy::isRecordingDialog) << "cleared at 2.8 s";

    // The entering tip follows the recording tip; pointing is off while it shows and back on after.
    bool offDuringTip = false;
    // Pointing is off for a limited time, so it has to be looked at in each frame. The loop ends
    // with the start, or after 360 frames if none comes.
    for (int frame = 0; frame < 6 * 60 && Starts() == 0; ++frame) {
        Host().Step(k_Frame);
        if (EnteringTipShown() && !ZVInput::RaycastersActive()) offDuringTip = true;
    }
    EXPECT_TRUE(offDuringTip);
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(ZVInput::RaycastersActive());
    EXPECT_EQ(Opens->count, 1) << "the command announces the opening once, as the tip closes";
    EXPECT_EQ(Log().Count(engine::LogType::Log, std::string("[rurir] RURirAppOpenCmd packagename=") + k_Package), 1);
    // Three requests were made but one event is logged, which again shows that the two later ones
    // were dropped and not postponed.
    ASSERT_EQ(Events->size(), 1u);
    EXPECT_EQ((*Events)[0].name, "vezaruvuzer_RURir_app_open");
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("appname"), "Gallery");
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("appid"), "42");
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("packageName"), k_Package);
}

TEST_F(RURirAppOpenFlowTest, TheIconAnnouncesTheOpeningOnceAsTheTipCloses) {
    // Called directly, without the command, so the flow itself has to announce the opening for
    // this variant. The missing command log line at the end confirms that the command took no
    // part.
    RURirAppOpenFlow::OnClickMRApp(Installed, Record, RURirAppOpenFlow::Variant::Icon, std::any());
    EXPECT_EQ(Finishes, 0);
    EXPECT_EQ(Opens->count, 0) << "nothing is opened while the tip shows";
    Seconds(3.0f);
    EXPECT_EQ(Opens->count, 1);
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Log, "[rurir] RURirAppOpenCmd"), 0);
}

TEST_F(RURirAppOpenFlowTest, GlassesThatCannotRunItSayItOnceAndStartNothing) {
    UseGlasses(ZVDeviceType::ZelvoPlover);  // the application lists no devices: the first model only
    OpenByCommand();
    ASSERT_TRUE(DialogUp(RURirAppOpenFlow::NOT_SUPPORT_DIALOG_LABEL));
    EXPECT_EQ(DialogContainer::Instance()->current()->MessageText(),
              Localization::GetText("dialog_device_not_support_this_mr_app"));
    // A request made while the message is up is dropped and does not queue a second one behind it.
    OpenByCommand();
    EXPECT_EQ(DialogContainer::Instance()->pendingCount(), 0u) << "no second message while one shows";
    Seconds(3.5f);
    EXPECT_FALSE(DialogUp(RURirAppOpenFlow::NOT_SUPPORT_DIALOG_LABEL));
    EXPECT_EQ(Starts(), 0);
    EXPECT_EQ(Opens->count, 0);
    EXPECT_TRUE(Events->empty());

    // A listed device runs it.
    Installed->packageInfo->supportedDevices = {"ZelvoPlover"};
    OpenByCommand();
    Seconds(3.0f);
    EXPECT_EQ(Starts(), 1);
}

// Three requests lead nowhere: a package missing from the table, a notification body of another
// type, and an application that is not MR standalone. The absence of a dialog shows that they stop
// before the entering tip.
TEST_F(RURirAppOpenFlowTest, OnlyAnInstalledMRStandaloneApplicationIsOpened) {
    auto other = std::make_shared<RURirAppInfo>(*Record);
    other->packageName = "com.example.absent";
    FacadeRefer::RURirFacade()->SendNotification(RURirAppOpenCmd::NOTIFICATION, other);
    // The body is a string where the command expects a record, so the command has to check the
    // type and return without throwing.
    FacadeRefer::RURirFacade()->SendNotification(RURirAppOpenCmd::NOTIFICATION, std::string("not a record"));
    auto native = std::make_shared<AppInfo>(APPType::Native, "Notes", "com.example.notes", std::vector<std::uint8_t>(),
                                            "", 0, 0, "");
    RURirAppOpenFlow::OnClickMRApp(native, Record, RURirAppOpenFlow::Variant::Icon, std::any());
    EXPECT_FALSE(DialogContainer::Instance()->current());
    EXPECT_EQ(Opens->count, 0);
    EXPECT_EQ(RURirAppOpenFlow::GetInstalledApp(k_Package), Installed);
    // An empty package name gives null and is not matched against the table's entries.
    EXPECT_FALSE(RURirAppOpenFlow::GetInstalledApp(""));
}

}  // namespace
}  // namespace dirudu
