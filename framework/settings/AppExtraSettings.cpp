/*
 * Performs the start-up calls towards the phone and leaves two things running: a lifecycle
 * listener held by the host activity and a delayed clearing of notifications. Each phone call has
 * its own try block, so a failure is logged and the next step still runs. When the activity is
 * destroyed, the listener passes the closing over to the main thread.
 */
#include "framework/settings/AppExtraSettings.h"

#include <exception>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/host/MainThread.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/settings/ApplicationCloser.h"
#include "phone/JavaClass.h"
#include "phone/JavaVM.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/ZVVirtualDisplayer.h"

namespace dirudu {

AppExtraSettings::AndroidLifeCycleCallbackProxy::AndroidLifeCycleCallbackProxy() : JavaProxy(INTERFACE_NAME) {
    // The handler keeps the bare pointer and reads it on later calls. That works because the lines
    // are string literals, which live as long as the program; a temporary string's text would
    // dangle.
    auto logOnly = [](const char* line) {
        return [line](const phone::JavaArgs&) {
            ZVLogger::Info(line);
            return phone::JavaValue();
        };
    };
    On("onCreate", logOnly("[LifeCycleProxy] onCreate..."));
    On("onStart", logOnly("[LifeCycleProxy] onStart..."));
    On("onRestart", logOnly("[LifeCycleProxy] onRestart..."));
    On("onResume", logOnly("[LifeCycleProxy] onResume..."));
    On("onPause", logOnly("[LifeCycleProxy] onPause..."));
    On("onStop", logOnly("[LifeCycleProxy] onStop..."));
    On("onNewIntent", logOnly("[LifeCycleProxy] onNewIntent..."));
    On("onDestroy", [](const phone::JavaArgs&) {
        ZVLogger::Info("[LifeCycleProxy] onDestroy...");
        // The phone calls from its own thread; the closing sequence belongs to the main thread.
        engine::MainThread::Post([] { ApplicationCloser::CloseApplication(); });
        return phone::JavaValue();
    });
}

const phone::JavaObject& AppExtraSettings::HostActivity() {
    // The activity is fetched on first use and again once IsFromRunningPhone rejects the stored
    // one, so callers should go through this method rather than read the field.
    if (m_HostActivity.IsNull() || !IsFromRunningPhone(m_HostActivity)) m_HostActivity = NativeActivity::CurrentActivity();
    return m_HostActivity;
}

void AppExtraSettings::Init() {
    ZVVirtualDisplayer::SetRunInBackground(true);
    if (AndroidServices::NativeInterface()->IsAndroid()) {
        try {
            HostActivity().Call("registerLifeCycleListener", std::make_shared<AndroidLifeCycleCallbackProxy>());
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[AppExtraSettings] registerLifeCycleListener: ") + error.what());
        }
        try {
            // Declared ahead of the Java call and kept to the end of the block, so the thread
            // stays attached during the class lookup, the activity lookup and the call itself.
            phone::ScopedJavaThread attached;
            phone::JavaClass(KEEP_SCREEN_CLASS_NAME).CallStatic("keepScreenLongLight", HostActivity(), true);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[AppExtraSettings] keepScreenLongLight: ") + error.what());
        }
    }
    // The listener is looked up when the action runs, not now, so one created within that second
    // is still found; without one nothing happens.
    Invoke(
        "ClearNotifications",
        [] {
            if (engine::Ref<ZVNotificationListener> listener = engine::Object::FindObjectOfType<ZVNotificationListener>())
                listener->ClearAll();
        },
        1.0f);
}

}  // namespace dirudu
