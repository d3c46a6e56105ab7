#pragma once

#include <memory>

#include "framework/android/INativeSettings.h"
#include "framework/android/INativeSettingsHelper.h"
#include "phone/JavaObject.h"

namespace dirudu {

// The Android side's settings helper: the phone's volume, network and battery readings, and its
// volume keys and soft-keyboard state handed to listeners on the main thread. Off Android every
// call does nothing or answers its default; an Android failure is logged and answered the same.
class NativeSettingsHelper : public INativeSettingsHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.SettingsHelper";

    // Makes the Android object with the host activity.
    NativeSettingsHelper();
    ~NativeSettingsHelper() override;
    NativeSettingsHelper(const NativeSettingsHelper&) = delete;
    NativeSettingsHelper& operator=(const NativeSettingsHelper&) = delete;

    // Registers with the host activity a listener whose keys reach `listener` as one-time calls on
    // the main thread. A listener that is an engine object is skipped once it is destroyed; any
    // other must outlive the registration.
    void SetVolumeKeyListener(IVolumeKeyListener* listener) override;
    void SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener) override;

    void SetVolume(int streamType, int volume) override;
    int GetVolume(int streamType) override;
    int GetMaxVolume(int streamType) override;

    static bool IsAirplaneModeOn();
    static int GetCellSignalStrength();
    static bool GetDataEnabled();
    static int GetWifiStrength(int numLevels);
    static bool IsWifiEnabled();
    static float GetBatteryTemperature();
    // Lets the application's window extend into the display cut-out on the short edges.
    static void SetWindowLayoutInDisplayCutoutModeWithShortEdges();

private:
    phone::JavaObject m_NativeObject;
};

// The settings helper class as the framework reaches it: helper objects and the class's readings.
class NativeSettings : public INativeSettings {
public:
    std::unique_ptr<INativeSettingsHelper> CreateHelper() override { return std::make_unique<NativeSettingsHelper>(); }
    bool IsAirplaneModeOn() override { return NativeSettingsHelper::IsAirplaneModeOn(); }
    int GetCellSignalStrength() override { return NativeSettingsHelper::GetCellSignalStrength(); }
    bool GetDataEnabled() override { return NativeSettingsHelper::GetDataEnabled(); }
    int GetWifiStrength(int numLevels) override { return NativeSettingsHelper::GetWifiStrength(numLevels); }
    bool IsWifiEnabled() override { return NativeSettingsHelper::IsWifiEnabled(); }
    float GetBatteryTemperature() override { return NativeSettingsHelper::GetBatteryTemperature(); }
};

}  // namespace dirudu
