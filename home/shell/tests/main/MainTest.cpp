/*
 * These tests run the built main scene on a fake phone and host and check every way the
 * application can end: the shutdown event, mirror mode, destruction of the main object, loss of
 * the glasses and the shutdown command. The fixture builds the scene, counts the ready-to-quit
 * events and finds the Main object. Each test then raises an event or calls the close step, and
 * reads back what the phone, the analytics and the logs recorded. Main keeps its flags in static
 * state, so the close step runs once per reset, whichever way comes first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "android/web/WebLaunchManager.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/RGBCameraErrorAlertDialog.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/Main.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/main/ShutdownCommand.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/tests/main/HomeFixture.h"
#include "mvc/Notification.h"
#include "phone/app/ActivityState.h"
#include "phone/app/AppLog.h"
#include "phone/web/WebService.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"

namespace dirudu {
namespace {

using engine::LogType;

// The main scene's content on the running phone, with the file log forwarded as the loading scene
// forwards it, and the ready-to-quit events counted.
class MainTest : public testing::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // Web pages open on the error page at once, without a browser.
        m_PhoneOptions.browserBinary = m_Folder / "no-browser";
        // The browser path has to be set before this call, because StartHome is what starts the
        // phone.
        StartHome();
        LoadingScene::InitializeLogSettings();
        // Registered before the scene is built, so no close can go uncounted. The logged line
        // doubles as a marker that the first test looks for in the log file.
        EventCenter::Instance()->AddEventListener(Constant::Event_Application_ReadyToQuit,
                                                  EventCenter::Handler([this](const std::any&, const EventCenter::Args&) {
                                                      ++readyToQuit;
                                                      engine::Debug::Log("[MainTest] ready to quit");
                                                  }));
        MainScene::Build();
        Settle(3);
        main = engine::Object::FindObjectOfType<Main>();
        ASSERT_TRUE(main);
    }
    // Device and session events are static and outlive a test, so they are reset here, before the
    // base fixture removes the tracker and the module facades.
    void TearDown() override {
        WebLaunchManager::Dispose();
        LoadingScene::FinishLogSettings();
        ZVDevice::Reset();
        ZVSessionManager::Instance().Reset();
        HomeFixture::TearDown();
    }
    // Dispatch is synchronous: tests check the effects of a shutdown right after this call,
    // without settling first.
    static void Raise(const char* eventName) { EventCenter::Instance()->DispatchEvent(eventName); }
    std::vector<std::string> LaunchActions() {
        std::vector<std::string> actions;
        // A launch that names a package reads as package@display, so one on display 0 ends in
        // "@0"; a launch without a package is listed by its bare action.
        for (const auto& launch : Phone().Control().Launches())
            actions.push_back(launch.packageName.empty() ? launch.action : launch.packageName + "@" + std::to_string(launch.display));
        return actions;
    }
    std::string FileLogText() {
        // Reads only what is already on disk. If the file cannot be opened the text is empty, and
        // a search in it finds nothing.
        std::ifstream in(Phone().FileLog().File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::Ref<Main> main;
    // A plain int is enough: where another thread raises the event, the test joins that thread
    // before reading the count.
    int readyToQuit = 0;
};

TEST_F(MainTest, ShutdownTwiceBroadcastsClosesAndQuitsOnceAndTheLogReachesItsFile) {
    EXPECT_EQ(Log().Count(LogType::Log, "[Main] AppStartModule: OnLoad"), 1);
    Raise(Constant::Event_Shutdown);
    Raise(Constant::Event_Shutdown);
    // Comparing the whole list also proves that the second shutdown sent no broadcast of its own.
    EXPECT_EQ(Phone().Control().SentBroadcasts(), std::vector<std::string>{Main::QuitBroadcastAction});
    EXPECT_EQ(readyToQuit, 1);
    EXPECT_EQ(CountEvents(AnalysisEventConstant::APPLICATION_QUIT), 1);
    EXPECT_TRUE(Main::IsAppClosed());
    EXPECT_EQ(Log().Count(LogType::Log, "[Main] Close Application"), 1);

    // What the close step's listeners logged after its first flush reached the file too.
    EXPECT_EQ(Phone().FileLog().BufferedBytes(), 0u);
    EXPECT_NE(FileLogText().find("[MainTest] ready to quit"), std::string::npos);

    // Neither the mirror mode nor the end of the main object closes anything again.
    Raise(Constant::Event_SwithToMirrorMode);
    engine::Object::Destroy(main->sceneObject());
    Settle(2);
    EXPECT_EQ(readyToQuit, 1);
    EXPECT_EQ(CountEvents(AnalysisEventConstant::APPLICATION_QUIT), 1);
    // Zero here shows that mirror mode gives up before it even reports its switch, not merely
    // before closing.
    EXPECT_EQ(CountEvents(AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_MIRROR_MODE), 0);
    EXPECT_TRUE(LaunchActions().empty());
    EXPECT_FALSE(Phone().Activity().Killed());
    EXPECT_TRUE(Host().hasQuit()) << "the engine was asked to quit";
}

TEST_F(MainTest, TheCloseStepReleasesTheWebPagesAfterItsListenersSawThem) {
    WebLaunchManager::Instance().OpenWebView("page.one", 320, 240);
    ASSERT_EQ(Phone().Web().Pages().size(), 1u);
    std::size_t pagesAtReadyToQuit = 0;
    EventCenter::Instance()->AddEventListener(Constant::Event_Application_ReadyToQuit,
                                              EventCenter::Handler([&](const std::any&, const EventCenter::Args&) {
                                                  // Sampled while the event is being dispatched, so it
                                                  // shows the page count as a listener sees it in the
                                                  // middle of the close.
                                                  pagesAtReadyToQuit = Phone().Web().Pages().size();
                                              }));
    Raise(Constant::Event_Shutdown);
    EXPECT_EQ(pagesAtReadyToQuit, 1u) << "the windows' listeners still find their pages";
    EXPECT_TRUE(Phone().Web().Pages().empty());
    EXPECT_FALSE(WebLaunchManager::HasInstance());

    engine::Object::Destroy(main->sceneObject());
    Settle(1);
    // The fixture's own Dispose comes later, in TearDown, and is not part of this count.
    EXPECT_EQ(Log().Count(LogType::Log, "[WebLaunchManager] Dispose"), 1);
}

TEST_F(MainTest, MirrorModeClosesReleasesStartsTheTwoDimensionalDisplayAndEndsTheProcess) {
    Raise(Constant::Event_SwithToMirrorMode);
    const std::vector<std::string> names = EventNames();
    ASSERT_FALSE(names.empty());
    // Only the two ends are fixed: the switch is reported first and the quit last, whatever is
    // sent between them.
    EXPECT_EQ(names.front(), AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_MIRROR_MODE);
    EXPECT_EQ(names.back(), AnalysisEventConstant::APPLICATION_QUIT);
    EXPECT_EQ(readyToQuit, 1);
    EXPECT_EQ(LaunchActions(), std::vector<std::string>{Main::MirrorModeIntentAction});
    EXPECT_TRUE(Phone().Activity().Killed());
    EXPECT_TRUE(Phone().Control().SentBroadcasts().empty());

    Raise(Constant::Event_Shutdown);
    EXPECT_TRUE(Phone().Control().SentBroadcasts().empty()) << "the first way of ending wins";
}

TEST_F(MainTest, DestroyingTheMainObjectClosesOnce) {
    engine::Object::Destroy(main->sceneObject());
    Settle(1);
    EXPECT_EQ(readyToQuit, 1);
    EXPECT_TRUE(Main::IsAppClosed());
    // Closing and shutting down are separate flags: destroying the object sets the first and
    // leaves the second clear.
    EXPECT_FALSE(Main::IsShutdowning()) << "a shutdown may still come";
    Main::CloseApplication();
    EXPECT_EQ(readyToQuit, 1);
}

TEST_F(MainTest, TheCloseStepRunsOnceWhenTwoThreadsReachItTogether) {
    // The activity's destroy callback may close beside another way of ending.
    for (int round = 1; round <= 8; ++round) {
        // Clearing the flags reopens the close step, so the count grows by one a round: after
        // round 3 it must be 3, while 4 would mean that both threads got through.
        Main::ResetFlags();
        std::atomic<bool> go{false};
        const auto close = [&go] {
            while (!go.load()) std::this_thread::yield();
            Main::CloseApplication();
        };
        std::thread first(close);
        std::thread second(close);
        go = true;
        first.join();
        second.join();
        EXPECT_EQ(readyToQuit, round);
    }
}

TEST_F(MainTest, TheLossOfTheGlassesClosesOnTheMainThreadAndStopsTheOtherWays) {
    std::thread([] { ZVDevice::OnGlassesDisconnect.Invoke(GlassesDisconnectReason::NOTIFY_GOTO_SLEEP); }).join();
    EXPECT_EQ(readyToQuit, 0) << "its listeners touch scene objects: not on the pool thread";
    // The flag is raised at once on the calling thread, while the close itself waits for the main
    // thread. That gap is why other ways of ending are already refused.
    EXPECT_TRUE(Main::IsShutdowning());
    Settle(2);
    EXPECT_EQ(readyToQuit, 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[Main] OnGlassesDisconnect reason:NOTIFY_GOTO_SLEEP"), 1);
    EXPECT_FALSE(Host().hasQuit()) << "the run is not ended here";

    Raise(Constant::Event_Shutdown);
    std::thread([] { ZVDevice::OnGlassesDisconnect.Invoke(GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT); }).join();
    Settle(2);
    EXPECT_TRUE(Phone().Control().SentBroadcasts().empty());
    EXPECT_EQ(readyToQuit, 1);
}

TEST_F(MainTest, OnlyAMissingRgbCameraShowsTheRgbCameraAlert) {
    ZVSessionManager::OnKernalError.Invoke(ZVPermissionDenyError("no camera permission"));
    ZVSessionManager::OnKernalError.Invoke(ZVUnSupportedHandtrackingCalculationError(
        NativeResult::UnSupportedHandtrackingCalculation, "no hands"));
    // Neither a denied permission nor unsupported hand tracking opens a dialog; the first is still
    // logged as a warning.
    EXPECT_FALSE(DialogContainer::Instance()->current());
    EXPECT_EQ(Log().Count(LogType::Warning, "[Main] Kernel error: no camera permission"), 1);

    ZVSessionManager::OnKernalError.Invoke(ZVRGBCameraDeviceNotFindError(NativeResult::RGBCameraDeviceNotFind, "no rgb"));
    auto alert = DialogContainer::Instance()->current().As<RGBCameraErrorAlertDialog>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->m_Title->text(), "sdk_rgbcamera_notavailable_tip_title");
    EXPECT_EQ(alert->m_Message->text(), "sdk_rgbcamera_notavailable_tip_content");
    EXPECT_EQ(alert->m_ConfirmBtnTxt->text(), "dialog_laser_lost_tip_confirm");
    EXPECT_EQ(alert->m_IconPath, Main::RGBCameraErrorIcon);
    // The alert is on show and nothing waits behind it, so the two earlier errors queued no dialog
    // either.
    EXPECT_EQ(DialogContainer::Instance()->pendingCount(), 0u);
}

TEST_F(MainTest, TheShutdownCommandStartsTheCompanionAndEndsTheProcessOnlyWhenTheAppGoesToTheBackground) {
    engine::Ref<HomeCenter> home = HomeCenter::Instance();
    ASSERT_TRUE(home);
    // The command is a temporary that is gone after this statement, yet the pause listener it adds
    // keeps working.
    ShutdownCommand().Execute(mvc::Notification("Command_HomeModule_Shutdown"));
    EXPECT_FALSE(home->sceneObject()->activeSelf());
    EXPECT_EQ(LaunchActions(), std::vector<std::string>{"ai.zelvo.dirudu@0"});

    // Coming to the foreground is logged but ends nothing.
    Host().SetApplicationPause(false);
    EXPECT_EQ(Log().Count(LogType::Log, "[ShutdownCommand] OnOrvikApplicationPause False"), 1);
    EXPECT_FALSE(Phone().Activity().Killed());
    // A second run must not add a second listener, or the pause below would be logged twice.
    ShutdownCommand().Execute(mvc::Notification("Command_HomeModule_Shutdown"));
    Host().SetApplicationPause(true);
    EXPECT_EQ(Log().Count(LogType::Log, "[ShutdownCommand] OnOrvikApplicationPause True"), 1) << "one listener";
    EXPECT_TRUE(Phone().Activity().Killed());
}

}  // namespace
}  // namespace dirudu
