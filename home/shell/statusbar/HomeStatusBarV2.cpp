/*
 * Runs the home's status bar: clock, date, battery and signal displays, and the buttons for
 * snapshots, recording, dialogs and hidden developer entries. A coroutine started on enable
 * refreshes the displays, reading the signal in the background and applying it afterwards, while
 * Update only switches two buttons' visibility. Buttons mostly send requests over the event bus;
 * snapshot and recording results come back as events that unlock them. Delayed calls are tied to
 * button transforms, so killing a transform's tweens also cancels its pending timer.
 */
#include "home/shell/statusbar/HomeStatusBarV2.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SystemSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconGroupMediator.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/statusbar/DeveloperTestHooks.h"
#include "home/shell/statusbar/StatusBarAnalytics.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/device/RGBCameraSwitchedOff.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "tween/DelayedCall.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

constexpr const char* kDateFormatKey = "statusbar_dateformat";
constexpr const char* kAnalyticsExit = "vezaruvuzer_status_exit";
constexpr const char* kAnalyticsCollect = "vezaruvuzer_home_collect_click";
constexpr const char* kAnalyticsSnapshot = "vezaruvuzer_screenshot_success";
constexpr const char* kAnalyticsRecordStart = "vezaruvuzer_screenrecord_start";
constexpr const char* kAnalyticsRecordStop = "vezaruvuzer_screenrecord_stop";
constexpr float kCellTweenDuration = 0.1f;

engine::Ref<EventCenter> Bus() { return EventCenter::Instance(); }

void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->sceneObject()->SetActive(show);
}

engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::Button>& button) {
    return button ? button->transform() : engine::Ref<engine::Transform>();
}

// An empty list gives 0, which is not a valid index, so the caller must check for emptiness first,
// as SetSprite does. With five items, 7 gives 4 and -1 gives 0.
template <class T>
int ClampIndex(int index, const std::vector<T>& items) {
    return std::clamp(index, 0, std::max(0, static_cast<int>(items.size()) - 1));
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::vector<engine::Ref<engine::Sprite>>& sprites,
               int index) {
    if (image && !sprites.empty()) image->SetSprite(sprites[ClampIndex(index, sprites)]);
}

}  // namespace

