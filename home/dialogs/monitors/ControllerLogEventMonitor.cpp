/*
 * Logs controller actions to analytics and starts the automatic laser resets. OnAdd subscribes to
 * home clicks, recentring, the event bus, settings changes and the headset pose; OnRemove takes
 * the same subscriptions back. Automatic and manual resets end in the same callback,
 * OnControllerRecentered, which tells them apart by m_IsAutoResettingLaser. A pause just marks a
 * reset as due, and the next OnHMDPoseReady carries it out.
 */
#include "home/dialogs/monitors/ControllerLogEventMonitor.h"

#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/math/Vector2.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/time/TimeUtility.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ControllerVibration.h"

namespace dirudu {

namespace {

constexpr const char* kPosition = "position";


}  // namespace

// The subscriptions point at this object, so a monitor destroyed without OnRemove has to withdraw
// them here.
ControllerLogEventMonitor::~ControllerLogEventMonitor() {
    if (m_Added) OnRemove();
}

// Four decimals in a fixed form: (0.5, -0.25) becomes "(0.5000, -0.2500)". snprintf cuts off text
// that does not fit the buffer.
std::string ControllerLogEventMonitor::PositionText(const engine::Vector2& position) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.4f, %.4f)", position.x, position.y);
    return text;
}

void ControllerLogEventMonitor::RecordPosition(const char* name) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle(kPosition, PositionText(ZVInput::GetTouch()));
    analytics->LogEvent(name, &bundle);
}

void ControllerLogEventMonitor::OnAdd() {
    // A second call could register the listeners twice, and one click would then be logged twice.
    if (m_Added) return;
    m_Added = true;
    const ControllerState::ButtonAction home(this, &ControllerLogEventMonitor::OnHomeClick);
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::HOME, home);
    ZVInput::AddClickListener(ControllerHandEnum::Left, ControllerButton::HOME, home);
    ZVInput::OnControllerRecentered += Delegate<void()>(this, &ControllerLogEventMonitor::OnControllerRecentered);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        const EventCenter::Handler handler(this, &ControllerLogEventMonitor::OnEvent);
        bus->AddEventListener(WIDGET_ALL_COLLECTED, handler);
        bus->AddEventListener(Constant::Event_MagnifierModule_Switch, handler);
        bus->AddEventListener(Constant::Event_AutoTriggerResetLaser, handler);
        bus->AddEventListener(APPLICATION_PAUSE, handler);
    }
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) {
        m_SettingsToken = settings->PropertyChanged.Subscribe([this](BaseSettings&, const SettingChangedEventArgs& change) {
            OnSettingChanged(change);
        });
    }
    m_EventTimes[TRACKING_MODE_ENGAGEMENT] = TimeUtility::UnscaledTimeL();
    // Comes after the subscription to OnControllerRecentered, so the callback for this first reset
    // finds its listener.
    AutoResetLaser();
    ZVSessionManager::OnHMDPoseReady += Delegate<void()>(this, &ControllerLogEventMonitor::OnHMDPoseReady);
}

void ControllerLogEventMonitor::OnRemove() {
    if (!m_Added) return;
    m_Added = false;
    // Built anew from the same object and method as in OnAdd, which is what identifies the
    // listener to remove.
    const ControllerState::ButtonAction home(this, &ControllerLogEventMonitor::OnHomeClick);
    ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::HOME, home);
    ZVInput::RemoveClickListener(ControllerHandEnum::Left, ControllerButton::HOME, home);
    ZVInput::OnControllerRecentered -= Delegate<void()>(this, &ControllerLogEventMonitor::OnControllerRecentered);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        const EventCenter::Handler handler(this, &ControllerLogEventMonitor::OnEvent);
        bus->RemoveEventListener(WIDGET_ALL_COLLECTED, handler);
        bus->RemoveEventListener(Constant::Event_MagnifierModule_Switch, handler);
        bus->RemoveEventListener(Constant::Event_AutoTriggerResetLaser, handler);
        bus->RemoveEventListener(APPLICATION_PAUSE, handler);
    }
    // A token of 0 means that nothing was subscribed. During shutdown the settings instance is not
    // asked for.
    if (m_SettingsToken != 0 && !SharedSettings::applicationIsQuitting()) {
        if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    }
    m_SettingsToken = 0;
    ZVSessionManager::OnHMDPoseReady -= Delegate<void()>(this, &ControllerLogEventMonitor::OnHMDPoseReady);
}

void ControllerLogEventMonitor::OnHomeClick() { RecordPosition(HOME_CLICK); }

void ControllerLogEventMonitor::OnEvent(const std::any&, const EventCenter::Args& args) {
    if (args.eventName == WIDGET_ALL_COLLECTED) {
        RecordPosition(COLLECT_CLICK);
    } else if (args.eventName == Constant::Event_MagnifierModule_Switch) {
        RecordPosition(MAGNIFIER_CLICK);
    } else if (args.eventName == Constant::Event_AutoTriggerResetLaser) {
        AutoResetLaser();
    } else if (args.eventName == APPLICATION_PAUSE) {
        // The pointer form of any_cast gives null for a parameter that is no bool, so such an
        // event is ignored instead of throwing. A false value leaves a reset that is already due
        // in place.
        const bool* paused = std::any_cast<bool>(&args.param);
        if (paused && *paused) m_ResetLaserOnHMDPoseReady = true;
    }
}

void ControllerLogEventMonitor::OnHMDPoseReady() {
    // A pose that becomes ready without an earlier pause triggers no reset; clearing the mark
    // makes one pause lead to one reset.
    if (!m_ResetLaserOnHMDPoseReady) return;
    m_ResetLaserOnHMDPoseReady = false;
    AutoResetLaser();
}

void ControllerLogEventMonitor::AutoResetLaser() {
    // Set before the call, because OnControllerRecentered may run inside RecenterController and
    // must already see it.
    m_IsAutoResettingLaser = true;
    ZVInput::RecenterController();
}

void ControllerLogEventMonitor::OnControllerRecentered() {
    engine::Debug::Log(std::string("[ControllerLogEventMonitor] OnControllerRecentered: isAuto = ") +
                       (m_IsAutoResettingLaser ? "True" : "False"));
    // Cleared at once, so that the wearer's next recentring counts as manual, with the stronger
    // vibration and the position logged.
    if (m_IsAutoResettingLaser) {
        m_IsAutoResettingLaser = false;
        ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(AUTO_RESET_LASER);
        return;
    }
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Medium);
    RecordPosition(RESET_LASER);
}

// Reports how long it has been since the last follow-mode change, or since OnAdd for the first
// one. From 5000 to 12000 the duration is 7000, and the start then moves to 12000 for the next
// report.
void ControllerLogEventMonitor::OnSettingChanged(const SettingChangedEventArgs& change) {
    if (change.PropertyName != SharedSettings::k_FollowMode) return;
    auto found = m_EventTimes.find(TRACKING_MODE_ENGAGEMENT);
    const std::int64_t start = found == m_EventTimes.end() ? 0 : found->second;
    const std::int64_t now = TimeUtility::UnscaledTimeL();
    Bundle bundle;
    bundle.SetValue("duration", static_cast<float>(now - start));
    bundle.SetValue("tracking_mode", static_cast<std::int32_t>(SharedSettings::GetExplainedFollowMode()));
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(TRACKING_MODE_ENGAGEMENT, &bundle);
    m_EventTimes[TRACKING_MODE_ENGAGEMENT] = now;
}

}  // namespace dirudu
