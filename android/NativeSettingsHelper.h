#pragma once

#include <memory>

#include "phone/JavaObject.h"

namespace dirudu {

class IVolumeKeyListener;
class IInputKeyboardStateChangeListener;

// The Android side's settings helper: the phone's volume, network and battery readings, and its
// volume keys and soft-keyboard state handed to listeners on the main thread. Off Android every
// call does nothing or answers its default; an Android failure is logged and answered the same.
class NativeSettingsHelper {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.SettingsHelper";

    // Makes the Android object with the host activity.
    NativeSettingsHelper();
    ~NativeSettingsHelper();
    NativeSettingsHelper(const NativeSettingsHelper&) = delete;
    NativeSettingsHelper& operator=(const NativeSettingsHelper&) = delete;

    // Registers with the host activity a listener whose keys reach `listener` as one-time calls on
    // the main thread. A listener that is an engine object is skipped once it is destroyed; any
    // other must outlive the registration.
    void SetVolumeKeyListener(IVolumeKeyListener* listener);
    void SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener);

    void SetVolume(int streamType, int volume);
    int GetVolume(int streamType);
    int GetMaxVolume(int streamType);

    static bool IsAirplaneModeOn();
    static int GetCellSignalStrength();
    static bool GetDataEnabled();
    static int GetWifiStrength(int numLevels);
    static bool IsWifiEnabled();
    static float GetBatteryTemperature();

private:
    phone::JavaObject m_NativeObject;
};

}  // namespace dirudu
