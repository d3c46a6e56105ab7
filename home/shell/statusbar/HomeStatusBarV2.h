#pragma once

#include <any>
#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/SettingChangedEventArgs.h"
#include "home/shell/statusbar/StatusBarLocale.h"
#include "tween/Sequence.h"

namespace dirudu {

// The home status bar: local time, date and day of the week in the user's language, Wi-Fi and
// mobile signal (read on a background task once a second), battery icon and percentage, and the
// buttons for shut-down, tutorial, icon edit mode, snapshot, screen recording, mirror mode,
// collecting the windows and IMU calibration. Two hidden developer entries sit on the battery and
// signal icons. The bar works through the event bus, the window manager and the home's
// registered dialogs and home centre (StatusBarHome). Main thread.
class HomeStatusBarV2 : public engine::Behaviour {
public:
    static constexpr float UPDATE_STATE_INTERVAL = 1.0f;
    static constexpr float SNAPSHOT_TIMEOUT = 8.0f;
    static constexpr float STOP_BUTTON_LOCK = 4.0f;
    static constexpr float CELL_IMAGE_HIDDEN_X = -14.5f;
    // Clicks on the signal icon, with developer mode on, that start the test hooks.
    static constexpr int CELL_CLICKS_FOR_TEST_HOOKS = 20;
    static constexpr const char* m_GrayMaskName = "grayMask";
    static constexpr const char* DEBUG_SETTING_PAGE = "DebugSettingPageView";
    static const std::array<const char*, 12> k_Months_De;

    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Text> m_DateText;
    engine::Ref<engine::Text> m_DayOfWeekText;
    engine::Ref<engine::Image> m_WifiSignalLevelImg;
    std::vector<engine::Ref<engine::Sprite>> m_WifiSignalSprites;
    engine::Ref<engine::Image> m_BatteryLevelImg;
    engine::Ref<engine::Text> m_BatteryLevelText;
    std::vector<engine::Ref<engine::Sprite>> m_BatteryLevelSprites;
    // Shown instead of the level while the phone reports the battery charging.
    engine::Ref<engine::Sprite> m_BatteryChargingSprite;
    engine::Ref<engine::Image> m_CellLevelImg;
    std::vector<engine::Ref<engine::Sprite>> m_CellLevelSprites;
    engine::Ref<engine::Image> m_CellArrow;
    engine::Ref<engine::SceneObject> m_CollectBtnGo;
    engine::Ref<engine::Button> m_SnapshotBtn;
    engine::Ref<engine::Button> m_RecordScreenBtn;
    engine::Ref<engine::Button> m_StopRecordScreenBtn;
    engine::Ref<engine::Button> m_ImuCalibrationBtn;
    engine::Ref<engine::Image> m_StopImage;

    // The clock the bar reads, local time by default; tests set their own.
    static std::function<std::tm()>& Clock();

    // Battery icon index 0..3 for a level 0..1 (-1 when unknown).
    static int GetBatteryLevel(float batteryLevel, bool useCommonDesign);
    // "{0}. {1}." with the day of the month and its German month abbreviation.
    static std::string GetDateTime_De(const std::tm& date);
    // The date as the bar shows it in a locale.
    static std::string FormatDate(const std::tm& date, const StatusBarLocale& locale);
    // Whether the mobile-data arrow shows for these readings.
    static bool ShowsDataArrow(bool isWifiEnabled, bool isDataEnabled, int cellLevel);

    void OnClickCloseButton();
    void OnClickHelpButton();
    void OnClickPlusButton();
    void OnClickSnapShotButton();
    void OnClickRecordScreenBtn();
    void OnClickStopRecordScreenBtn();
    void OnClickSwitchToMirrorButton();
    void OnClickCollectButton();
    void OnClickImuCalibrateButton();
    void SetBtnState(bool isRGB);
    void OnBatteryImgClick();
    void OnCellLevelImgClick();

    bool IsStartRecord() const { return m_IsStartRecord; }
    const StatusBarLocale& CultureInfo() const { return m_CultureInfo; }
    int WifiLevel() const { return m_WifiLevel; }
    int CellLevel() const { return m_CellLevel; }
    const engine::Ref<engine::SceneObject>& SettingPage() const { return m_SettingPage; }

    // Locks (non-interactable, "grayMask" child shown) or unlocks a button; nothing without the child.
    static void SetGrayMaskActive(const engine::Ref<engine::Transform>& button, bool isActive);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct SignalReading {
        int wifiLevel = 0;
        int cellLevel = 0;
        bool isWifiEnabled = false;
        bool isDataEnabled = false;
    };

    engine::Routine OnUpdate();
    void UpdateDateTime();
    void UpdateBattery();
    void ApplySignal();
    void OnSettingChanged(const SettingChangedEventArgs& e);
    void OnSnapshotFinished(const std::any& sender, const EventCenter::Args& args);
    void OnRecordFinished(const std::any& sender, const EventCenter::Args& args);
    void FinishSnapshot(bool succeeded);
    void OnClickSnapshotOrRecordBtn();
    bool RGBCameraUnavailable() const;
    void SetRecordBtnState(bool unlocked);
    void SetSnapshotBtnState(bool unlocked);
    void ShowReadyButtons(bool ready);
    void InstallDeveloperEntry(const engine::Ref<engine::Image>& image, void (HomeStatusBarV2::*onClick)());

    StatusBarLocale m_CultureInfo;
    int m_WifiLevel = 0;
    int m_CellLevel = 0;
    bool m_IsWifiEnabled = false;
    bool m_IsDataEnabled = false;
    tween::Sequence m_CellLevelSequence;
    int m_ShutDownDialogID = 0;
    int m_SwitchToMirrorDialogID = 0;
    bool m_IsStartRecord = true;
    bool m_StartRecordByStatusBar = false;
    engine::Ref<engine::SceneObject> m_SettingPage;
    int m_CellLevelImgClickCounter = 0;
    engine::RoutineHandle m_Refresh;
    std::uint64_t m_SettingsToken = 0;
    bool m_Listening = false;
};

}  // namespace dirudu
