/*
 * Carries the buttons of the phone's controller view into the home space and reports the outcome
 * back to the view. Button calls are queued by OnMainThread; the steps run there drive the event
 * bus, the phone menu and the scanner, and answer through CallView. The switches and the tracking
 * mode are atomics, so the view's queries are answered without a change of thread. A snapshot ends
 * on a bus event or a timeout, a recording on a bus event. Create builds the object and then
 * subscribes it; Dispose undoes the subscriptions and stops queued steps from acting.
 */
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

#include <exception>

#include "engine/host/Host.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "mvc/Facade.h"
#include "phone/JavaClass.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/device/RGBCameraSwitchedOff.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/PhoneMenuHome.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "sdk/input/interaction/scan/ScanPhoneScreenProvider.h"

namespace dirudu {

namespace {

// The switches the view's buttons follow, read on the Android side's thread.
struct Switch {
    std::atomic<bool> value{true};
    // The view's method that Write calls with each new value.
    const char* setter;
};
Switch s_EnablePopupMenu{{true}, "SetPopupEnabled"};
Switch s_Enable0DOF{{true}, "Set0DOFEnabled"};
Switch s_Enable3DOF{{true}, "Set3DOFEnabled"};
Switch s_Enable6DOF{{true}, "Set6DOFEnabled"};
Switch s_EnableSnapShot{{true}, "SetCaptureEnabled"};
Switch s_EnableRecord{{true}, "SetRecordEnabled"};
Switch s_EnableCalibration{{true}, "SetCalibrationEnabled"};
Switch s_EnableProjection{{true}, "SetCastScreenEnabled"};
Switch s_EnableTakeBack{{true}, "SetTakeBackEnabled"};

// The view as last fetched by JavaControllerFragment. Null means it has to be fetched again, so
// clearing it is how a replaced view is forgotten.
phone::JavaObject s_JavaControllerFragment;

// Stores before it calls the view, so the queries answer the new value even when there is no view
// or its setter throws. Such an exception is logged and goes no further.
void Write(Switch& target, bool value) {
    target.value.store(value);
    const phone::JavaObject view = CustomiseControllerExtendHandler::JavaControllerFragment();
    if (view.IsNull()) return;
    try {
        view.Call(target.setter, value);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseControllerExtendHandler] ") + target.setter + ": " + error.what());
    }
}

constexpr const char* kScreenRecordStart = "vezaruvuzer_screenrecord_start";
constexpr const char* kScreenRecordStop = "vezaruvuzer_screenrecord_stop";
constexpr const char* kAppStartModule = "AppStartModule";
constexpr const char* kAppStartProxy = "AppStartProxy";

// The view numbers the tracking modes 2 (6DoF), 1 (3DoF) and 0 (0DoF).
int ViewMode(TrackingType type) {
    switch (type) {
        case TrackingType::Tracking6Dof: return 2;
        case TrackingType::Tracking3Dof: return 1;
        // Both 0DoF kinds and any type not named above read as 0.
        default: return 0;
    }
}

}  // namespace

