/*
 * Switches head tracking as a round trip: ChangeSlamMode checks the tracking state and asks the
 * tracker, the answer is queued to the main thread, and OnSlamModeChanged stores the follow mode
 * and applies its effects on the windows. The stored follow mode is the shared state: start-up
 * applies it, the time counters are keyed by it, and the 0DoF tip and the settings handler test
 * it. Collecting the windows is a routine that waits for tracking and is restarted by a newer
 * request. Menu calls go to both the main menu and the frame panel, which is looked up when first
 * needed.
 */
#include "home/shell/main/HomeCenter.h"

#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/ModuleManager.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/monitors/TrackingModeMediator.h"
#include "home/frame/FrameModule.h"
#include "home/frame/FrameViewMenu.h"
#include "home/icons/IconPageView.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCentreCalls.h"
#include "home/shell/main/HomePauseRelay.h"
#include "home/shell/main/HomeTracker.h"
#include "home/shell/main/MainMenuView.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FOVPhysicalBlock.h"

namespace dirudu {
namespace {

// The 6DoF text also serves any value outside the named modes.
const char* SwitchTipKey(HomeSlamMode mode) {
    switch (mode) {
        case HomeSlamMode::TRACKING_3DOF: return "tip_tracking_3dof_on";
        case HomeSlamMode::TRACKING_0DOF: return "tip_tracking_0dof_on";
        default: return "tip_tracking_6dof_on";
    }
}

HomeSlamMode CurrentFollowMode() { return static_cast<HomeSlamMode>(SharedSettings::FollowMode()); }

void SendAnalytics(const std::string& name, const Bundle& values) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(name, &values);
}

}  // namespace

void HomeCenter::Init() {
    // The flag is set before the work, so a second call returns at once and the quit listener is
    // added no more than once.
    if (m_Inited) return;
    m_Inited = true;
    ZVInput::SetDomainHandMode(SharedSettings::LeftHand() ? ControllerHandEnum::Left : ControllerHandEnum::Right);
    ZVInput::SetReticleVisualActive(true);
    ZVInput::SetLaserVisualActive(true);
    ZVInput::SetControllerVisualActive(true);
    // Applies the stored mode without a tip. A refusal is only logged and does not hold up the
    // rest of Init.
    ChangeSlamMode(CurrentFollowMode(), false);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit, EventCenter::Handler(this, &HomeCenter::OnReadyToQuit));
        m_ListensToQuit = true;
    }
}

bool HomeCenter::ChangeSlamMode(HomeSlamMode mode, bool showTip) {
    std::shared_ptr<HomeTracker> tracker = HomeTracker::Current();
    const LostTrackingReason reason = ZVFrame::LostTrackingReason();
    const bool trackingUsable = reason == LostTrackingReason::NONE || reason == LostTrackingReason::INSUFFICIENT_FEATURES ||
                                reason == LostTrackingReason::ENTER_VRMODE;
    // Plain 0DoF is let through even when tracking is lost, so the user can still switch out of
    // it. The stable variant gets no such exemption.
    const bool plain0Dof = tracker && tracker->Mode() == TrackingType::Tracking0Dof;
    if (!trackingUsable && !plain0Dof) {
        ZVLogger::Info("[HomeCenter] Can not change slam mode in current state:{0} isHeadPoseReady:{1}",
                       FormatArg(ToString(reason)), FormatArg(ZVFrame::isHeadPoseReady() ? "True" : "False"));
        return false;
    }
    // Read before the request, because a successful answer overwrites the stored mode. The old
    // value decides later whether a switch is reported and whether the windows are collected.
    const int previous = SharedSettings::GetExplainedFollowMode();
    ZVLogger::Info(FormatArg(std::string("[HomeCenter] ChangeSlamMode: homeSlamMode = ") + ToString(mode)));
    // Without a tracker the call still answers true, with nothing requested or stored.
    if (!tracker) return true;

    // The tracker may answer on its worker; the answer is handled on the main thread, if the home
    // centre still exists then.
    const engine::Ref<HomeCenter> self(this);
    // The values are copied into both lambdas because this call has returned by the time the
    // answer is handled. The reference is tested on the main thread, just before use.
    HomeTracker::Completion completion = [self, mode, showTip, previous](bool success) {
        MainThreadDispather::QueueOnMainThread([self, mode, showTip, previous, success] {
            if (self) self.Get()->OnSlamModeChanged(mode, showTip, previous, success);
        });
    };
    switch (mode) {
        case HomeSlamMode::TRACKING_0DOF:
            // The setting picks between the two 0DoF variants. There is no test for the current
            // mode here, so asking for 0DoF again repeats the tracker request and everything that
            // follows its success.
            if (SharedSettings::UseTracking0DofStable())
                tracker->ChangeTo0DofStable(std::move(completion));
            else
                tracker->ChangeTo0Dof(std::move(completion));
            break;
        case HomeSlamMode::TRACKING_3DOF:
            // If the tracker is in 3DoF already, the completion is never handed over: no tip is
            // shown, no mode stored and no window collected, though the call returns true. The
            // 6DoF case works the same way.
            if (tracker->Mode() != TrackingType::Tracking3Dof) tracker->ChangeTo3Dof(std::move(completion));
            break;
        case HomeSlamMode::TRACKING_6DOF:
            if (tracker->Mode() != TrackingType::Tracking6Dof) tracker->ChangeTo6Dof(std::move(completion));
            break;
    }
    return true;
}