const std::array<const char*, 12> HomeStatusBarV2::k_Months_De = {"Jan", "Feb", "März", "Apr", "Mai", "Jun",
                                                                   "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Returns a reference to the stored function, so assigning to it changes the time for every
// reader, HomeStateBar included. The default fills its own tm through localtime_r instead of using
// the C library's shared buffer.
std::function<std::tm()>& HomeStatusBarV2::Clock() {
    static std::function<std::tm()> clock = [] {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        return local;
    };
    return clock;
}

// Counts the limits reached, which gives a sprite index from 0 to 3. A level of 0.5 passes 0.2 and
// 0.5 in the common design and gives 2, but passes only 0.4 in the other and gives 1. A negative
// level gives 0.
int HomeStatusBarV2::GetBatteryLevel(float batteryLevel, bool useCommonDesign) {
    const std::array<float, 3> limits = useCommonDesign ? std::array<float, 3>{0.2f, 0.5f, 0.75f}
                                                        : std::array<float, 3>{0.4f, 0.6f, 0.8f};
    int index = 0;
    for (const float limit : limits)
        if (batteryLevel >= limit) ++index;
    return index;
}

// tm_mon counts from 0, so day 5 with month 2 becomes "5. März."; the clamp keeps a bad month
// inside the table.
std::string HomeStatusBarV2::GetDateTime_De(const std::tm& date) {
    return StringUtility::Format("{0}. {1}.", date.tm_mday, k_Months_De[std::clamp(date.tm_mon, 0, 11)]);
}

// German dates use the fixed month table; other languages use the localized pattern.
std::string HomeStatusBarV2::FormatDate(const std::tm& date, const StatusBarLocale& locale) {
    if (locale.Name() == "de") return GetDateTime_De(date);
    return locale.Format(date, Localization::GetText(kDateFormatKey));
}

// The arrow stands for mobile data in use, so enabled Wi-Fi hides it, and so does a cell level of
// 0.
bool HomeStatusBarV2::ShowsDataArrow(bool isWifiEnabled, bool isDataEnabled, int cellLevel) {
    return !isWifiEnabled && isDataEnabled && cellLevel > 0;
}

// The mask and the button's ability to be pressed change together. If no child carries the mask's
// name, the method returns early and leaves the button as it was.
void HomeStatusBarV2::SetGrayMaskActive(const engine::Ref<engine::Transform>& button, bool isActive) {
    if (!button) return;
    engine::Ref<engine::Transform> mask = button->Find(m_GrayMaskName);
    if (!mask) return;
    if (engine::Ref<engine::Button> control = button->sceneObject()->GetComponent<engine::Button>())
        control->SetInteractable(!isActive);
    mask->sceneObject()->SetActive(isActive);
}

void HomeStatusBarV2::Awake() {
    m_CultureInfo = StatusBarLocale(SharedSettings::Language());
    if (m_CellArrow && m_CellLevelImg) {
        // Built once and replayed: forwards hides the arrow and moves the signal image aside.
        m_CellLevelSequence = tween::Sequence::Create();
        // The two steps run one after the other, about 0.2 seconds in all. Auto-kill is off so
        // that the finished sequence can be played again, and it stays paused until ApplySignal
        // picks a direction.
        m_CellLevelSequence.Append(tween::Fade(m_CellArrow, 0.0f, kCellTweenDuration))
            .Append(tween::LocalMoveX(m_CellLevelImg->transform(), CELL_IMAGE_HIDDEN_X, kCellTweenDuration, false))
            .SetAutoKill(false)
            .Pause();
    }
    InstallDeveloperEntry(m_BatteryLevelImg, &HomeStatusBarV2::OnBatteryImgClick);
    InstallDeveloperEntry(m_CellLevelImg, &HomeStatusBarV2::OnCellLevelImgClick);
    if (engine::Ref<EventCenter> bus = Bus()) {
        bus->AddEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                              EventCenter::Handler(this, &HomeStatusBarV2::OnSnapshotFinished));
        bus->AddEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo,
                              EventCenter::Handler(this, &HomeStatusBarV2::OnRecordFinished));
        // OnDestroy removes the listeners only if they were added here, since the bus may have
        // been absent.
        m_Listening = true;
    }
}

void HomeStatusBarV2::InstallDeveloperEntry(const engine::Ref<engine::Image>& image,
                                            void (HomeStatusBarV2::*onClick)()) {
    if (!image) return;
    // An image may already carry a button, which is then reused; otherwise one is added. The image
    // must also be a raycast target, or clicks would pass it by.
    engine::Ref<engine::Button> button = image->sceneObject()->GetComponent<engine::Button>();
    if (!button) button = image->sceneObject()->AddComponent<engine::Button>();
    // Without a transition the icon does not change its look when pointed at or pressed, so the
    // entry stays hidden.
    button->SetTransition(engine::Selectable::Transition::None);
    image->SetRaycastTarget(true);
    engine::Ref<HomeStatusBarV2> self(this);
    button->onClick().AddListener([self, onClick] {
        if (self) (self.Get()->*onClick)();
    });
}

void HomeStatusBarV2::OnDestroy() {
    if (m_Listening) {
        if (engine::Ref<EventCenter> bus = Bus()) {
            // The handlers are built anew from the same object and method as in Awake; the pairs
            // must stay identical for removal to find them.
            bus->RemoveEventListener(Constant::Event_TakePictureModule_SnapShot_Finish,
                                     EventCenter::Handler(this, &HomeStatusBarV2::OnSnapshotFinished));
            bus->RemoveEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo,
                                     EventCenter::Handler(this, &HomeStatusBarV2::OnRecordFinished));
        }
    }
    // The snapshot timeout and the stop button's unlock timer have these transforms as their
    // targets, so this cancels them along with any other tween there.
    tween::TweenManager::Kill(TransformOf(m_SnapshotBtn));
    tween::TweenManager::Kill(TransformOf(m_StopRecordScreenBtn));
    m_CellLevelSequence.Kill();
}

