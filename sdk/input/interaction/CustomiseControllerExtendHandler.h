#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <string>

#include "framework/events/EventCenter.h"
#include "framework/scheduler/Scheduler.h"
#include "phone/JavaObject.h"
#include "sdk/core/TrackingType.h"

namespace dirudu {

// Carries out the buttons of the application's phone menu: snapshot, recording, the three
// tracking modes, window recall, cast screen, calibration, the scanners, the touch pad and the
// developer switch on the logo; and keeps the phone's controller view in step (enabled buttons,
// snapshot and recording state, tracking mode). Every press is counted in the analytics.
//
// The Android side calls every operation on its own thread: the button operations move their
// work to the main thread; the Get and Check queries answer from atomic values there. One
// handler is made with each customised provider; Dispose (or the end of the last owner) drops
// its event-bus, click, session and frame subscriptions, so a replaced provider's handler hears
// nothing more. Make it with Create.
class CustomiseControllerExtendHandler : public std::enable_shared_from_this<CustomiseControllerExtendHandler> {
public:
    static constexpr const char* FragmentClass = "ai.zelvo.extension.virtualcontroller.VirtualControllerFragment";
    static constexpr const char* ButtonClickEvent = "vezaruvuzer_touchpad_btn_click";
    static constexpr const char* ButtonNameParam = "button_name";
    static constexpr float SnapShotTimeout = 8.0f;
    static constexpr float StopRecordDelay = 4.0f;

    static std::shared_ptr<CustomiseControllerExtendHandler> Create();
    ~CustomiseControllerExtendHandler();
    CustomiseControllerExtendHandler(const CustomiseControllerExtendHandler&) = delete;
    CustomiseControllerExtendHandler& operator=(const CustomiseControllerExtendHandler&) = delete;
    void Dispose();

    // The switches of the view's buttons, true at start. Writing one (main thread) also sets it
    // on the view when the view is there.
    static bool EnablePopupMenu();
    static void SetEnablePopupMenu(bool value);
    static bool Enable0DOF();
    static void SetEnable0DOF(bool value);
    static bool Enable3DOF();
    static void SetEnable3DOF(bool value);
    static bool Enable6DOF();
    static void SetEnable6DOF(bool value);
    static bool EnableSnapShot();
    static void SetEnableSnapShot(bool value);
    static bool EnableRecord();
    static void SetEnableRecord(bool value);
    static bool EnableCalibration();
    static void SetEnableCalibration(bool value);
    static bool EnableProjection();
    static void SetEnableProjection(bool value);
    static bool EnableTakeBack();
    static void SetEnableTakeBack(bool value);
    // All switches true and the view forgotten, as at process start.
    static void ResetSwitches();

    // The controller view; a missing one is looked up again ("Current") at each use. Main thread.
    static phone::JavaObject JavaControllerFragment();

    // Button operations; any thread.
    void OnLogoButtonClick();
    void OnClickCapture();
    void OnClickRecord();
    void OnClickStopRecord();
    void OnClickFindWindowBack();
    void OnClickCastScreen();
    void OnClickCalibration();
    void OnShowTouchPad();
    void OnHomeLongPressed();
    void OnClickScan();
    void OnClickArScan();
    void ChangeTrackingMode(int mode);

    // Queries; any thread.
    int GetTrackingMode() const;
    int GetGlassesType() const;
    bool CheckPopupEnabled() const { return EnablePopupMenu(); }
    bool CheckCaptureEnabled() const { return EnableSnapShot(); }
    bool CheckRecordEnabled() const { return EnableRecord(); }
    bool CheckWindowBackEnabled() const { return EnableTakeBack(); }
    bool CheckCastScreenEnabled() const { return EnableProjection(); }
    bool CheckCalibrationEnabled() const { return EnableCalibration(); }
    bool Check0DOFEnabled() const { return Enable0DOF(); }
    bool Check3DOFEnabled() const { return Enable3DOF(); }
    bool Check6DOFEnabled() const { return Enable6DOF(); }
    bool CheckRecordState() const { return m_IsRecordScreen.load(); }

    // The steps on the main thread, and what the events and the session call.
    bool ClickCaptureImpl();
    bool ClickRecordImpl();
    bool ClickStopRecordImpl();
    void OnSnapshotFinished(const std::any& sender, const EventCenter::Args& args);
    void OnRecordFinished(const std::any& sender, const EventCenter::Args& args);
    void OnUserStopRecord(const std::any& sender, const EventCenter::Args& args);
    void OnClickHome();
    void OnChangeTrackingMode(TrackingType origin, TrackingType target);

private:
    CustomiseControllerExtendHandler() = default;
    void Subscribe();
    // Runs the step on the main thread while the handler lives and is not disposed.
    void OnMainThread(void (CustomiseControllerExtendHandler::*step)());
    void OnMainThread(std::function<void(CustomiseControllerExtendHandler&)> step);

    void LogButton(const std::string& buttonName) const;
    void CaptureStep();
    void RecordStep();
    void LogoStep();
    void ChangeTrackingModeStep(int mode);
    void CastScreenStep();
    void CalibrationStep();
    void OpenCameraDialog();
    bool CameraUnavailable() const;
    void RefreshTrackingMode();
    static void CallView(const char* method);

    std::atomic<bool> m_Disposed{false};
    bool m_Subscribed = false;
    int m_DebugClickCount = 0;
    bool m_IsSnapShot = false;
    std::atomic<bool> m_IsRecordScreen{false};
    bool m_CanStopRecord = false;
    bool m_RGBCameraReady = true;
    std::shared_ptr<Scheduler::ICancelable> m_SnapShotDelayOp;
    std::shared_ptr<Scheduler::ICancelable> m_EnableStopRecordOp;
    int m_SwitchToMirrorDialogID = -1;
    // The head pose tracker's mode as the view numbers it (2, 1, 0); 0 without a tracker.
    std::atomic<int> m_TrackingMode{0};
};

}  // namespace dirudu