// The getters only load an atomic. The setters go through Write and so through the fragment cache,
// which has no lock of its own: call them from the thread that uses the cache.
bool CustomiseControllerExtendHandler::EnablePopupMenu() { return s_EnablePopupMenu.value.load(); }
void CustomiseControllerExtendHandler::SetEnablePopupMenu(bool value) { Write(s_EnablePopupMenu, value); }
bool CustomiseControllerExtendHandler::Enable0DOF() { return s_Enable0DOF.value.load(); }
void CustomiseControllerExtendHandler::SetEnable0DOF(bool value) { Write(s_Enable0DOF, value); }
bool CustomiseControllerExtendHandler::Enable3DOF() { return s_Enable3DOF.value.load(); }
void CustomiseControllerExtendHandler::SetEnable3DOF(bool value) { Write(s_Enable3DOF, value); }
bool CustomiseControllerExtendHandler::Enable6DOF() { return s_Enable6DOF.value.load(); }
void CustomiseControllerExtendHandler::SetEnable6DOF(bool value) { Write(s_Enable6DOF, value); }
bool CustomiseControllerExtendHandler::EnableSnapShot() { return s_EnableSnapShot.value.load(); }
void CustomiseControllerExtendHandler::SetEnableSnapShot(bool value) { Write(s_EnableSnapShot, value); }
bool CustomiseControllerExtendHandler::EnableRecord() { return s_EnableRecord.value.load(); }
void CustomiseControllerExtendHandler::SetEnableRecord(bool value) { Write(s_EnableRecord, value); }
bool CustomiseControllerExtendHandler::EnableCalibration() { return s_EnableCalibration.value.load(); }
void CustomiseControllerExtendHandler::SetEnableCalibration(bool value) { Write(s_EnableCalibration, value); }
bool CustomiseControllerExtendHandler::EnableProjection() { return s_EnableProjection.value.load(); }
void CustomiseControllerExtendHandler::SetEnableProjection(bool value) { Write(s_EnableProjection, value); }
bool CustomiseControllerExtendHandler::EnableTakeBack() { return s_EnableTakeBack.value.load(); }
void CustomiseControllerExtendHandler::SetEnableTakeBack(bool value) { Write(s_EnableTakeBack, value); }

void CustomiseControllerExtendHandler::ResetSwitches() {
    // Stores directly instead of through Write, so the view isn't told of the reset.
    for (Switch* target : {&s_EnablePopupMenu, &s_Enable0DOF, &s_Enable3DOF, &s_Enable6DOF, &s_EnableSnapShot,
                           &s_EnableRecord, &s_EnableCalibration, &s_EnableProjection, &s_EnableTakeBack})
        target->value.store(true);
    s_JavaControllerFragment = {};
}

// Reads the fragment class's static Current on first need and keeps it. When that throws, the
// error is logged and null is returned; callers therefore test IsNull, and the next call tries
// again.
phone::JavaObject CustomiseControllerExtendHandler::JavaControllerFragment() {
    if (s_JavaControllerFragment.IsNull()) {
        try {
            s_JavaControllerFragment = phone::JavaClass(FragmentClass).GetStatic<phone::JavaObject>("Current");
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[CustomiseControllerExtendHandler] Current: ") + error.what());
        }
    }
    return s_JavaControllerFragment;
}

// Calls a view method without arguments. A missing view is skipped quietly and an exception from
// the bridge is logged, so the caller's own state changes stand either way.
void CustomiseControllerExtendHandler::CallView(const char* method) {
    const phone::JavaObject view = JavaControllerFragment();
    if (view.IsNull()) return;
    try {
        view.Call(method);
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseControllerExtendHandler] ") + method + ": " + error.what());
    }
}

// ------------------------------------------------------------------ life

std::shared_ptr<CustomiseControllerExtendHandler> CustomiseControllerExtendHandler::Create() {
    std::shared_ptr<CustomiseControllerExtendHandler> handler(new CustomiseControllerExtendHandler());
    // Steps started by a subscription take weak_from_this, which is empty until a shared_ptr owns
    // the object; hence the owner first and the subscription second.
    handler->Subscribe();
    return handler;
}

CustomiseControllerExtendHandler::~CustomiseControllerExtendHandler() { Dispose(); }

