/*
 * Drives the phone's controller menu from its buttons to their effects. A test makes a provider,
 * presses buttons on the simulated phone screen, and then reads what reached the event centre, the
 * view, the home, the analytics and the log. Each test that presses a button makes its provider
 * first, because the provider's extend handler is what answers the press. Effects that take time
 * are reached by running frames or seconds, so the order of presses and waits is part of what is
 * tested. The enable switches and the recording flag are static and outlive a test, so the tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include "framework/modules/FacadeRefer.h"
#include "framework/modules/Module.h"
#include "framework/modules/ModuleManager.h"
#include "mvc/Facade.h"
#include "mvc/Proxy.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/input/interaction/CustomiseAndroidSystemButtonDataProxy.h"
#include "sdk/input/interaction/CustomiseDebugDialogView.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/input/tests/interaction/PhoneMenuFixture.h"
#include "zvapi/SimEnterprise.h"

namespace dirudu {

// Stands in for the home's application-start module, which only has to be loaded.
class AppStartModule : public Module {
protected:
    void OnLoad() override {}
    void OnUnload() override {}
};

namespace {

using engine::LogType;
using Names = std::vector<std::string>;

// Adds nothing to the phone menu fixture; it only gives these tests a suite name of their own.
class CustomiseVirtualControllerTest : public testing::PhoneMenuFixture {};

TEST_F(CustomiseVirtualControllerTest, AReceiverWithoutAHandlerAnswersNeutrally) {
    // The empty weak pointer is a provider that is gone and the null is the missing handler, so
    // the answers below are the receiver's own fallbacks. Glasses type falls back to -1 and not 0,
    // because 0 is a real type.
    auto receiver = std::make_shared<CustomiseAndroidSystemButtonDataProxy>(std::weak_ptr<ZVPhoneScreenProviderBase>(),
                                                                            nullptr);
    EXPECT_EQ(receiver->Invoke("GetGlassesType", {}).AsInt(), -1);
    EXPECT_EQ(receiver->Invoke("GetTrackingMode", {}).AsInt(), 0);
    for (const char* check : {"CheckPopupEnabled", "CheckCaptureEnabled", "CheckRecordEnabled", "CheckWindowBackEnabled",
                              "CheckCastScreenEnabled", "CheckCalibrationEnabled", "Check0DOFEnabled",
                              "Check3DOFEnabled", "Check6DOFEnabled", "CheckRecordState"})
        EXPECT_TRUE(receiver->Invoke(check, {}).AsBool()) << check;
    // Calls that would act through the handler must simply return. The two frames give deferred
    // work a chance to show up before the button list is found empty.
    receiver->Invoke("OnClickCapture", {});
    receiver->Invoke("ChangeTrackingMode", {phone::JavaValue(std::int32_t{1})});
    Frames(2);
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(CustomiseVirtualControllerTest, TheChecksFollowTheSwitchesAndTheSwitchesReachTheView) {
    auto provider = MakeProvider();
    // A row ties together the query sent to the receiver, the static switch behind it and the call
    // by which the new value arrives at the view.
    const struct {
        const char* check;
        void (*set)(bool);
        const char* setter;
    } cases[] = {
        {"CheckPopupEnabled", &CustomiseControllerExtendHandler::SetEnablePopupMenu, "SetPopupEnabled"},
        {"CheckCaptureEnabled", &CustomiseControllerExtendHandler::SetEnableSnapShot, "SetCaptureEnabled"},
        {"CheckRecordEnabled", &CustomiseControllerExtendHandler::SetEnableRecord, "SetRecordEnabled"},
        {"CheckWindowBackEnabled", &CustomiseControllerExtendHandler::SetEnableTakeBack, "SetTakeBackEnabled"},
        {"CheckCastScreenEnabled", &CustomiseControllerExtendHandler::SetEnableProjection, "SetCastScreenEnabled"},
        {"CheckCalibrationEnabled", &CustomiseControllerExtendHandler::SetEnableCalibration, "SetCalibrationEnabled"},
        {"Check0DOFEnabled", &CustomiseControllerExtendHandler::SetEnable0DOF, "Set0DOFEnabled"},
        {"Check3DOFEnabled", &CustomiseControllerExtendHandler::SetEnable3DOF, "Set3DOFEnabled"},
        {"Check6DOFEnabled", &CustomiseControllerExtendHandler::SetEnable6DOF, "Set6DOFEnabled"},
    };
    // This receiver gets the live provider and its handler, so its answers follow the switches
    // instead of the fallbacks, which would be true throughout.
    CustomiseAndroidSystemButtonDataProxy receiver(provider, provider->ExtendHandler());
    for (const auto& c : cases) {
        c.set(false);
        EXPECT_FALSE(Phone->Screen().Switch(c.setter)) << c.setter;
        // The address comparison is false only for the row under test. With capture off,
        // CheckCaptureEnabled must answer false and the other eight checks true, which catches a
        // switch wired to a neighbour's flag.
        for (const auto& other : cases)
            EXPECT_EQ(receiver.Invoke(other.check, {}).AsBool(), &other != &c) << c.check << " off, " << other.check;
        // Switching back on is needed before the next row, since the inner loop expects exactly
        // one switch to be off.
        c.set(true);
        EXPECT_TRUE(Phone->Screen().Switch(c.setter));
    }
}

TEST_F(CustomiseVirtualControllerTest, MenuButtonsAreCountedWithTheirNames) {
    MakeProvider();
    // The counted names are compared letter for letter, so a changed spelling in the handler
    // counts as a different button.
    const struct {
        const char* button;
        const char* counted;
    } cases[] = {
        {"OnShowTouchPad", "Open Pannel"},   {"OnHomeLongPressed", "Home_longpress"},
        {"OnClickFindWindowBack", "Window Recall"}, {"OnClickCalibration", "Recenter"},
        {"OnClickCastScreen", "Plover Casting"},     {"OnClickCapture", "Screenshoot"},
        {"OnClickRecord", "Recording"},
    };
    // The whole list is compared after each press, so a button that is counted twice, or not at
    // all, shows up at the press that caused it.
    Names expected;
    for (const auto& c : cases) {
        Press(c.button);
        expected.push_back(c.counted);
        EXPECT_EQ(Buttons(), expected) << c.button;
    }
    // The list holds one flag for each gathering of the windows. A single entry also shows that
    // the other six buttons gathered nothing.
    EXPECT_EQ(Home->collects, std::vector<bool>{false}) << "window recall gathers the windows, animated";
    Press("OnClickScan");
    Press("OnClickArScan");
    EXPECT_EQ(Buttons(), expected) << "the scanners are not counted here";
}

TEST_F(CustomiseVirtualControllerTest, ASecondCaptureWithinTheTimeoutIsOnlyCounted) {
    MakeProvider();
    // Count returns a counter that keeps rising with each dispatch, so it is dereferenced anew at
    // each check. It has to be set up before the press it should see.
    auto snapshots = Count(Constant::Event_TakePictureModule_SnapShot);
    Press("OnClickCapture");
    Seconds(3);
    // The first capture is still running after 3 s. This press is counted as a button, but it
    // sends no second event and tells the view of no second start.
    Press("OnClickCapture");
    EXPECT_EQ(*snapshots, 1);
    EXPECT_EQ(Buttons(), (Names{"Screenshoot", "Screenshoot"}));
    EXPECT_EQ(ViewHeard("OnSnapShotStart"), 1);
    EXPECT_TRUE(Phone->Screen().Menu().snapshotting);

    // The time since the first press is now 3 + 4.5 = 7.5 s, and 8.5 s after the next wait, so the
    // timeout falls between the two. Had the second press restarted it, only 5.5 s would have
    // passed by then and no finish would be heard.
    Seconds(4.5f);
    EXPECT_EQ(ViewHeard("OnSnapShotFinished"), 0) << "7.5 s after the first";
    Seconds(1);
    EXPECT_EQ(ViewHeard("OnSnapShotFinished"), 1);
    EXPECT_EQ(Logs->CountContaining(LogType::Warning, "Snap shot timeout..."), 1);
    EXPECT_FALSE(Phone->Screen().Menu().snapshotting);

    // The timeout has to clear the running state as well as tell the view; otherwise this press
    // would be swallowed like the second one.
    Press("OnClickCapture");
    EXPECT_EQ(*snapshots, 2) << "a new capture works";
    // The event is sent by hand in place of a picture being taken. The success count is 1 although
    // the view has heard two finishes, because a timeout ends a snapshot without counting a
    // success.
    EventCenter::Instance()->DispatchEvent(Constant::Event_TakePictureModule_SnapShot_Finish, {}, true);
    EXPECT_EQ(ViewHeard("OnSnapShotFinished"), 2);
    EXPECT_EQ(AnalyticsEvents("vezaruvuzer_screenshot_success"), 1);
    // Nine seconds is longer than the timeout measured above, so one left running would raise the
    // count to 3.
    Seconds(9);
    EXPECT_EQ(ViewHeard("OnSnapShotFinished"), 2) << "the finished snapshot's timeout was cancelled";
}

TEST_F(CustomiseVirtualControllerTest, StopWorksFourSecondsAfterRecordAndAFailureEndsLikeAFinish) {
    MakeProvider();
    auto starts = Count(Constant::Event_VideoRecordModule_StartRecordVideo);
    auto stops = Count(Constant::Event_VideoRecordModule_StopRecordVideo);
    // Both end events go through the same steps with the same provider. The second pass therefore
    // also shows that the first recording left nothing behind that blocks a new one.
    for (const char* end : {Constant::Event_VideoRecordModule_FinishRecordVideo, Constant::Event_VideoRecordModule_RecordFailed}) {
        SCOPED_TRACE(end);
        // The counters run on across the passes, so each pass measures against the values it
        // started with.
        const int started = *starts, stopped = *stops;
        Press("OnClickRecord");
        EXPECT_EQ(*starts, started + 1);
        EXPECT_TRUE(Phone->Screen().Menu().recording);
        // The view's record switch goes off as soon as recording starts and stays off for as long
        // as a stop would be ignored.
        EXPECT_FALSE(Phone->Screen().Switch("SetRecordEnabled"));
        Seconds(2);
        Press("OnClickStopRecord");
        EXPECT_EQ(*stops, stopped) << "too early";
        // This makes 4 s since the record press. The switch is on again and the same stop button
        // that did nothing at 2 s now sends the stop event.
        Seconds(2);
        EXPECT_TRUE(Phone->Screen().Switch("SetRecordEnabled"));
        Press("OnClickStopRecord");
        EXPECT_EQ(*stops, stopped + 1);
        // A stop is only a request. Until an end event arrives the recording still counts as
        // running, so the switch is off again and another record press starts nothing.
        EXPECT_FALSE(Phone->Screen().Switch("SetRecordEnabled"));
        Press("OnClickRecord");
        EXPECT_EQ(*starts, started + 1) << "still recording";

        EventCenter::Instance()->DispatchEvent(end);
        EXPECT_FALSE(Phone->Screen().Menu().recording);
        EXPECT_TRUE(Phone->Screen().Switch("SetRecordEnabled"));
        // The false comes from the live handler, because a receiver without a handler answers true
        // to this query.
        EXPECT_FALSE(CustomiseAndroidSystemButtonDataProxy(Providers[0], Providers[0]->ExtendHandler())
                         .Invoke("CheckRecordState", {})
                         .AsBool());
    }
    // One start and one stop for each pass: the stop that came too early and the record press
    // during a recording add nothing.
    EXPECT_EQ(AnalyticsEvents("vezaruvuzer_screenrecord_start"), 2);
    EXPECT_EQ(AnalyticsEvents("vezaruvuzer_screenrecord_stop"), 2);
    // The user's stop from elsewhere is the stop button.
    Press("OnClickRecord");
    // The wait has to pass the four seconds, or the stop from elsewhere would be ignored just as
    // the button is.
    Seconds(4.5f);
    const int stopped = *stops;
    EventCenter::Instance()->DispatchEvent(Constant::Event_VideoRecordModule_UserStopAction);
    Settle();
    EXPECT_EQ(*stops, stopped + 1);
}

TEST_F(CustomiseVirtualControllerTest, TheCameraDialogBlocksCaptureAndRecordUntilItCloses) {
    ZVDevice::Init();
    sim().enterprise().SetRgbCameraEnabled(false);
    MakeProvider();
    auto snapshots = Count(Constant::Event_TakePictureModule_SnapShot);
    auto records = Count(Constant::Event_VideoRecordModule_StartRecordVideo);
    Press("OnClickCapture");
    ASSERT_EQ(Home->cameraDialogs.size(), 1u);
    EXPECT_EQ(Home->cameraDialogs[0], "dialog_developer_mode_snapshot_close_RGB_message|dialog_laser_lost_tip_confirm|"
                                      "sdk_rgbcamera_notavailable_tip_title|Views/Dialogs/Icons/RGBCameraError");
    // While the dialog is open, both buttons return before they check the camera again: no second
    // dialog opens and neither event is sent. The counters cannot go below zero, so a sum of 0
    // means that both are 0.
    Press("OnClickRecord");
    Press("OnClickCapture");
    EXPECT_EQ(Home->cameraDialogs.size(), 1u) << "blocked while open";
    EXPECT_EQ(*snapshots + *records, 0);
    EXPECT_EQ(ViewHeard("OnSnapShotStart"), 0);

    // Both steps are needed. Closing the dialog lifts the block, and enabling the camera keeps the
    // next press from opening the dialog again.
    Home->closeCamera();
    sim().enterprise().SetRgbCameraEnabled(true);
    Press("OnClickCapture");
    Press("OnClickRecord");
    EXPECT_EQ(*snapshots, 1);
    EXPECT_EQ(*records, 1);
}

// Without a home space the dialog cannot open, so it must not block the buttons for good.
TEST_F(CustomiseVirtualControllerTest, ACameraDialogThatCannotOpenBlocksNothing) {
    ZVDevice::Init();
    sim().enterprise().SetRgbCameraEnabled(false);
    // With a null home registered there is nothing to show the dialog, so the press ends in a
    // warning.
    PhoneMenuHome::Register(nullptr);
    MakeProvider();
    Press("OnClickCapture");
    EXPECT_EQ(Logs->CountContaining(LogType::Warning, "OpenRGBCameraErrorDialog is ignored"), 1);
    // If the failed opening had left the block set, the capture below would be swallowed although
    // the camera works again.
    sim().enterprise().SetRgbCameraEnabled(true);
    auto snapshots = Count(Constant::Event_TakePictureModule_SnapShot);
    Press("OnClickCapture");
    EXPECT_EQ(*snapshots, 1);
}

TEST_F(CustomiseVirtualControllerTest, TrackingModesChangeOnlyOnceTheMainMenuIsUp) {
    MakeProvider();
    auto handler = Providers[0]->ExtendHandler();
    handler->ChangeTrackingMode(1);
    Frames(2);
    EXPECT_TRUE(Buttons().empty()) << "no application-start module: not even counted";

    // The module and its proxy are added together, so the next call can be turned down only for
    // the main menu.
    ModuleManager::Instance()->LoadModule<AppStartModule>();
    FacadeRefer::AppStartFacade()->RegisterProxy(std::make_shared<mvc::Proxy>("AppStartProxy"));
    handler->ChangeTrackingMode(1);
    Frames(2);
    EXPECT_TRUE(Buttons().empty()) << "the main menu is not initialised";
    EXPECT_TRUE(Home->slamModes.empty());

    Home->mainMenu = true;
    // The home numbers the modes in the opposite direction: mode 2 reaches it as 0, 1 stays 1, and
    // 0 becomes 2.
    const struct {
        int mode;
        const char* counted;
        int homeMode;
    } cases[] = {{2, "6Dof", 0}, {1, "3Dof", 1}, {0, "0Dof", 2}};
    for (const auto& c : cases) {
        // The home's list is emptied so that each comparison sees one call. The button list keeps
        // growing, which is why only its last entry is read.
        Home->slamModes.clear();
        handler->ChangeTrackingMode(c.mode);
        Frames(2);
        EXPECT_EQ(Buttons().back(), c.counted);
        EXPECT_EQ(Home->slamModes, (std::vector<std::pair<int, bool>>{{c.homeMode, true}})) << c.mode;
    }
    const std::size_t counted = Buttons().size();
    // Mode 5 lies outside 0 to 2 and is dropped before it is counted.
    handler->ChangeTrackingMode(5);
    Frames(2);
    EXPECT_EQ(Buttons().size(), counted);
    // The facade is reached statically, so the proxy is taken out again to keep it from later
    // tests.
    FacadeRefer::AppStartFacade()->RemoveProxy("AppStartProxy");
}

TEST_F(CustomiseVirtualControllerTest, TheViewHearsTheTrackingModeAndTheQueriesAnswerIt) {
    auto provider = MakeProvider();
    // Both kinds of 0Dof reach the view as 0. The order gives the view 1, 0, 2, 0, so each step is
    // a visible change and a missed event cannot pass unnoticed.
    const struct {
        TrackingType target;
        int viewMode;
    } cases[] = {{TrackingType::Tracking3Dof, 1}, {TrackingType::Tracking0DofStable, 0}, {TrackingType::Tracking6Dof, 2},
                 {TrackingType::Tracking0Dof, 0}};
    for (const auto& c : cases) {
        ZVSessionManager::OnChangeTrackingMode.Invoke(TrackingType::Tracking6Dof, c.target);
        EXPECT_EQ(Phone->Screen().Menu().trackingMode, c.viewMode);
    }
    EXPECT_EQ(Logs->CountContaining(LogType::Log,
                                    "[CustomiseControllerExtendHandler] OnChangeTrackingMode, from:Tracking6Dof to:Tracking0DofStable"),
              1);
    EXPECT_EQ(provider->ExtendHandler()->GetTrackingMode(), 0) << "no head pose tracker in this session";
    // A missing device is caught inside the handler: the caller gets -1 and the log one error.
    EXPECT_EQ(provider->ExtendHandler()->GetGlassesType(), -1) << "no glasses device";
    EXPECT_EQ(Logs->CountContaining(LogType::Error, "[CustomiseControllerExtendHandler] GetGlassesType Exception: "), 1);
    ZVDevice::Init();
    EXPECT_EQ(provider->ExtendHandler()->GetGlassesType(), 0) << "Kestrel";
}

TEST_F(CustomiseVirtualControllerTest, CastScreenAsksOnceAndConfirmingSwitchesToMirrorMode) {
    MakeProvider();
    auto mirror = Count(Constant::Event_SwithToMirrorMode);
    auto finishMr = Count(Constant::Event_VideoRecordModule_FinishRecordVideo_MR);
    Press("OnClickCastScreen");
    // The question is still open, so the second press asks nothing new and the list keeps its
    // single entry.
    Press("OnClickCastScreen");
    ASSERT_EQ(Home->questions, (Names{"dialog_switch_to_mirror_mode_message|common_confirm|common_cancel"}));
    Home->Confirm(1);
    EXPECT_EQ(*mirror, 1);
    EXPECT_EQ(*finishMr, 0);

    // The flag alone makes the handler believe that a video is being recorded. The question then
    // uses another message, and confirming it finishes the recording as well as switching to
    // mirror mode.
    PersistenceDataProxy::isRecordingVideo = true;
    Press("OnClickCastScreen");
    ASSERT_EQ(Home->questions.size(), 2u) << "the first question is closed";
    EXPECT_EQ(Home->questions[1], "dialog_switch_to_mirror_mode_recording_message|common_confirm|common_cancel");
    Home->Confirm(2);
    EXPECT_EQ(*finishMr, 1);
    EXPECT_EQ(*mirror, 2);
    // The flag is static and would change the question in later tests.
    PersistenceDataProxy::isRecordingVideo = false;
}

TEST_F(CustomiseVirtualControllerTest, TheSixthLogoClickEntersTheDeveloperModeAndTheNextOpensItsPage) {
    MakeProvider();
    // These six clicks come too early and are not saved up. If they were, one of the next five
    // clicks would already enter developer mode.
    for (int i = 0; i < 6; ++i) Press("OnLogoButtonClick");
    EXPECT_TRUE(Home->toasts.empty()) << "the debug view is not enabled";
    Constant::EnableDebugView() = true;
    for (int i = 0; i < 5; ++i) Press("OnLogoButtonClick");
    EXPECT_TRUE(Home->toasts.empty());
    Press("OnLogoButtonClick");
    EXPECT_EQ(Home->toasts, Names{"Successfully entered developer mode."});
    EXPECT_TRUE(Constant::UseDebugView());
    EXPECT_EQ(Home->debugPages, 0);
    // Once developer mode is on, a single click opens the page and no second toast appears.
    Press("OnLogoButtonClick");
    EXPECT_EQ(Home->debugPages, 1);
    EXPECT_EQ(Home->toasts.size(), 1u);
}

TEST_F(CustomiseVirtualControllerTest, CalibrationStartsOnlyIn3Dof) {
    MakeProvider();
    auto calibrations = Count(Constant::Event_ImuCalibration_Start);
    // The press is counted before the tracking mode matters, so Recenter is listed although no
    // calibration starts.
    Press("OnClickCalibration");
    EXPECT_EQ(*calibrations, 0) << "no head pose tracker";
    EXPECT_EQ(Buttons(), Names{"Recenter"});
}

// A replaced provider's handler hears nothing more: one HOME click is counted once.
TEST_F(CustomiseVirtualControllerTest, AfterTheProviderIsReplacedOneHomeClickCountsOnce) {
    // The editor provider lets the test set the HOME button by hand, so the input has to be
    // running and switched over to it before the phone providers are made.
    MakeInput();
    Frames(1);
    ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
    Frames(1);
    auto first = MakeProvider();
    const phone::JavaObject firstView = CustomisePhoneScreenProvider::VirtualDisplayFragment();
    auto records = Count(Constant::Event_VideoRecordModule_StartRecordVideo);
    // The shared pointer keeps the first provider and its handler alive after the release, so the
    // handler can still be called below.
    first->Release();  // the displayer's switch to the scanner's provider, and back
    auto second = MakeProvider();
    EXPECT_FALSE(CustomisePhoneScreenProvider::VirtualDisplayFragment() == firstView) << "a new view";
    EXPECT_NE(first->ExtendHandler(), second->ExtendHandler());

    // The button is held and then let go for two frames each, so that both changes are seen. A
    // first handler that was still listening would add a second Home.
    EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 1);
    Frames(2);
    EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
    Frames(2);
    EXPECT_EQ(Buttons(), Names{"Home"});

    first->ExtendHandler()->OnClickRecord();
    Frames(2);
    EXPECT_EQ(*records, 0) << "the released handler does nothing";
    Press("OnClickRecord");
    EXPECT_EQ(*records, 1);
    // This event goes to whoever is subscribed, so a released handler that had kept its
    // subscription would make the count 2.
    EventCenter::Instance()->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo);
    EXPECT_EQ(ViewHeard("OnRecordFinished"), 1) << "heard by the live handler only";
}

TEST_F(CustomiseVirtualControllerTest, TheDebugInformationNamesTheVersionsAndTheGlassesStatus) {
    using Proxy = CustomiseDebugDialogView::CustomiseDebugInfoProxy;
    const std::string version = Proxy::getVersion();
    EXPECT_EQ(version, "ZVSDK version:1.5.12\nAPP version:" + engine::Application::version() + "\nuse XR?False");
    // The status comes from the glasses, so without an initialised device the text is empty rather
    // than an error.
    EXPECT_EQ(Proxy::getExtraInfo(), "") << "no glasses";
    ZVDevice::Init();
    sim().enterprise().SetGlassesStatus("7211 IC: ok");
    EXPECT_EQ(Proxy::getExtraInfo(), "7211 IC: ok");
    // Opening the information raises the level of both loggers to All and triggers the enterprise
    // log once.
    Proxy::open();
    EXPECT_EQ(ZVDebugger::logLevel(), LogLevel::All);
    EXPECT_EQ(ZVLogger::logLevel(), LogLevel::All);
    EXPECT_EQ(sim().enterprise().LogTriggers(), 1);
    // The logger's level is static, so it is lowered again after the dialog raised it.
    ZVLogger::SetLogLevel(LogLevel::Info);
}

}  // namespace
}  // namespace dirudu