void HomeStatusBarV2::OnEnable() {
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) {
        engine::Ref<HomeStatusBarV2> self(this);
        m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
            if (self) self->OnSettingChanged(e);
        });
    }
    // Stops a loop left from an earlier enable, so that two never refresh the bar side by side.
    if (m_Refresh) StopCoroutine(m_Refresh);
    m_Refresh = StartCoroutine(OnUpdate());
}

void HomeStatusBarV2::OnDisable() {
    // A token of 0 means there is no subscription to remove. During application shutdown the
    // settings singleton is not asked for at all.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

void HomeStatusBarV2::OnSettingChanged(const SettingChangedEventArgs& e) {
    if (e.PropertyName != SharedSettings::k_Language) return;
    const std::string language = SharedSettings::Language();
    ZVLogger::Info("[HomeStatusBarV2] Instance_PropertyChanged: language = " + language);
    m_CultureInfo = StatusBarLocale(language);
    // The date and weekday change language at once instead of waiting for the next round of the
    // loop.
    UpdateDateTime();
}

engine::Routine HomeStatusBarV2::OnUpdate() {
    // Counted here on the main thread and copied into the background task, which therefore touches
    // no member of the bar.
    const int wifiSprites = static_cast<int>(m_WifiSignalSprites.size());
    const int cellSprites = static_cast<int>(m_CellLevelSprites.size());
    for (int frame = 0; frame < 3; ++frame) co_await engine::EndOfFrame{};
    while (true) {
        UpdateDateTime();
        UpdateBattery();
        // The phone is asked on its background executor, never on the main thread.
        auto reading = std::make_shared<AndroidRunnableInstruction<SignalReading>>([wifiSprites, cellSprites] {
            SignalReading r;
            // The upper bound is at least 0, because std::clamp needs a low bound no greater than
            // the high one, and an empty list would otherwise give -1.
            r.wifiLevel = std::clamp(SystemSettings::GetWifiLevel(wifiSprites), 0, std::max(0, wifiSprites - 1));
            r.cellLevel = std::clamp(SystemSettings::CellLevel(), 0, std::max(0, cellSprites - 1));
            r.isWifiEnabled = SystemSettings::IsWifiEnbled();
            r.isDataEnabled = SystemSettings::IsDataEnabled();
            return r;
        });
        reading->Start();
        co_await reading;
        // A failed reading keeps the previous values, and ApplySignal then shows those again.
        if (!reading->Exception()) {
            const SignalReading& r = reading->Result();
            m_WifiLevel = r.wifiLevel;
            m_CellLevel = r.cellLevel;
            m_IsWifiEnabled = r.isWifiEnabled;
            m_IsDataEnabled = r.isDataEnabled;
        }
        ApplySignal();
        // The pause starts after the reading has finished, so a round lasts the interval plus the
        // time the phone took to answer.
        co_await engine::WaitForSeconds{UPDATE_STATE_INTERVAL};
    }
}

void HomeStatusBarV2::UpdateDateTime() {
    const std::tm now = Clock()();
    if (m_TimeText) m_TimeText->SetText(StringUtility::Format("{0:D2}:{1:D2}", now.tm_hour, now.tm_min));
    if (m_DateText) m_DateText->SetText(FormatDate(now, m_CultureInfo));
    if (m_DayOfWeekText) m_DayOfWeekText->SetText(m_CultureInfo.DayName(now));
}

void HomeStatusBarV2::UpdateBattery() {
    const float level = engine::SystemInfo::batteryLevel();
    if (m_BatteryLevelText) {
        // The cast drops the fraction, so 0.875 shows as 87%, and the clamp turns a negative level
        // into 0%.
        const int percent = static_cast<int>(std::clamp(level * 100.0f, 0.0f, 100.0f));
        m_BatteryLevelText->SetText(std::to_string(percent) + "%");
    }
    // The charging picture replaces the level pictures. If none is set, the level picture is shown
    // while charging too.
    if (m_BatteryLevelImg && m_BatteryChargingSprite &&
        engine::SystemInfo::batteryStatus() == engine::BatteryStatus::Charging) {
        m_BatteryLevelImg->SetSprite(m_BatteryChargingSprite);
        return;
    }
    SetSprite(m_BatteryLevelImg, m_BatteryLevelSprites, GetBatteryLevel(level, AppSettings::UseCommonDesign()));
}

void HomeStatusBarV2::ApplySignal() {
    SetSprite(m_WifiSignalLevelImg, m_WifiSignalSprites, m_WifiLevel);
    SetSprite(m_CellLevelImg, m_CellLevelSprites, m_CellLevel);
    // Inactive when the arrow or the cell image was missing in Awake, as no sequence was built
    // then.
    if (!m_CellLevelSequence.IsActive()) return;
    // Forwards hides the arrow, so playing backwards brings it back and returns the signal image
    // to its place.
    if (ShowsDataArrow(m_IsWifiEnabled, m_IsDataEnabled, m_CellLevel))
        m_CellLevelSequence.PlayBackwards();
    else
        m_CellLevelSequence.PlayForward();
}

void HomeStatusBarV2::Update() {
    if (m_CollectBtnGo) {
        const bool show = WidgetManager::Instance().CurrentOpenedWidgetCount() > 0;
        // The state is compared first, so SetActive is called only when the visibility really
        // changes.
        if (m_CollectBtnGo->activeSelf() != show) m_CollectBtnGo->SetActive(show);
    }
    if (m_ImuCalibrationBtn) {
        engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
        // The calibration button is offered only in 3DoF tracking; without a tracker it is hidden.
        const bool show = tracker && tracker->TrackingMode() == TrackingType::Tracking3Dof;
        if (m_ImuCalibrationBtn->sceneObject()->activeSelf() != show) m_ImuCalibrationBtn->sceneObject()->SetActive(show);
    }
}

// --- buttons ---

void HomeStatusBarV2::OnClickCloseButton() {
    StatusBarAnalytics::Log(kAnalyticsExit);
    // An ID of 0 means no dialog has been opened yet. Clicks while one is open are logged but do
    // not stack a second dialog.
    if (m_ShutDownDialogID != 0 && StatusBarHome::IsDialogOpen(m_ShutDownDialogID)) return;
    m_ShutDownDialogID = StatusBarHome::OpenShutdownDialog([] {
        if (engine::Ref<EventCenter> bus = Bus()) bus->DispatchEvent(Constant::Event_Shutdown);
    });
}

void HomeStatusBarV2::OnClickHelpButton() {
    if (engine::Ref<EventCenter> bus = Bus()) bus->DispatchEvent(Constant::Event_Tutorial_Open);
}

void HomeStatusBarV2::OnClickPlusButton() { IconGroupMediator::SetIconEditorMode(true); }

bool HomeStatusBarV2::RGBCameraUnavailable() const { return RGBCameraSwitchedOff(); }

void HomeStatusBarV2::OnClickSnapShotButton() {
    if (RGBCameraUnavailable()) {
        OnClickSnapshotOrRecordBtn();
        return;
    }
    if (engine::Ref<EventCenter> bus = Bus())
        bus->DispatchEvent(Constant::Event_TakePictureModule_SnapShot, engine::Ref<HomeStatusBarV2>(this));
    SetSnapshotBtnState(false);
    const engine::Ref<engine::Transform> button = TransformOf(m_SnapshotBtn);
    // Drops an earlier snapshot's timeout, which could otherwise unlock the button in the middle
    // of this one.
    tween::TweenManager::Kill(button);
    engine::Ref<HomeStatusBarV2> self(this);
    // If no finish event comes in time, this unlocks the button and counts the snapshot as failed.
    // The button's transform is its target, which is how FinishSnapshot and OnDestroy cancel it.
    tween::DelayedCall(SNAPSHOT_TIMEOUT, [self] {
        if (!self) return;
        ZVLogger::Warning("Snap shot timeout...");
        self->FinishSnapshot(false);
    }, false).SetTarget(button);
}

void HomeStatusBarV2::OnSnapshotFinished(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast gives null when the parameter is not a bool, so such an event
    // counts as a failure instead of throwing.
    const auto* succeeded = std::any_cast<bool>(&args.param);
    FinishSnapshot(succeeded && *succeeded);
}

// Both the finish event and the timeout end here. Killing the timer first keeps a finished
// snapshot from timing out later, and only a success is logged.
void HomeStatusBarV2::FinishSnapshot(bool succeeded) {
    tween::TweenManager::Kill(TransformOf(m_SnapshotBtn));
    SetSnapshotBtnState(true);
    if (succeeded) StatusBarAnalytics::Log(kAnalyticsSnapshot);
}

// Ready shows snapshot and record and hides stop; not ready does the reverse, so no snapshot can
// be started from the bar during its own recording.
void HomeStatusBarV2::ShowReadyButtons(bool ready) {
    Show(m_SnapshotBtn, ready);
    Show(m_RecordScreenBtn, ready);
    Show(m_StopRecordScreenBtn, !ready);
}

void HomeStatusBarV2::OnClickRecordScreenBtn() {
    if (RGBCameraUnavailable()) {
        OnClickSnapshotOrRecordBtn();
        return;
    }
    // Despite its name, this flag is true while a recording may be started and false while one
    // started here is running. The stop handler tests it the other way round.
    if (!m_IsStartRecord) return;
    ShowReadyButtons(false);
    if (engine::Ref<EventCenter> bus = Bus())
        bus->DispatchEvent(Constant::Event_VideoRecordModule_StartRecordVideo, engine::Ref<HomeStatusBarV2>(this));
    // Remembered so that OnRecordFinished logs an end only for a recording whose start was logged
    // here.
    m_StartRecordByStatusBar = true;
    StatusBarAnalytics::LogStart(kAnalyticsRecordStart);
    // The stop button waits until the recording has begun.
    const engine::Ref<engine::Transform> stop = TransformOf(m_StopRecordScreenBtn);
    tween::TweenManager::Kill(stop);
    // The mask is looked up under the stop image, not under the button, so the button itself is
    // switched off separately on the next line.
    if (m_StopImage) SetGrayMaskActive(m_StopImage->transform(), true);
    if (m_StopRecordScreenBtn) m_StopRecordScreenBtn->SetInteractable(false);
    engine::Ref<HomeStatusBarV2> self(this);
    // The lock lasts a fixed time and does not wait for a signal from the recorder. Its target
    // lets a new start or OnDestroy cancel it.
    tween::DelayedCall(STOP_BUTTON_LOCK, [self] {
        if (!self) return;
        if (self->m_StopImage) SetGrayMaskActive(self->m_StopImage->transform(), false);
        if (self->m_StopRecordScreenBtn) self->m_StopRecordScreenBtn->SetInteractable(true);
    }, false).SetTarget(stop);
    m_IsStartRecord = false;
}

void HomeStatusBarV2::OnClickStopRecordScreenBtn() {
    if (m_IsStartRecord) return;
    ShowReadyButtons(true);
    // The record button is visible again but stays masked until OnRecordFinished, so a new
    // recording cannot begin while the old one is still being finished.
    SetRecordBtnState(false);
    m_IsStartRecord = true;
    // Sent after the bar's own state is set, so that if the finish event arrives during this call,
    // its unlocking is not overwritten.
    if (engine::Ref<EventCenter> bus = Bus())
        bus->DispatchEvent(Constant::Event_VideoRecordModule_StopRecordVideo, engine::Ref<HomeStatusBarV2>(this));
}

// Resets the buttons whoever ended the recording, so it also covers one that stops without a click
// on the bar.
void HomeStatusBarV2::OnRecordFinished(const std::any&, const EventCenter::Args&) {
    if (m_StartRecordByStatusBar) StatusBarAnalytics::LogEnd(kAnalyticsRecordStop, kAnalyticsRecordStart);
    ShowReadyButtons(true);
    SetRecordBtnState(true);
    m_IsStartRecord = true;
    m_StartRecordByStatusBar = false;
}

// Locks both camera buttons while the error dialog is up; the callback passed to the dialog
// unlocks them.
void HomeStatusBarV2::OnClickSnapshotOrRecordBtn() {
    SetBtnState(false);
    engine::Ref<HomeStatusBarV2> self(this);
    const bool opened = StatusBarHome::OpenRGBCameraErrorDialog(
        "dialog_developer_mode_snapshot_close_RGB_message", "dialog_laser_lost_tip_confirm",
        "sdk_rgbcamera_notavailable_tip_title", "Views/Dialogs/Icons/RGBCameraError", [self] {
            if (self) self->SetBtnState(true);
        });
    // A dialog that never opened would never unlock the buttons.
    if (!opened) SetBtnState(true);
}

void HomeStatusBarV2::SetBtnState(bool isRGB) {
    SetRecordBtnState(isRGB);
    SetSnapshotBtnState(isRGB);
}

// The argument is inverted on the way: unlocked means the gray mask is off and the button can be
// pressed.
void HomeStatusBarV2::SetRecordBtnState(bool unlocked) { SetGrayMaskActive(TransformOf(m_RecordScreenBtn), !unlocked); }

void HomeStatusBarV2::SetSnapshotBtnState(bool unlocked) { SetGrayMaskActive(TransformOf(m_SnapshotBtn), !unlocked); }

void HomeStatusBarV2::OnClickSwitchToMirrorButton() {
    if (m_SwitchToMirrorDialogID != 0 && StatusBarHome::IsDialogOpen(m_SwitchToMirrorDialogID)) return;
    // The message is chosen at the moment of the click, so the user is told when switching will
    // end a recording.
    const char* message = PersistenceDataProxy::isRecordingVideo ? "dialog_switch_to_mirror_mode_recording_message"
                                                                 : "dialog_switch_to_mirror_mode_message";
    m_SwitchToMirrorDialogID = StatusBarHome::OpenQuestionDialog(message, "common_confirm", "common_cancel", [] {
        engine::Ref<EventCenter> bus = Bus();
        if (!bus) return;
        // The flag is read again on confirmation, because a recording may have started or ended
        // while the dialog was open. The recording is asked to finish before the mode switch is
        // requested.
        if (PersistenceDataProxy::isRecordingVideo) bus->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo_MR);
        bus->DispatchEvent(Constant::Event_SwithToMirrorMode);
    });
}