// Dispose builds equal handlers from the same object and methods to take these off again, so a
// listener added here needs its counterpart there.
void CustomiseControllerExtendHandler::Subscribe() {
    engine::Ref<EventCenter> events = EventCenter::Instance();
    if (events) {
        events->AddEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                 EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnSnapshotFinished));
        events->AddEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo,
                                 EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnRecordFinished));
        // A failed recording ends the same way as a finished one, so the state and the view are
        // reset in both cases.
        events->AddEventListener(Constant::Event_VideoRecordModule_RecordFailed,
                                 EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnRecordFinished));
        events->AddEventListener(Constant::Event_VideoRecordModule_UserStopAction,
                                 EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnUserStopRecord));
    }
    const ControllerState::ButtonAction home(this, &CustomiseControllerExtendHandler::OnClickHome);
    ZVInput::AddClickListener(ControllerHandEnum::Left, ControllerButton::HOME, home);
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::HOME, home);
    ZVSessionManager::OnChangeTrackingMode +=
        ZVEvent<TrackingType, TrackingType>::Handler(this, &CustomiseControllerExtendHandler::OnChangeTrackingMode);
    // Copies the tracker's mode into the atomic at each OnPreUpdate, so GetTrackingMode never has
    // to touch the tracker itself.
    DIRoraveUpdater::OnPreUpdate += ZVEvent<>::Handler(this, &CustomiseControllerExtendHandler::RefreshTrackingMode);
    m_Subscribed = true;
    // Filled once right away, so a query before the first OnPreUpdate already finds the current
    // mode.
    RefreshTrackingMode();
}

void CustomiseControllerExtendHandler::Dispose() {
    // Set before the early return and before any listener is removed: steps still queued test this
    // flag and drop out.
    m_Disposed.store(true);
    // Makes a second call harmless, such as the destructor's after an explicit Dispose.
    if (!m_Subscribed) return;
    m_Subscribed = false;
    // The bus is a scene object: once the host is gone there is nothing left to leave.
    if (engine::Host::Current() != nullptr) {
        if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
            events->RemoveEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                        EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnSnapshotFinished));
            events->RemoveEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo,
                                        EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnRecordFinished));
            events->RemoveEventListener(Constant::Event_VideoRecordModule_RecordFailed,
                                        EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnRecordFinished));
            events->RemoveEventListener(Constant::Event_VideoRecordModule_UserStopAction,
                                        EventCenter::Handler(this, &CustomiseControllerExtendHandler::OnUserStopRecord));
        }
    }
    const ControllerState::ButtonAction home(this, &CustomiseControllerExtendHandler::OnClickHome);
    ZVInput::RemoveClickListener(ControllerHandEnum::Left, ControllerButton::HOME, home);
    ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::HOME, home);
    ZVSessionManager::OnChangeTrackingMode -=
        ZVEvent<TrackingType, TrackingType>::Handler(this, &CustomiseControllerExtendHandler::OnChangeTrackingMode);
    DIRoraveUpdater::OnPreUpdate -= ZVEvent<>::Handler(this, &CustomiseControllerExtendHandler::RefreshTrackingMode);
    // A pending snapshot timeout or stop delay ends with the handler.
    if (m_SnapShotDelayOp) m_SnapShotDelayOp->Cancel();
    if (m_EnableStopRecordOp) m_EnableStopRecordOp->Cancel();
}

void CustomiseControllerExtendHandler::OnMainThread(void (CustomiseControllerExtendHandler::*step)()) {
    OnMainThread([step](CustomiseControllerExtendHandler& handler) { (handler.*step)(); });
}

void CustomiseControllerExtendHandler::OnMainThread(std::function<void(CustomiseControllerExtendHandler&)> step) {
    // The queued step holds only a weak pointer and so doesn't prolong the handler's life. If the
    // handler is gone or disposed when its turn comes, the step is dropped; otherwise the locked
    // share keeps it alive until the step returns.
    MainThreadDispatcher::ToMainThread([weak = weak_from_this(), step = std::move(step)] {
        const std::shared_ptr<CustomiseControllerExtendHandler> handler = weak.lock();
        if (handler && !handler->m_Disposed.load()) step(*handler);
    });
}

void CustomiseControllerExtendHandler::LogButton(const std::string& buttonName) const {
    // Analytics are optional: with no system the click goes unlogged and the button still works.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent(ButtonClickEvent, ButtonNameParam, buttonName);
}

