/*
 * Reaches Android's settings by three routes: volume calls go to a helper object made in the
 * constructor, phone readings go to static Java methods that take the activity, and listeners are
 * registered with the activity itself. Errors derived from std::exception are caught at each
 * route, logged with the method's name and turned into a default. Listener calls come in through a
 * ListenerProxy, and OnMainThread carries them over to the main thread.
 */
#include "android/NativeSettingsHelper.h"

#include <exception>
#include <functional>
#include <string>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/host/MainThread.h"
#include "foundation/android/natives/NativeActivity.h"
#include "framework/android/IInputKeyboardStateChangeListener.h"
#include "framework/android/IVolumeKeyListener.h"
#include "phone/JavaClass.h"
#include "phone/JavaProxy.h"

namespace dirudu {
namespace {

void LogFailure(const char* what, const std::exception& error) {
    engine::Debug::LogError(std::string("[NativeSettingsHelper] ") + what + ": " + error.what());
}

// Runs `call` on the main thread unless the listener, when it is an engine object, is gone by then.
template <class Listener>
std::function<void()> OnMainThread(Listener* listener, void (Listener::*method)()) {
    // The cast yields null for a listener that is not an engine object. `guarded` remembers which
    // case it was, because an empty guard alone could mean either "never an engine object" or
    // "destroyed since".
    engine::Ref<engine::Object> guard(dynamic_cast<engine::Object*>(listener));
    const bool guarded = guard.Get() != nullptr;
    return [listener, method, guard, guarded] {
        // The outer function runs on the thread Android calls on and does no more than post, so
        // two key presses post two calls.
        engine::MainThread::Post([listener, method, guard, guarded] {
            // Tested inside the posted call, not before posting, since the object may be destroyed
            // while the call waits.
            if (guarded && !guard) return;
            (listener->*method)();
        });
    };
}

// An Android listener interface whose methods each post one main-thread call.
class ListenerProxy : public phone::JavaProxy {
public:
    explicit ListenerProxy(std::string interfaceName) : JavaProxy(std::move(interfaceName)) {}
    // The method name must be the one in the Java interface. The empty JavaValue returned is the
    // answer to a Java method without a result.
    void Handle(std::string method, std::function<void()> call) {
        On(std::move(method), [call = std::move(call)](const phone::JavaArgs&) {
            call();
            return phone::JavaValue();
        });
    }
};

// Calls a static Java method with the activity as first argument and `args` after it. The fallback
// is returned off Android and after a caught error, so a caller cannot tell it from a real reading
// of the same value.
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
        // The object stays usable after a failure: m_NativeObject remains null, and the volume
        // methods test for that.
        LogFailure("constructor", error);
    }
}

NativeSettingsHelper::~NativeSettingsHelper() = default;

void NativeSettingsHelper::SetVolumeKeyListener(IVolumeKeyListener* listener) {
    // A null listener returns early and so does not clear one registered before.
    if (listener == nullptr || !AndroidNativeInterface::IsAndroid()) return;
    try {
        auto proxy = std::make_shared<ListenerProxy>("ai.zelvo.dirudu.VolumeChangeListener");
        // Both handlers are in place before the activity gets the proxy, so no key can reach it
        // without one. The registration does not use m_NativeObject and works even when the
        // constructor failed to make it.
        proxy->Handle("onVolumeUp", OnMainThread(listener, &IVolumeKeyListener::OnVolumeUp));
        proxy->Handle("onVolumeDown", OnMainThread(listener, &IVolumeKeyListener::OnVolumeDown));
        NativeActivity::CurrentActivity().Call("setVolumeChangeListener", proxy);
    } catch (const std::exception& error) {
        LogFailure("SetVolumeKeyListener", error);
    }
}

void NativeSettingsHelper::SetInputKeyboardStateChangeListener(IInputKeyboardStateChangeListener* listener) {
    if (listener == nullptr || !AndroidNativeInterface::IsAndroid()) return;
    try {
        auto proxy = std::make_shared<ListenerProxy>("ai.zelvo.dirudu.service.InputStateListener");
        proxy->Handle("onInputKeyboardShow", OnMainThread(listener, &IInputKeyboardStateChangeListener::OnInputKeyboardShow));
        proxy->Handle("onInputKeyboardHide", OnMainThread(listener, &IInputKeyboardStateChangeListener::OnInputKeyboardHide));
        NativeActivity::CurrentActivity().Call("setInputStateListener", proxy);
    } catch (const std::exception& error) {
        LogFailure("SetInputKeyboardStateChangeListener", error);
    }
}

void NativeSettingsHelper::SetVolume(int streamType, int volume) {
    // Null covers both running off Android and a failed constructor. The volume is passed on as
    // given, with no clamp to GetMaxVolume.
    if (m_NativeObject.IsNull()) return;
    try {
        m_NativeObject.Call("setVolume", static_cast<std::int32_t>(streamType), static_cast<std::int32_t>(volume));
    } catch (const std::exception& error) {
        LogFailure("setVolume", error);
    }
}

int NativeSettingsHelper::GetVolume(int streamType) {
    // A 0 may be a real volume of 0 or the answer to a failure; the log tells them apart only when
    // an error was caught.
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
    // For numLevels 5 the Java method receives the activity and 5; the 0 before it is the fallback
    // and is not passed on.
    return CallHelperStatic<std::int32_t>("getWifiStrength", 0, static_cast<std::int32_t>(numLevels));
}

bool NativeSettingsHelper::IsWifiEnabled() { return CallHelperStatic<bool>("isWifiEnabled", false); }

float NativeSettingsHelper::GetBatteryTemperature() { return CallHelperStatic<float>("getBatteryTemperature", 0.0f); }

void NativeSettingsHelper::SetWindowLayoutInDisplayCutoutModeWithShortEdges() {
    // Has its own try block because CallHelperStatic needs a fallback value of its result type,
    // which a call without a result cannot give. The name is kept once for both the call and the
    // log.
    constexpr const char* method = "setWindowLayoutInDisplayCutoutModeWithShortEdges";
    if (!AndroidNativeInterface::IsAndroid()) return;
    try {
        phone::JavaClass(NATIVE_CLASS_NAME).CallStatic(method, NativeActivity::CurrentActivity());
    } catch (const std::exception& error) {
        LogFailure(method, error);
    }
}

}  // namespace dirudu