// Second half of ChangeSlamMode, run on the main thread with the tracker's answer. A failure
// leaves the stored mode, the window limits and the menu as they were.
void HomeCenter::OnSlamModeChanged(HomeSlamMode mode, bool showTip, int previousExplainedMode, bool success) {
    if (!success) {
        ZVLogger::Warning(FormatArg(std::string("[HomeCenter] Chang to ") + ToString(mode) + " mode faild..."));
        return;
    }
    if (showTip) TrackingModeMediator::ShowSwitchSlamDialog(static_cast<int>(mode), SwitchTipKey(mode));
    SharedSettings::SetFollowMode(static_cast<int>(mode), true, REQ_CODE_CHANGE_SLAM_MODE);
    const int explained = ExplainedMode(mode);
    // Only a real change is reported, as old and new value joined by a dash: a previous 1 and a
    // new 2 would be sent as "1-2". Asking again for the same mode sends nothing.
    if (explained != previousExplainedMode)
        SendAnalytics(AnalysisEventConstant::VEZARUVUZER_SWITCH_TO_XDOF_MODE,
                      Bundle("mode_switch_intent", std::to_string(previousExplainedMode) + "-" + std::to_string(explained)));
    if (mode == HomeSlamMode::TRACKING_0DOF) {
        WidgetManager::LimitWidgetMaxScaleByDistance() = true;
        FOVPhysicalBlock::SetBlockEnabled(true);
        const engine::Ref<HomeCenter> self(this);
        // The tip waits until the windows have been collected, so it does not open while tracking
        // is still lost.
        CollectAllWhenTrackingFound([self] {
            if (self) self.Get()->CheckPopUp0DofStableTip();
        });
        return;
    }
    WidgetManager::LimitWidgetMaxScaleByDistance() = false;
    FOVPhysicalBlock::SetBlockEnabled(false);
    // Windows are collected only when coming out of explained mode 0; a switch between 3DoF and
    // 6DoF leaves them where they are.
    if (previousExplainedMode == 0) CollectAllWhenTrackingFound(nullptr);
}

void HomeCenter::CollectAllWhenTrackingFound(std::function<void()> onCollect) {
    ZVLogger::Info(FormatArg("[HomeCenter] CollectAllWhenTrackingFound"));
    // At most one collection is pending. Stopping the older routine also drops its callback, so
    // only the latest caller's callback can run.
    if (m_CollectAndShowMainMenuCoroutine.IsRunning()) StopCoroutine(m_CollectAndShowMainMenuCoroutine);
    m_CollectAndShowMainMenuCoroutine = StartCoroutine(CollectAndShowMainMenu(std::move(onCollect)));
}

// Polls once a frame with no time limit. It waits for NONE exactly, which is stricter than
// ChangeSlamMode: a shortage of features is enough to request a switch but not to collect the
// windows.
engine::Routine HomeCenter::CollectAndShowMainMenu(std::function<void()> onCollect) {
    while (ZVFrame::LostTrackingReason() != LostTrackingReason::NONE) co_await engine::NextFrame{};
    ZVLogger::Info(FormatArg("[HomeCenter] CollectAndShowMainMenu"));
    WidgetManager::Instance().CollectAllWidgets(true);
    ShowMainMenu();
    co_await engine::WaitForSeconds{CollectDelay};
    if (onCollect) onCollect();
}