void CustomiseControllerExtendHandler::RefreshTrackingMode() {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    // Without a tracker the mode reads 0, the same as 0DoF.
    m_TrackingMode.store(tracker ? ViewMode(tracker->TrackingMode()) : 0);
}

// ------------------------------------------------------------------ buttons

void CustomiseControllerExtendHandler::OnLogoButtonClick() {
    // The developer flags are the home space's plain switches: read and written on the main thread.
    OnMainThread(&CustomiseControllerExtendHandler::LogoStep);
}

// Counts clicks towards the developer view. The first five only raise the count; the sixth shows
// the toast, turns UseDebugView on and sets the count back to 0. Later clicks open the debug page
// instead. No time limit applies between clicks, and while EnableDebugView is off none are
// counted.
void CustomiseControllerExtendHandler::LogoStep() {
    if (!Constant::EnableDebugView()) return;
    if (Constant::UseDebugView()) {
        PhoneMenuHome::OpenDebugSettingPage();
        return;
    }
    if (++m_DebugClickCount < 6) return;
    PhoneMenuHome::ShowToast("Successfully entered developer mode.");
    Constant::UseDebugView() = true;
    m_DebugClickCount = 0;
}

void CustomiseControllerExtendHandler::OnClickCapture() { OnMainThread(&CustomiseControllerExtendHandler::CaptureStep); }

void CustomiseControllerExtendHandler::CaptureStep() {
    LogButton("Screenshoot");
    // The view hears of a start only when the capture was accepted; a refused click is logged but
    // changes nothing on the view.
    if (ClickCaptureImpl()) CallView("OnSnapShotStart");
}

void CustomiseControllerExtendHandler::OnClickRecord() { OnMainThread(&CustomiseControllerExtendHandler::RecordStep); }

void CustomiseControllerExtendHandler::RecordStep() {
    LogButton("Recording");
    CallView(ClickRecordImpl() ? "OnRecordStart" : "OnRecordFinished");
}

void CustomiseControllerExtendHandler::OnClickStopRecord() {
    // A lambda, because ClickStopRecordImpl returns bool and doesn't fit the void member-pointer
    // form; the result isn't needed here.
    OnMainThread([](CustomiseControllerExtendHandler& handler) { handler.ClickStopRecordImpl(); });
}

void CustomiseControllerExtendHandler::OnClickFindWindowBack() {
    OnMainThread([](CustomiseControllerExtendHandler& handler) {
        PhoneMenuHome::CollectAllWidgets(false);
        handler.LogButton("Window Recall");
    });
}

void CustomiseControllerExtendHandler::OnClickCastScreen() {
    OnMainThread(&CustomiseControllerExtendHandler::CastScreenStep);
}

void CustomiseControllerExtendHandler::CastScreenStep() {
    LogButton("Plover Casting");
    // The last question's ID stays stored after it closes, so IsDialogOpen decides whether this
    // click would repeat a question still on screen. A negative ID is never looked up.
    if (m_SwitchToMirrorDialogID >= 0 && PhoneMenuHome::IsDialogOpen(m_SwitchToMirrorDialogID)) return;
    const bool recording = PersistenceDataProxy::isRecordingVideo;
    m_SwitchToMirrorDialogID = PhoneMenuHome::OpenQuestionDialog(
        recording ? "dialog_switch_to_mirror_mode_recording_message" : "dialog_switch_to_mirror_mode_message",
        "common_confirm", "common_cancel", [weak = weak_from_this()] {
            // The answer may come after the handler has gone. The events are sent all the same,
            // then with an empty sender.
            const std::shared_ptr<CustomiseControllerExtendHandler> handler = weak.lock();
            engine::Ref<EventCenter> events = EventCenter::Instance();
            if (!events) return;
            std::any sender;
            if (handler) sender = handler.get();
            // Read again rather than captured, since a recording may have started or ended while
            // the question was open. A running recording gets its finish event before the switch
            // to mirror mode is dispatched.
            if (PersistenceDataProxy::isRecordingVideo)
                events->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, sender);
            events->DispatchEvent(Constant::Event_SwithToMirrorMode);
        });
}