void HomeStatusBarV2::OnClickCollectButton() {
    WidgetManager::Instance().CollectAllWidgets(false);
    StatusBarAnalytics::Log(kAnalyticsCollect);
}

void HomeStatusBarV2::OnClickImuCalibrateButton() {
    if (engine::Ref<EventCenter> bus = Bus())
        bus->DispatchEvent(Constant::Event_ImuCalibration_Start, engine::Ref<HomeStatusBarV2>(this));
}

// --- developer entries ---

void HomeStatusBarV2::OnBatteryImgClick() {
    // Works only with the debug view on, and a page that is still held keeps a further click from
    // creating another.
    if (!Constant::UseDebugView() || m_SettingPage) return;
    engine::Ref<CacheTransform> cache = CacheTransform::Instance();
    // The page goes under the icon page view when there is one; otherwise it is created with an
    // empty parent.
    engine::Ref<engine::Transform> parent =
        cache && cache->IconPageView ? cache->IconPageView->transform() : engine::Ref<engine::Transform>();
    m_SettingPage = engine::Templates::Instantiate(DEBUG_SETTING_PAGE, parent);
}

void HomeStatusBarV2::OnCellLevelImgClick() {
    if (!Constant::UseDebugView()) return;
    // Clicks add up over the bar's life with no time limit between them, but those made while the
    // debug view is off are not counted.
    if (++m_CellLevelImgClickCounter < CELL_CLICKS_FOR_TEST_HOOKS) return;
    // Never reached again by counting up: the hooks start once per bar.
    m_CellLevelImgClickCounter = std::numeric_limits<int>::min();
    DeveloperTestHooks::Run();
}

}  // namespace dirudu