// Runs at least half a second after the switch, so mode and setting are tested again in case the
// user has changed them meanwhile. The stored flag is read only after these cheap tests, and once
// it is true the member spares further reads. Looking the dialog up by its label prevents a second
// one while the first is open.
void HomeCenter::CheckPopUp0DofStableTip() {
    if (m_HasKnown0DofStableSetting || CurrentFollowMode() != HomeSlamMode::TRACKING_0DOF ||
        !SharedSettings::UseTracking0DofStable())
        return;
    m_HasKnown0DofStableSetting = DataPersistence::Get<bool>(HasKnown0DofStableSettingKey, false);
    if (m_HasKnown0DofStableSetting) return;
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    if (dialogs && dialogs->GetDialogByLabel<QuestionDialog_Common>(m_DialogTracking0DofStableSettingTip)) return;
    const engine::Ref<HomeCenter> self(this);
    QuestionDialog_Common::Builder()
        .SetTextContent("dialog_tracking_0dof_stable_setting_entry", "common_confirm", "", true)
        .SetLabel(m_DialogTracking0DofStableSettingTip)
        .SetOnConfirm([self] {
            // The member needs a living home centre, but the choice is persisted either way, so
            // the tip stays away in later sessions.
            if (self) self.Get()->m_HasKnown0DofStableSetting = true;
            DataPersistence::Set<bool>(HasKnown0DofStableSettingKey, true);
        })
        .Create();
}

void HomeCenter::ShowMainMenu() {
    // Menu commands are accepted again before anything is shown; HideMainMenu runs the other way
    // round and blocks them last.
    SetIgnoreMenuCommand(false);
    if (m_HomeMenu) m_HomeMenu->Show();
    // Back with the menu bar, whoever hid it for a window.
    if (engine::Ref<IconPageView> pages = m_HomeMenu ? m_HomeMenu->GetComponentInChildren<IconPageView>(true) : engine::Ref<IconPageView>())
        pages->SetStatusBarShown(true);
    if (engine::Ref<FrameViewMenu> panel = FrameMenu()) panel->Show(true);
}

void HomeCenter::HideMainMenu() {
    if (m_HomeMenu) m_HomeMenu->Hide();
    if (engine::Ref<FrameViewMenu> panel = FrameMenu()) panel->Hide(true);
    // The block outlasts this call until something lifts it, as ShowMainMenu does.
    SetIgnoreMenuCommand(true);
}

void HomeCenter::SetIgnoreMenuCommand(bool ignore) {
    if (m_HomeMenu) m_HomeMenu->IgnoreMenuCommand = ignore;
    if (engine::Ref<FrameViewMenu> panel = FrameMenu()) panel->IgnoreMenuCommand = ignore;
}

bool HomeCenter::GetIgnoreMenuCommand() const {
    // Reads the frame panel's field directly instead of calling FrameMenu, so this const query
    // never triggers a lookup. One menu that ignores commands is enough for true.
    return (m_HomeMenu && m_HomeMenu->IgnoreMenuCommand) || (m_FrameMenu && m_FrameMenu->IgnoreMenuCommand);
}

// The frame module may not be loaded yet, so a failed lookup returns none and is tried again at
// the next call. The panel is handed to the main menu on each call, which also covers a main menu
// that was set after the panel was found.
engine::Ref<FrameViewMenu> HomeCenter::FrameMenu() {
    if (!m_FrameMenu)
        if (engine::Ref<ModuleManager> modules = ModuleManager::Instance())
            if (auto frame = std::dynamic_pointer_cast<FrameModule>(modules->GetModule("FrameModule")))
                m_FrameMenu = frame->View();
    if (m_HomeMenu && m_FrameMenu) m_HomeMenu->SetHomePanel(m_FrameMenu);
    return m_FrameMenu;
}

float HomeCenter::SlamModeTime(HomeSlamMode mode) const {
    // Uses find rather than the index operator, which is not const and would insert a missing
    // mode.
    auto it = m_SlamModeTimerDict.find(mode);
    return it == m_SlamModeTimerDict.end() ? 0.0f : it->second;
}

void HomeCenter::OnEnable() {
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) {
        const engine::Ref<HomeCenter> self(this);
        m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& change) {
            if (self) self.Get()->OnSettingsChanged(change);
        });
    }
}

