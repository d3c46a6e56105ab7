/*
 * Gives static access to device state such as volume, signal, battery and region, and turns native
 * key, volume and keyboard callbacks into events. Awake creates the native helper and registers
 * this object as its listener; each callback then raises the matching event. Volume calls need the
 * live instance because they go through that helper, while the other queries do not.
 */
#include "framework/settings/SystemSettings.h"

#include <exception>

#include "engine/app/SystemInfo.h"
#include "engine/math/Mathf.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/INativeSettings.h"
#include "framework/settings/RunScoped.h"

namespace dirudu {
namespace {

// State shared by the static methods, reached through S(). Subscribers and the callbacks therefore
// meet at the same event objects.
struct Statics {
    std::string m_Region;
    engine::Event<> OnVolumeChange;
    engine::Event<> OnVolumeUpKeyEvent;
    engine::Event<> OnVolumeDownKeyEvent;
    engine::Event<> OnInputKeyboardShowEvent;
    engine::Event<> OnInputKeyboardHideEvent;
};

Statics& S() {
    static RunScoped<Statics> s_Statics;
    return s_Statics.Get();
}

// Skips the call when nobody listens.
void Raise(engine::Event<>& event) {
    if (event.Count() > 0) event.Invoke();
}

}  // namespace

SystemSettings::SystemSettings() = default;
SystemSettings::~SystemSettings() = default;

void SystemSettings::Awake() {
    // The helper must exist before the listeners are set on it and before any volume call, which
    // uses it without a check.
    m_NativeSettingsHelper = AndroidServices::Settings()->CreateHelper();
    m_NativeSettingsHelper->SetVolumeKeyListener(this);
    m_NativeSettingsHelper->SetInputKeyboardStateChangeListener(this);
}

// Returned by reference, so a subscription lands on the very event the callbacks raise; no
// instance is needed to subscribe.
engine::Event<>& SystemSettings::OnVolumeChange() { return S().OnVolumeChange; }
engine::Event<>& SystemSettings::OnVolumeUpKeyEvent() { return S().OnVolumeUpKeyEvent; }
engine::Event<>& SystemSettings::OnVolumeDownKeyEvent() { return S().OnVolumeDownKeyEvent; }
engine::Event<>& SystemSettings::OnInputKeyboardShowEvent() { return S().OnInputKeyboardShowEvent; }
engine::Event<>& SystemSettings::OnInputKeyboardHideEvent() { return S().OnInputKeyboardHideEvent; }

void SystemSettings::OnChange() { Raise(S().OnVolumeChange); }
void SystemSettings::OnVolumeDown() { Raise(S().OnVolumeDownKeyEvent); }
void SystemSettings::OnVolumeUp() { Raise(S().OnVolumeUpKeyEvent); }
void SystemSettings::OnInputKeyboardShow() { Raise(S().OnInputKeyboardShowEvent); }
void SystemSettings::OnInputKeyboardHide() { Raise(S().OnInputKeyboardHideEvent); }

bool SystemSettings::IsAirplaneModeOn() { return AndroidServices::Settings()->IsAirplaneModeOn(); }
int SystemSettings::CellLevel() { return AndroidServices::Settings()->GetCellSignalStrength(); }
bool SystemSettings::IsDataEnabled() { return AndroidServices::Settings()->GetDataEnabled(); }
int SystemSettings::GetWifiLevel(int numLevels) { return AndroidServices::Settings()->GetWifiStrength(numLevels); }
bool SystemSettings::IsWifiEnbled() { return AndroidServices::Settings()->IsWifiEnabled(); }
float SystemSettings::BatteryTemperature() { return AndroidServices::Settings()->GetBatteryTemperature(); }

// Turns a fraction into a percentage: 0.374 becomes 37.
int SystemSettings::BatteryLevel() { return engine::Mathf::RoundToInt(engine::SystemInfo::batteryLevel() * 100.0f); }

// Without an instance the request is dropped silently.
void SystemSettings::SetVolume(StreamType streamType, int volume) {
    if (engine::Ref<SystemSettings> settings = Instance())
        settings->m_NativeSettingsHelper->SetVolume(static_cast<int>(streamType), volume);
}

// Answers 0 without an instance, which looks the same as a muted stream.
int SystemSettings::GetVolume(StreamType streamType) {
    engine::Ref<SystemSettings> settings = Instance();
    return settings ? settings->m_NativeSettingsHelper->GetVolume(static_cast<int>(streamType)) : 0;
}

// Can be 0 when there is no instance, so check it before dividing a volume by it.
int SystemSettings::GetMaxVolume(StreamType streamType) {
    engine::Ref<SystemSettings> settings = Instance();
    return settings ? settings->m_NativeSettingsHelper->GetMaxVolume(static_cast<int>(streamType)) : 0;
}

// Looks up the country of the first configured locale, "US" for en-US, and keeps it. An empty
// answer is not treated as cached, so the lookup is repeated on the next call.
std::string SystemSettings::Region() {
    // A reference, so the assignment below fills the cache itself.
    std::string& region = S().m_Region;
    if (!region.empty()) return region;
    try {
        phone::JavaObject locales = NativeActivity::CurrentActivity()
                                        .Call<phone::JavaObject>("getResources")
                                        .Call<phone::JavaObject>("getConfiguration")
                                        .Call<phone::JavaObject>("getLocales");
        if (locales.IsNull()) return region;
        phone::JavaObject first = locales.Call<phone::JavaObject>("get", 0);
        if (first.IsNull()) return region;
        region = first.Call<std::string>("getCountry");
    } catch (const std::exception& error) {
        // A failed Java call is logged and leaves the region empty, so callers must accept an
        // empty string.
        ZVLogger::Warning("[SystemSettings] Region: {0}", error.what());
    }
    return region;
}

}  // namespace dirudu
