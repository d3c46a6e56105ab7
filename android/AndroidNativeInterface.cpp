// The facade's handles, application starts, broadcasts, process control and the file log.
#include "android/AndroidNativeInterface.h"

#include "android/AndroidNativeState.h"
#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeUri.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/Phone.h"

namespace dirudu {

using android_state::State;

namespace {

// Extras may carry tokens or personal data; the log shows their keys only.
constexpr const char* kHiddenValue = "***";

std::string ExtrasText(const LaunchExtras& extras) {
    std::string text;
    for (const auto& [key, value] : extras.Entries())
        text += "\nSetIntentStringExtra: key = " + key + ", value = " + (value ? kHiddenValue : "null");
    return text;
}

bool InfoAdmitted() { return ZVLogger::logLevel() <= LogLevel::Info; }

}  // namespace

bool AndroidNativeInterface::IsAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android && phone::Phone::Current() != nullptr;
}

phone::JavaObject AndroidNativeInterface::CurrentActivity() {
    return android_state::Kept(&State::activity, [] { return NativeActivity::CurrentActivity(); });
}

phone::JavaObject AndroidNativeInterface::Context() {
    return android_state::Kept(&State::context,
                               [] { return CurrentActivity().Call<phone::JavaObject>("getApplicationContext"); });
}

phone::JavaObject AndroidNativeInterface::CurrentPackageManager() {
    return android_state::Kept(&State::packageManager,
                               [] { return CurrentActivity().Call<phone::JavaObject>("getPackageManager"); });
}

phone::JavaObject AndroidNativeInterface::ActivityManager() {
    return android_state::Kept(&State::activityManager, [] {
        return CurrentActivity().Call<phone::JavaObject>("getSystemService", std::string("activity"));
    });
}

phone::JavaObject AndroidNativeInterface::ApplicationManager() {
    return android_state::Kept(&State::applicationManager,
                               [] { return phone::JavaObject::New(APPLICATION_MANAGER_CLASS, Context()); });
}

phone::JavaClass AndroidNativeInterface::CurrentPackageManagerExtension() {
    return android_state::KeptClass(&State::packageManagerExtension,
                                    [] { return phone::JavaClass(PACKAGE_MANAGER_EXTENSION_CLASS); });
}

phone::JavaClass AndroidNativeInterface::LogClass() {
    return android_state::KeptClass(&State::logClass, [] { return phone::JavaClass(LOG_CLASS); });
}

void AndroidNativeInterface::StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras,
                                              bool isExitThisApp) {
    if (!IsAndroid()) return;
    LaunchExtras made;
    LaunchExtras& args = extras ? *extras : made;
    args.Set(LAUNCH_EXTRA_KEY, std::string("1"));
    if (InfoAdmitted()) ZVLogger::Info(FormatArg("StartAppWithArgs: packageName = " + packageName + ExtrasText(args)));
    phone::JavaObject map = DictionaryToAndroidHashMap(&args);
    ApplicationManager().Call("StartAppWithArgs", packageName, static_cast<std::int32_t>(display), map);
    if (isExitThisApp) engine::Application::Quit();
}

void AndroidNativeInterface::StartAppAtDisplay(const std::string& packageName, int display, bool isExitThisApp) {
    StartAppWithArgs(packageName, display, nullptr, isExitThisApp);
}

void AndroidNativeInterface::StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras, bool isExitThisApp) {
    if (!IsAndroid()) return;
    LaunchExtras made;
    LaunchExtras& args = extras ? *extras : made;
    args.Set(LAUNCH_EXTRA_KEY, std::string("1"));
    phone::JavaObject intent =
        phone::JavaObject::New("android.content.Intent", std::string("android.intent.action.VIEW"), NativeUri::Parse(uri));
    for (const auto& [key, value] : args.Entries()) {
        if (key.empty()) continue;
        intent.Call<phone::JavaObject>("putExtra", key, value ? phone::JavaValue(*value) : phone::JavaValue());
    }
    CurrentActivity().Call("startActivity", intent);
    if (InfoAdmitted()) ZVLogger::Info(FormatArg("StartAppBySchemeWithArgs: scheme = " + uri + ExtrasText(args)));
    if (isExitThisApp) engine::Application::Quit();
}

void AndroidNativeInterface::StartApp(const std::string& packageName, bool isExitThisApp) {
    if (!IsAndroid()) return;
    phone::JavaObject intent = CurrentPackageManager().Call<phone::JavaObject>("getLaunchIntentForPackage", packageName);
    CurrentActivity().Call("startActivity", intent);
    if (isExitThisApp) engine::Application::Quit();
}

phone::JavaObject AndroidNativeInterface::DictionaryToAndroidHashMap(const LaunchExtras* extras) {
    if (extras == nullptr) return {};
    phone::JavaObject map = phone::JavaObject::New("java.util.HashMap");
    for (const auto& [key, value] : extras->Entries()) {
        if (key.empty()) continue;
        map.Call<phone::JavaObject>("put", key, value ? phone::JavaValue(*value) : phone::JavaValue());
    }
    return map;
}

void AndroidNativeInterface::BringAppToForeground(const std::string& packageName) {
    ApplicationManager().Call("BringAppToForeground", packageName);
}

void AndroidNativeInterface::KillProcess(const std::string& packageName) {
    if (!IsAndroid()) return;
    ActivityManager().Call("killBackgroundProcesses", packageName);
}

void AndroidNativeInterface::UninstallPackage(const std::string& packageName) {
    if (!IsAndroid()) return;
    engine::Debug::LogError("uninstalling:" + packageName);
    ApplicationManager().Call("uninstallPackage2", packageName);
}

void AndroidNativeInterface::RegisterIntents() { ApplicationManager().Call("RegisterIntentReceiver"); }

void AndroidNativeInterface::UnregisterIntents() { ApplicationManager().Call("UnregisterIntentReceiver"); }

void AndroidNativeInterface::SendBroadcast(const std::string& action) {
    phone::JavaObject intent = phone::JavaObject::New("android.content.Intent");
    intent.Call<phone::JavaObject>("setAction", action);
    CurrentActivity().Call("sendBroadcast", intent);
}

void AndroidNativeInterface::InitializeXLog() { LogClass().CallStatic("init", CurrentActivity()); }

void AndroidNativeInterface::XLogout(engine::LogType type, const std::string& tag, const std::string& message) {
    const char* method = "i";
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Assert:
        case engine::LogType::Exception: method = "e"; break;
        case engine::LogType::Warning: method = "w"; break;
        case engine::LogType::Log: break;
    }
    LogClass().CallStatic(method, tag, message);
}

void AndroidNativeInterface::FinishXLog() { LogClass().CallStatic("appenderFlush", true); }

}  // namespace dirudu
