#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/android/IInputKeyboardStateChangeListener.h"
#include "framework/android/ISettingsChangeListener.h"
#include "framework/android/IVolumeKeyListener.h"
#include "framework/settings/BaseSettingsOf.h"

namespace dirudu {

class INativeSettingsHelper;

// The phone's volume, network and battery state through the Android side's settings helper, and
// its volume keys and soft keyboard passed on as events (raised on the main thread). Created on
// the first read of Instance, not by the manager's Init.
class SystemSettings : public BaseSettingsOf<SystemSettings>,
                       public ISettingsChangeListener,
                       public IVolumeKeyListener,
                       public IInputKeyboardStateChangeListener {
public:
    // The Android audio stream numbers.
    enum class StreamType { STREAM_VOICE_CALL = 0, STREAM_MUSIC = 3 };

    struct RegionCode {
        static constexpr const char* CN = "CN";
        static constexpr const char* KR = "KR";
        static constexpr const char* JP = "JP";
    };

    SystemSettings();
    ~SystemSettings() override;

    // Events of this run; handlers run on the main thread.
    static engine::Event<>& OnVolumeChange();
    static engine::Event<>& OnVolumeUpKeyEvent();
    static engine::Event<>& OnVolumeDownKeyEvent();
    static engine::Event<>& OnInputKeyboardShowEvent();
    static engine::Event<>& OnInputKeyboardHideEvent();

    static bool IsAirplaneModeOn();
    static int CellLevel();
    static bool IsDataEnabled();
    static int GetWifiLevel(int numLevels);
    static bool IsWifiEnbled();
    static float BatteryTemperature();
    // The engine's battery level (0..1) as a percentage, halves to the even neighbour; -100 when
    // the level is unknown.
    static int BatteryLevel();

    static void SetVolume(StreamType streamType, int volume);
    static int GetVolume(StreamType streamType);
    static int GetMaxVolume(StreamType streamType);

    // The country of the phone's first locale, asked once and kept for the run (asked again while
    // it is empty).
    static std::string Region();

    void Release() override {}
    void OnChange() override;
    void OnVolumeDown() override;
    void OnVolumeUp() override;
    void OnInputKeyboardShow() override;
    void OnInputKeyboardHide() override;

protected:
    void Awake() override;

private:
    std::unique_ptr<INativeSettingsHelper> m_NativeSettingsHelper;
};

}  // namespace dirudu