void CustomiseControllerExtendHandler::OnClickCalibration() {
    OnMainThread(&CustomiseControllerExtendHandler::CalibrationStep);
}

void CustomiseControllerExtendHandler::CalibrationStep() {
    LogButton("Recenter");
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    // Recentring is passed on in 3DoF only; in any other mode, or without a tracker, the click is
    // logged and ends here.
    if (!tracker || tracker->TrackingMode() != TrackingType::Tracking3Dof) return;
    if (engine::Ref<EventCenter> events = EventCenter::Instance())
        events->DispatchEvent(Constant::Event_ImuCalibration_Start);
}

void CustomiseControllerExtendHandler::OnShowTouchPad() {
    OnMainThread([](CustomiseControllerExtendHandler& handler) { handler.LogButton("Open Pannel"); });
}

void CustomiseControllerExtendHandler::OnHomeLongPressed() {
    OnMainThread([](CustomiseControllerExtendHandler& handler) { handler.LogButton("Home_longpress"); });
}

// The phone's screen becomes the QR-code scanner until it answers; the controller view shown
// again afterwards is a new one.
void CustomiseControllerExtendHandler::OnClickScan() {
    OnMainThread([](CustomiseControllerExtendHandler&) {
        ZVLogger::Info("OnClickScan .........................................");
        // Done while the old controller view is still cached, so that it is the one to receive the
        // switch.
        SetEnablePopupMenu(false);
        if (const engine::Ref<ZVVirtualDisplayer> displayer = ZVVirtualDisplayer::Inst())
            displayer->SwitchNativeVirtualDisplayProvider(ZVPhoneScreenProviderBase::Create<ScanPhoneScreenProvider>());
        // Forgotten last, because SetEnablePopupMenu above may itself have fetched the view;
        // cleared any earlier, the replaced one could be cached again.
        s_JavaControllerFragment = {};
    });
}

void CustomiseControllerExtendHandler::OnClickArScan() {
    OnMainThread([](CustomiseControllerExtendHandler&) {
        ZVLogger::Info("OnClick ar Scan .........................................");
        if (const engine::Ref<ScanManager> scanner = ScanManager::Instance()) scanner->StartARScan({});
        else ZVLogger::Warning("[CustomiseControllerExtendHandler] No scan manager in the scene: the AR scan is ignored.");
    });
}

void CustomiseControllerExtendHandler::ChangeTrackingMode(int mode) {
    OnMainThread([mode](CustomiseControllerExtendHandler& handler) { handler.ChangeTrackingModeStep(mode); });
}

void CustomiseControllerExtendHandler::ChangeTrackingModeStep(int mode) {
    // The request is dropped quietly until the start module, its facade and proxy and the main
    // menu are all there, so ChangeSlamMode isn't reached during start-up.
    if (!ModuleManager::Instance() || !ModuleManager::Instance()->HasModule(kAppStartModule)) return;
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::AppStartFacade();
    if (!facade || !facade->RetrieveProxy(kAppStartProxy) || !PhoneMenuHome::MainMenuInitialized()) return;
    // The home centre's modes: 0 = 6DoF, 1 = 3DoF, 2 = 0DoF.
    int homeMode;
    // The two numberings run in opposite directions, homeMode = 2 - mode: the view's 2 becomes 0,
    // its 0 becomes 2 and 1 stays 1. A number outside that range returns before anything is logged
    // or changed.
    switch (mode) {
        case 2: LogButton("6Dof"); homeMode = 0; break;
        case 1: LogButton("3Dof"); homeMode = 1; break;
        case 0: LogButton("0Dof"); homeMode = 2; break;
        default: return;
    }
    // m_TrackingMode isn't written here. It follows the session through OnChangeTrackingMode and
    // the refresh, so a query straight after the request can still answer the former mode.
    PhoneMenuHome::ChangeSlamMode(homeMode, true);
}