void HomeCenter::OnDisable() {
    // Token 0 means there is no subscription. While the application quits, the settings object is
    // left alone.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

void HomeCenter::Start() {
    FrameMenu();
    // The first line comes after one interval, so at 6 s, then 12 s and so on.
    InvokeRepeating("LogTrackingMode", [this] { LogTrackingMode(); }, TrackingModeLogInterval, TrackingModeLogInterval);
}

void HomeCenter::Update() {
    const float frameTime = engine::Time::deltaTime();
    if (m_HomeMenu && m_HomeMenu->IsShowing()) m_HomeMenuTotalDisplayDuration += frameTime;
    // Time goes to the stored follow mode, not the tracker's own, so frames spent waiting for an
    // answer still count for the old mode. Ninety frames of 1/60 s add 1.5 s.
    m_SlamModeTimerDict[CurrentFollowMode()] += frameTime;
}

void HomeCenter::Awake() {
    // The libraries below the main scene reach the home centre through these.
    RegisterHomeCentreCalls();
    // The relay sits on an object of its own, which is not attached to this one, so OnDestroy has
    // to destroy it explicitly.
    engine::Ref<engine::SceneObject> relay = engine::SceneObject::Create("HomeCenterPauseRelay");
    m_PauseRelay = relay->AddComponent<HomePauseRelay>();
    m_PauseRelay->home = engine::Ref<HomeCenter>(this);
}

void HomeCenter::OnDestroy() {
    if (m_PauseRelay) engine::Object::Destroy(m_PauseRelay->sceneObject());
    // Set only if Init reached the event centre; without it there is no listener to remove.
    if (m_ListensToQuit)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit, EventCenter::Handler(this, &HomeCenter::OnReadyToQuit));
    m_ListensToQuit = false;
    Singleton<HomeCenter>::OnDestroy();
}

void HomeCenter::OnSettingsChanged(const SettingChangedEventArgs& change) {
    if (change.PropertyName == SharedSettings::k_LeftHand) {
        const bool left = SharedSettings::LeftHand();
        ZVLogger::Info(FormatArg(std::string("[HomeCenter] Instance_PropertyChanged: LeftHand = ") + (left ? "True" : "False")));
        ZVInput::SetDomainHandMode(left ? ControllerHandEnum::Left : ControllerHandEnum::Right);
    } else if (change.PropertyName == SharedSettings::k_UseTracking0DofStable) {
        const bool stable = SharedSettings::UseTracking0DofStable();
        ZVLogger::Info(FormatArg(std::string("[HomeCenter] Instance_PropertyChanged: UseTracking0DofStable = ") +
                                 (stable ? "True" : "False")));
        // Outside 0DoF nothing needs doing now, because ChangeSlamMode reads the setting at the
        // next switch to 0DoF.
        if (CurrentFollowMode() != HomeSlamMode::TRACKING_0DOF) return;
        if (std::shared_ptr<HomeTracker> tracker = HomeTracker::Current()) {
            // Passes no completion: the follow mode stays 0DoF, so there is no tip, storing or
            // collecting to do.
            if (stable)
                tracker->ChangeTo0DofStable(nullptr);
            else
                tracker->ChangeTo0Dof(nullptr);
        }
    }
}

void HomeCenter::OnReadyToQuit(const std::any&, const EventCenter::Args&) {
    // The durations are running totals, so sending them at a repeated quit event would count them
    // twice.
    if (m_IsEventOnQuitLogged) return;
    m_IsEventOnQuitLogged = true;
    SendAnalytics(AnalysisEventConstant::VEZARUVUZER_HOME_DURATION, Bundle("total_duration", m_HomeMenuTotalDisplayDuration));
    Bundle durations;
    durations.SetValue("duration_0dof", SlamModeTime(HomeSlamMode::TRACKING_0DOF))
        .SetValue("duration_3dof", SlamModeTime(HomeSlamMode::TRACKING_3DOF))
        .SetValue("duration_6dof", SlamModeTime(HomeSlamMode::TRACKING_6DOF));
    SendAnalytics(AnalysisEventConstant::VEZARUVUZER_XDOF_DURATION, durations);
}

void HomeCenter::LogTrackingMode() {
    // The tracker's actual mode, which can differ from the stored follow mode while a switch is
    // pending.
    if (std::shared_ptr<HomeTracker> tracker = HomeTracker::Current())
        ZVLogger::Info(FormatArg(std::string("[HomeCenter] Current HMD Tracking Mode: ") + ToString(tracker->Mode())));
}

}  // namespace dirudu
