// The facade's device and system queries.
#include <algorithm>
#include <exception>
#include <memory>

#include "android/AndroidNativeInterface.h"
#include "android/AndroidNativeState.h"
#include "engine/core/SceneObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

using android_state::State;

namespace {

constexpr std::int32_t kMusicStream = 3;
constexpr std::int32_t kWifiNetwork = 1;
constexpr std::int32_t kTelevisionMode = 4;
constexpr std::int32_t kLastSdkWithoutImmersiveMode = 18;

phone::JavaObject Service(const char* name) {
    return AndroidNativeInterface::CurrentActivity().Call<phone::JavaObject>("getSystemService", std::string(name));
}

phone::JavaObject Vibrator() {
    return android_state::Kept(&State::vibrator, [] { return Service("vibrator"); });
}

std::int32_t SdkInt() { return phone::JavaClass("android.os.Build$VERSION").GetStatic<std::int32_t>("SDK_INT"); }

bool ConnectedOrConnecting(const phone::JavaObject& networkInfo) {
    return networkInfo && networkInfo.Call<bool>("isConnectedOrConnecting");
}

// Hides the system bars of the content view; made once and posted again on every request.
class ImmersiveRunnable : public phone::JavaProxy {
public:
    ImmersiveRunnable() : JavaProxy("java.lang.Runnable") {
        On("run", [](const phone::JavaArgs&) {
            const phone::JavaClass view("android.view.View");
            std::int32_t flags = 0;
            for (const char* name : {"SYSTEM_UI_FLAG_LAYOUT_STABLE", "SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION",
                                     "SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN", "SYSTEM_UI_FLAG_HIDE_NAVIGATION",
                                     "SYSTEM_UI_FLAG_FULLSCREEN", "SYSTEM_UI_FLAG_IMMERSIVE_STICKY"})
                flags |= view.GetStatic<std::int32_t>(name);
            const std::int32_t content = phone::JavaClass("android.R$id").GetStatic<std::int32_t>("content");
            AndroidNativeInterface::CurrentActivity()
                .Call<phone::JavaObject>("findViewById", content)
                .Call("setSystemUiVisibility", flags);
            return phone::JavaValue();
        });
    }
};

}  // namespace

std::optional<DeviceInfo> AndroidNativeInterface::GetDeviceInfo() {
    if (!IsAndroid()) return std::nullopt;
    const phone::JavaClass version("android.os.Build$VERSION");
    return DeviceInfo{version.GetStatic<std::string>("CODENAME"), version.GetStatic<std::string>("INCREMENTAL"),
                      version.GetStatic<std::string>("RELEASE"), version.GetStatic<std::int32_t>("SDK_INT")};
}

std::string AndroidNativeInterface::GetAndroidID() {
    if (!IsAndroid()) return {};
    return phone::JavaClass("android.provider.Settings$Secure")
        .CallStatic<std::string>("getString", CurrentActivity().Call<phone::JavaObject>("getContentResolver"),
                                 std::string("android_id"));
}

void AndroidNativeInterface::Vibrate(std::int64_t milliseconds) {
    if (!IsAndroid()) return;
    try {
        Vibrator().Call("vibrate", milliseconds);
    } catch (const std::exception&) {
        // The engine has no vibration of its own to fall back to; nothing is reported.
    }
}

void AndroidNativeInterface::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!IsAndroid()) return;
    try {
        Vibrator().Call("vibrate", pattern, static_cast<std::int32_t>(repeat));
    } catch (const std::exception&) {
        // As above.
    }
}

void AndroidNativeInterface::VibrateCancel() {
    phone::JavaObject vibrator = android_state::With([](State& state) { return state.vibrator; });
    if (vibrator) vibrator.Call("cancel");
}

bool AndroidNativeInterface::hasVibrator() { return Vibrator().Call<bool>("hasVibrator"); }

bool AndroidNativeInterface::isTVDevice() {
    if (!IsAndroid()) return false;
    return Service("uimode").Call<std::int32_t>("getCurrentModeType") == kTelevisionMode;
}

