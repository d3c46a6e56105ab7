#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/singleton/Singleton.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/SettingChangedEventArgs.h"
#include "home/shell/HomeSlamMode.h"

namespace dirudu {

class FrameViewMenu;
class HomePauseRelay;
class MainMenuView;

// The root of the home space in the main scene: it switches the head tracking between six, three
// and zero degrees of freedom with what each switch means for the windows (collected in front of
// the user when tracking comes back, growth limited and walls on in 0DoF), shows and hides the
// main menu, counts the time in each follow mode and with the menu shown, and raises the engine's
// pause as "Event_Orvik_OnApplicationPause" (through HomePauseRelay). Its object is the parent of
// the windows and the home panels. Main thread; the tracker's answers are moved there.
class HomeCenter : public Singleton<HomeCenter> {
public:
    static constexpr int REQ_CODE_CHANGE_SLAM_MODE = 1001;
    static constexpr const char* Event_Orvik_OnApplicationPause = "Event_Orvik_OnApplicationPause";
    static constexpr const char* m_DialogTracking0DofStableSettingTip = "DialogTracking0DofStableSettingTip";
    static constexpr const char* HasKnown0DofStableSettingKey = "HasKnown0DofStableSetting";
    // Seconds between the collection and its callback, and between the tracking-mode log lines.
    static constexpr float CollectDelay = 0.5f;
    static constexpr float TrackingModeLogInterval = 6.0f;

    engine::Ref<MainMenuView> m_HomeMenu;
    engine::Ref<FrameViewMenu> m_FrameMenu;

    // Once: the domain hand, the pointer visuals, the stored follow mode, the quit analytics.
    void Init();
    bool Inited() const { return m_Inited; }

    // Asks the tracker for the mode; false, logged, while tracking is neither found nor merely
    // short of features or in VR mode, unless the tracker is in plain 0DoF. True also when the
    // tracker is in the mode already (no request then, except for 0DoF, which is always asked).
    bool ChangeSlamMode(HomeSlamMode mode, bool showTip);
    // (Re)starts the pending collect-and-show routine.
    void CollectAllWhenTrackingFound(std::function<void()> onCollect);

    void ShowMainMenu();
    void HideMainMenu();
    void SetIgnoreMenuCommand(bool ignore);
    bool GetIgnoreMenuCommand() const;
    engine::Ref<MainMenuView> HomeMenu() const { return m_HomeMenu; }
    // The home panel; the frame module's when none was set.
    engine::Ref<FrameViewMenu> FrameMenu();

    float HomeMenuTotalDisplayDuration() const { return m_HomeMenuTotalDisplayDuration; }
    float SlamModeTime(HomeSlamMode mode) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSlamModeChanged(HomeSlamMode mode, bool showTip, int previousExplainedMode, bool success);
    engine::Routine CollectAndShowMainMenu(std::function<void()> onCollect);
    void CheckPopUp0DofStableTip();
    void OnSettingsChanged(const SettingChangedEventArgs& change);
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void LogTrackingMode();

    float m_HomeMenuTotalDisplayDuration = 0.0f;
    std::map<HomeSlamMode, float> m_SlamModeTimerDict{
        {HomeSlamMode::TRACKING_0DOF, 0.0f}, {HomeSlamMode::TRACKING_3DOF, 0.0f}, {HomeSlamMode::TRACKING_6DOF, 0.0f}};
    engine::RoutineHandle m_CollectAndShowMainMenuCoroutine;
    bool m_HasKnown0DofStableSetting = false;
    bool m_IsEventOnQuitLogged = false;
    bool m_Inited = false;
    std::uint64_t m_SettingsToken = 0;
    bool m_ListensToQuit = false;
    // Raises the engine's pause as the home centre's event, also while this object is inactive.
    engine::Ref<HomePauseRelay> m_PauseRelay;
};

}  // namespace dirudu
