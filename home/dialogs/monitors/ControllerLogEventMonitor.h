#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "engine/Forward.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/SettingChangedEventArgs.h"
#include "home/dialogs/monitors/BaseLogEventMonitor.h"

namespace dirudu {

// Records the controller's use (home clicks, collect and magnifier actions, laser resets, time per
// tracking mode) and recentres the laser by itself when added and at the first head pose after a
// resume.
class ControllerLogEventMonitor : public BaseLogEventMonitor {
public:
    static constexpr const char* HOME_CLICK = "vezaruvuzer_controller_home_click";
    static constexpr const char* COLLECT_CLICK = "vezaruvuzer_controller_collect_click";
    static constexpr const char* MAGNIFIER_CLICK = "vezaruvuzer_controller_magnifier_click";
    static constexpr const char* RESET_LASER = "vezaruvuzer_controller_reset_laser";
    static constexpr const char* AUTO_RESET_LASER = "vezaruvuzer_auto_reset_laser";
    static constexpr const char* TRACKING_MODE_ENGAGEMENT = "vezaruvuzer_tracking_mode_engagement";
    // Raised by the home centre with true on pause and false on resume.
    static constexpr const char* APPLICATION_PAUSE = "Event_Orvik_OnApplicationPause";
    static constexpr const char* WIDGET_ALL_COLLECTED = "MOVABLE_WIDGET_ALL_COLLECTED";

    ~ControllerLogEventMonitor() override;

    void OnAdd() override;
    void OnRemove() override;

    // The touch-pad position as the records carry it, such as "(0.1250, -0.5000)".
    static std::string PositionText(const engine::Vector2& position);

private:
    void OnHomeClick();
    void OnControllerRecentered();
    void OnEvent(const std::any& sender, const EventCenter::Args& args);
    void OnSettingChanged(const SettingChangedEventArgs& change);
    void OnHMDPoseReady();
    void AutoResetLaser();
    static void RecordPosition(const char* name);

    std::map<std::string, std::int64_t> m_EventTimes;
    bool m_IsAutoResettingLaser = false;
    bool m_ResetLaserOnHMDPoseReady = false;
    bool m_Added = false;
    std::uint64_t m_SettingsToken = 0;
};

}  // namespace dirudu