// ------------------------------------------------------------------ queries

int CustomiseControllerExtendHandler::GetTrackingMode() const { return m_TrackingMode.load(); }

// A missing device is thrown so that it takes the same logged way to -1 as a failing call.
// Otherwise one device type answers 0 and the others 1.
int CustomiseControllerExtendHandler::GetGlassesType() const {
    try {
        const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
        if (!device) throw std::runtime_error("No glasses device.");
        return device->GetDeviceType() == ZVDeviceType::ZelvoKestrel ? 0 : 1;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseControllerExtendHandler] GetGlassesType Exception: ") + error.what());
        return -1;
    }
}

// ------------------------------------------------------------------ snapshot and recording

bool CustomiseControllerExtendHandler::CameraUnavailable() const { return RGBCameraSwitchedOff(); }

void CustomiseControllerExtendHandler::OpenCameraDialog() {
    // Capture, start and stop of a recording all test this flag first, so they are refused until
    // the dialog's callback sets it again.
    m_RGBCameraReady = false;
    const bool opened = PhoneMenuHome::OpenRGBCameraErrorDialog(
        "dialog_developer_mode_snapshot_close_RGB_message", "dialog_laser_lost_tip_confirm",
        "sdk_rgbcamera_notavailable_tip_title", "Views/Dialogs/Icons/RGBCameraError", [weak = weak_from_this()] {
            if (const std::shared_ptr<CustomiseControllerExtendHandler> handler = weak.lock())
                handler->m_RGBCameraReady = true;
        });
    // A dialog that never opened would never close: the buttons must not stay blocked.
    if (!opened) m_RGBCameraReady = true;
}

// Returns true only when a snapshot was asked for. It is refused while the camera dialog is
// pending or an earlier snapshot is unfinished; a camera that is switched off opens the dialog
// instead.
bool CustomiseControllerExtendHandler::ClickCaptureImpl() {
    if (!m_RGBCameraReady || m_IsSnapShot) return false;
    if (CameraUnavailable()) {
        OpenCameraDialog();
        return false;
    }
    if (engine::Ref<EventCenter> events = EventCenter::Instance())
        events->DispatchEvent(Constant::Event_TakePictureModule_SnapShot, this);
    m_IsSnapShot = true;
    if (m_SnapShotDelayOp) m_SnapShotDelayOp->Cancel();
    // Stands in for a finish event that never comes. It calls OnSnapshotFinished with empty
    // arguments, so no success is logged, but m_IsSnapShot is cleared and the view is told.
    // Without it one lost answer would block every later capture.
    m_SnapShotDelayOp = Scheduler::Delay(SnapShotTimeout, [weak = weak_from_this()] {
        const std::shared_ptr<CustomiseControllerExtendHandler> handler = weak.lock();
        if (!handler || handler->m_Disposed.load()) return;
        ZVDebugger::Warning("Snap shot timeout...");
        handler->OnSnapshotFinished({}, {});
    });
    return true;
}

void CustomiseControllerExtendHandler::OnSnapshotFinished(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty, as
    // it is from the timeout, or isn't a bool. Only a true counts as a success.
    if (const bool* success = std::any_cast<bool>(&args.param); success && *success)
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
            analytics->LogEvent("vezaruvuzer_screenshot_success");
    m_IsSnapShot = false;
    // The answer arrived, so its timeout must not fire later and end the next snapshot early.
    if (m_SnapShotDelayOp) m_SnapShotDelayOp->Cancel();
    CallView("OnSnapShotFinished");
}