bool AndroidNativeInterface::isWiredHeadset() {
    if (!IsAndroid()) return false;
    return Service("audio").Call<bool>("isWiredHeadsetOn");
}

void AndroidNativeInterface::SetTotalVolume(int volumeLevel) {
    if (!IsAndroid()) return;
    phone::JavaObject audio = Service("audio");
    // The stream's own maximum: phones differ, 15 is only the most common one.
    const std::int32_t maximum = audio.Call<std::int32_t>("getStreamMaxVolume", kMusicStream);
    const std::int32_t level = std::clamp<std::int32_t>(volumeLevel, 0, std::max<std::int32_t>(maximum, 0));
    audio.Call("setStreamVolume", kMusicStream, level, 0);
}

int AndroidNativeInterface::GetTotalVolume() {
    if (!IsAndroid()) return 0;
    return Service("audio").Call<std::int32_t>("getStreamVolume", kMusicStream);
}

bool AndroidNativeInterface::isConnectInternet() {
    if (!IsAndroid()) return false;
    try {
        return ConnectedOrConnecting(Service("connectivity").Call<phone::JavaObject>("getActiveNetworkInfo"));
    } catch (const std::exception&) {
        return false;
    }
}

bool AndroidNativeInterface::isConnectWifi() {
    if (!IsAndroid()) return false;
    try {
        return ConnectedOrConnecting(Service("connectivity").Call<phone::JavaObject>("getNetworkInfo", kWifiNetwork));
    } catch (const std::exception&) {
        return false;
    }
}

int AndroidNativeInterface::GetBatteryLevel() {
    if (!IsAndroid()) return 0;
    try {
        phone::JavaObject filter =
            phone::JavaObject::New("android.content.IntentFilter", std::string("android.intent.action.BATTERY_CHANGED"));
        phone::JavaObject battery = Context().Call<phone::JavaObject>("registerReceiver", nullptr, filter);
        if (!battery) return 0;
        const std::int32_t level = battery.Call<std::int32_t>("getIntExtra", std::string("level"), -1);
        const std::int32_t scale = battery.Call<std::int32_t>("getIntExtra", std::string("scale"), -1);
        if (level == -1 || scale == -1) return 0;
        const float percent = static_cast<float>(level) / static_cast<float>(scale) * 100.0f;
        return static_cast<int>(percent);
    } catch (const std::exception&) {
        return 0;
    }
}

bool AndroidNativeInterface::HasLGMultiScreenFeature() {
    const bool unknown = android_state::With([](State& state) { return state.multiScreen == FeatureStatus::Unknown; });
    if (unknown) {
        const bool support =
            CurrentPackageManager().Call<bool>("hasSystemFeature", std::string("com.lge.multiscreen"));
        android_state::With([support](State& state) {
            state.multiScreen = support ? FeatureStatus::Support : FeatureStatus::Unsupport;
        });
    }
    return android_state::With([](State& state) { return state.multiScreen == FeatureStatus::Support; });
}

void AndroidNativeInterface::ImmersiveMode() {
    if (!IsAndroid() || SdkInt() <= kLastSdkWithoutImmersiveMode) return;
    const bool needsComponent = android_state::With([](State& state) { return !state.component; });
    if (needsComponent) {
        engine::Ref<engine::SceneObject> host = engine::SceneObject::Create("AndroidNativeFunctions");
        engine::Object::DontDestroyOnLoad(host);
        engine::Ref<AndroidNativeInterface> component = host->AddComponent<AndroidNativeInterface>();
        android_state::With([&component](State& state) { state.component = component; });
    }
    phone::JavaObject runnable = android_state::With([](State& state) {
        state.immersiveMode = true;
        if (!state.immersiveRunnable) state.immersiveRunnable = phone::JavaObject(std::make_shared<ImmersiveRunnable>());
        return state.immersiveRunnable;
    });
    CurrentActivity().Call("runOnUiThread", runnable);
}

void AndroidNativeInterface::PauseEnginePlayer() { CurrentActivity().Call("pauseEnginePlayer"); }

void AndroidNativeInterface::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (android_state::With([](State& state) { return state.immersiveMode; })) ImmersiveMode();
}

}  // namespace dirudu
