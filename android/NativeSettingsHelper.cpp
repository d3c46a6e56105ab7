#include "android/NativeSettingsHelper.h"

#include <exception>
#include <functional>
#include <string>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "foundation/android/natives/NativeActivity.h"
#include "framework/android/IInputKeyboardStateChangeListener.h"
#include "framework/android/IVolumeKeyListener.h"
#include "phone/JavaClass.h"
#include "android/bridges/BridgeProxy.h"
#include "framework/android/ISettingsChangeListener.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {
namespace {

void LogFailure(const char* what, const std::exception& error) {
    engine::Debug::LogError(std::string("[NativeSettingsHelper] ") + what + ": " + error.what());
}

// Queues one main-thread call of the listener's method, skipped when the listener is an engine object
// that is destroyed by then.
template <class Listener>
std::function<void(const phone::JavaArgs&)> OnMainThread(Listener* listener, void (Listener::*method)()) {
    engine::Ref<engine::Object> guard(dynamic_cast<engine::Object*>(listener));
    const bool guarded = guard.Get() != nullptr;
    return [listener, method, guard, guarded](const phone::JavaArgs&) {
        CallbackUtil::MainThreadCall(Action([listener, method, guard, guarded] {
            if (guarded && !guard) return;
            (listener->*method)();
        }));
    };
}

template <class R, class... A>
R CallHelperStatic(const char* method, R fallback, A... args) {
    if (!AndroidNativeInterface::IsAndroid()) return fallback;
    try {
        return phone::JavaClass(NativeSettingsHelper::NATIVE_CLASS_NAME)
            .CallStatic<R>(method, NativeActivity::CurrentActivity(), args...);
    } catch (const std::exception& error) {
        LogFailure(method, error);
        return fallback;
    }
}

}  // namespace

NativeSettingsHelper::NativeSettingsHelper() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        m_NativeObject = phone::JavaObject::New(NATIVE_CLASS_NAME, NativeActivity::CurrentActivity());
    } catch (const std::exception& error) {
        LogFailure("constructor", error);
    }
}

NativeSettingsHelper::~NativeSettingsHelper() = default;

void NativeSettingsHelper::SetVolumeKeyListener(IVolumeKeyListener* listener) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        std::shared_ptr<BridgeProxy> proxy;
        if (listener != nullptr) {
            proxy = std::make_shared<BridgeProxy>("ai.zelvo.dirudu.VolumeChangeListener");
            proxy->Handle("onVolumeUp", OnMainThread(listener, &IVolumeKeyListener::OnVolumeUp));
            proxy->Handle("onVolumeDown", OnMainThread(listener, &IVolumeKeyListener::OnVolumeDown));
        }
        // No listener hands none over, which clears the activity's.
        NativeActivity::CurrentActivity().Call("setVolumeChangeListener", phone::JavaObject(proxy));
    } catch (const std::exception& error) {
        LogFailure("SetVolumeKeyListener", error);
    }
}

void NativeSettingsHelper::SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        std::shared_ptr<BridgeProxy> proxy;
        if (listener != nullptr) {
            proxy = std::make_shared<BridgeProxy>("ai.zelvo.dirudu.service.InputStateListener");
            proxy->Handle("onInputKeyboardShow",
                          OnMainThread(listener, &IInputKeyboardStateChangeListener::OnInputKeyboardShow));
            proxy->Handle("onInputKeyboardHide",
                          OnMainThread(listener, &IInputKeyboardStateChangeListener::OnInputKeyboardHide));
        }
        NativeActivity::CurrentActivity().Call("setInputStateListener", phone::JavaObject(proxy));
    } catch (const std::exception& error) {
        LogFailure("SetInputKeyboardStateChangeListener", error);
    }
}

void NativeSettingsHelper::SetVolume(int streamType, int volume) {
    if (m_NativeObject.IsNull()) return;
    try {
        m_NativeObject.Call("setVolume", static_cast<std::int32_t>(streamType), static_cast<std::int32_t>(volume));
    } catch (const std::exception& error) {
        LogFailure("setVolume", error);
    }
}

int NativeSettingsHelper::GetVolume(int streamType) {
    if (m_NativeObject.IsNull()) return 0;
    try {
        return m_NativeObject.Call<std::int32_t>("getVolume", static_cast<std::int32_t>(streamType));
    } catch (const std::exception& error) {
        LogFailure("getVolume", error);
        return 0;
    }
}

int NativeSettingsHelper::GetMaxVolume(int streamType) {
    if (m_NativeObject.IsNull()) return 0;
    try {
        return m_NativeObject.Call<std::int32_t>("getMaxVolume", static_cast<std::int32_t>(streamType));
    } catch (const std::exception& error) {
        LogFailure("getMaxVolume", error);
        return 0;
    }
}

bool NativeSettingsHelper::IsAirplaneModeOn() { return CallHelperStatic<bool>("isAirplaneModeOn", false); }

int NativeSettingsHelper::GetCellSignalStrength() {
    return CallHelperStatic<std::int32_t>("getCellSignalStrength", 0);
}

bool NativeSettingsHelper::GetDataEnabled() { return CallHelperStatic<bool>("getDataEnabled", false); }

int NativeSettingsHelper::GetWifiStrength(int numLevels) {
    return CallHelperStatic<std::int32_t>("getWifiStrength", 0, static_cast<std::int32_t>(numLevels));
}

bool NativeSettingsHelper::IsWifiEnabled() { return CallHelperStatic<bool>("isWifiEnabled", false); }

float NativeSettingsHelper::GetBatteryTemperature() { return CallHelperStatic<float>("getBatteryTemperature", 0.0f); }

bool NativeSettingsHelper::IsInputKeyboardActive() {
    if (!AndroidNativeInterface::IsAndroid()) return false;
    try {
        return NativeActivity::CurrentActivity().Call<bool>("isInputActive");
    } catch (const std::exception& error) {
        LogFailure("isInputActive", error);
        return false;
    }
}

void NativeSettingsHelper::SetWindowLayoutInDisplayCutoutModeWithShortEdges() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        phone::JavaClass(NATIVE_CLASS_NAME)
            .CallStatic<void>("setWindowLayoutInDisplayCutoutModeWithShortEdges", NativeActivity::CurrentActivity());
    } catch (const std::exception& error) {
        LogFailure("setWindowLayoutInDisplayCutoutModeWithShortEdges", error);
    }
}

std::shared_ptr<phone::JavaProxy> NativeSettingsHelper::CreateSettingsChangeListener(ISettingsChangeListener* listener) {
    if (listener == nullptr) return nullptr;
    auto proxy = std::make_shared<BridgeProxy>("ai.zelvo.android.diruduspaceproxy.SettingsChangeListener");
    proxy->Handle("onChange", OnMainThread(listener, &ISettingsChangeListener::OnChange));
    return proxy;
}

}  // namespace dirudu