bool CustomiseControllerExtendHandler::ClickRecordImpl() {
    // One recording at a time: m_IsRecordScreen stays set until OnRecordFinished, also while a
    // requested stop is still being carried out.
    if (!m_RGBCameraReady || m_IsRecordScreen.load()) return false;
    if (CameraUnavailable()) {
        OpenCameraDialog();
        return false;
    }
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogStartEvent(kScreenRecordStart);
    if (engine::Ref<EventCenter> events = EventCenter::Instance())
        events->DispatchEvent(Constant::Event_VideoRecordModule_StartRecordVideo, this);
    m_IsRecordScreen.store(true);
    // For the length of StopRecordDelay a new recording can't be stopped and the view's record
    // switch is off. The delayed function lifts both together.
    m_CanStopRecord = false;
    SetEnableRecord(false);
    // A delay left over from an earlier recording would allow the stop too early in this one.
    if (m_EnableStopRecordOp) m_EnableStopRecordOp->Cancel();
    m_EnableStopRecordOp = Scheduler::Delay(StopRecordDelay, [weak = weak_from_this()] {
        const std::shared_ptr<CustomiseControllerExtendHandler> handler = weak.lock();
        if (!handler || handler->m_Disposed.load()) return;
        handler->m_CanStopRecord = true;
        SetEnableRecord(true);
    });
    return true;
}

// Only asks for the stop, and only once the delay has passed. The recording counts as running, and
// the record switch stays off, until the finished or failed event reaches OnRecordFinished.
bool CustomiseControllerExtendHandler::ClickStopRecordImpl() {
    if (!m_RGBCameraReady || !m_IsRecordScreen.load() || !m_CanStopRecord) return false;
    if (engine::Ref<EventCenter> events = EventCenter::Instance())
        events->DispatchEvent(Constant::Event_VideoRecordModule_StopRecordVideo, this);
    SetEnableRecord(false);
    return true;
}

void CustomiseControllerExtendHandler::OnRecordFinished(const std::any&, const EventCenter::Args&) {
    // Ignores an end that belongs to no recording started here, and a second one for the same
    // recording, so the analytics pair is closed and the view told once.
    if (!m_IsRecordScreen.load()) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEndEvent(kScreenRecordStop, kScreenRecordStart);
    m_IsRecordScreen.store(false);
    // A recording that ends within the delay no longer needs it; the record switch comes back on
    // at once below.
    if (m_EnableStopRecordOp) m_EnableStopRecordOp->Cancel();
    SetEnableRecord(true);
    CallView("OnRecordFinished");
}

void CustomiseControllerExtendHandler::OnUserStopRecord(const std::any&, const EventCenter::Args&) {
    // Takes the same queued way as the view's stop button, so the conditions in
    // ClickStopRecordImpl hold here too.
    OnClickStopRecord();
}

// ------------------------------------------------------------------ input and session

void CustomiseControllerExtendHandler::OnClickHome() { LogButton("Home"); }

void CustomiseControllerExtendHandler::OnChangeTrackingMode(TrackingType origin, TrackingType target) {
    ZVLogger::Info(std::string("[CustomiseControllerExtendHandler] OnChangeTrackingMode, from:") + ToString(origin) +
                   " to:" + ToString(target));
    // Stored before the view is looked up, so the queries follow the change even when there is no
    // view to notify.
    m_TrackingMode.store(ViewMode(target));
    const phone::JavaObject view = JavaControllerFragment();
    if (view.IsNull()) return;
    // Only these four types are announced. Both 0DoF kinds reach the view as 0, so a change from
    // one to the other calls it with an unchanged number; any other type is stored as 0 above but
    // not sent.
    switch (target) {
        case TrackingType::Tracking6Dof:
        case TrackingType::Tracking3Dof:
        case TrackingType::Tracking0Dof:
        case TrackingType::Tracking0DofStable: break;
        default: return;
    }
    try {
        view.Call("OnTrackingModeChanged", ViewMode(target));
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[CustomiseControllerExtendHandler] OnTrackingModeChanged: ") + error.what());
    }
}

}  // namespace dirudu
