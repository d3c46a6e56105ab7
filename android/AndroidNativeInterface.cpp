#include "android/AndroidNativeInterface.h"

#include <exception>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaClass.h"
#include "phone/Phone.h"

namespace dirudu {
namespace {

std::mutex s_Lock;
phone::JavaObject s_PackageManager;

constexpr const char* kLaunchExtraKey = "launch_mr_zvsdk";

std::string ExtrasText(const std::map<std::string, std::string>& args) {
    std::string text;
    for (const auto& [key, value] : args) text += "\nSetIntentStringExtra: key = " + key + ", value = " + value;
    return text;
}

}  // namespace

bool AndroidNativeInterface::IsAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android && phone::Phone::Current() != nullptr;
}

phone::JavaObject AndroidNativeInterface::CurrentPackageManager() {
    if (!IsAndroid()) return {};
    std::lock_guard lock(s_Lock);
    if (!s_PackageManager.IsNull() && IsFromRunningPhone(s_PackageManager)) return s_PackageManager;
    try {
        s_PackageManager = NativeActivity::CurrentActivity().Call<phone::JavaObject>("getPackageManager");
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidNativeInterface] CurrentPackageManager: ") + error.what());
        s_PackageManager = {};
    }
    return s_PackageManager;
}

bool AndroidNativeInterface::isInstalledApp(const std::string& packageName) {
    phone::JavaObject packageManager = CurrentPackageManager();
    if (packageManager.IsNull() || packageName.empty()) return false;
    try {
        return !packageManager.Call<phone::JavaObject>("getPackageInfo", packageName, 0).IsNull();
    } catch (const std::exception&) {
        return false;
    }
}

std::string AndroidNativeInterface::GetApplicationLabel(const std::string& packageName, const std::string& language) {
    if (!IsAndroid() || packageName.empty()) return {};
    try {
        std::string label = phone::JavaClass("ai.zelvo.android.diruduspaceproxy.PackageHelper")
                                .CallStatic<std::string>("getApplicationLabel", NativeActivity::CurrentActivity(),
                                                         packageName, language);
        if (!label.empty()) return label;
    } catch (const std::exception&) {
        // The package manager's label below.
    }
    phone::JavaObject packageManager = CurrentPackageManager();
    if (packageManager.IsNull()) return {};
    try {
        phone::JavaObject info = packageManager.Call<phone::JavaObject>("getApplicationInfo", packageName, 0);
        return packageManager.Call<std::string>("getApplicationLabel", info);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[AndroidNativeInterface] GetApplicationLabel: " + packageName + ": " + error.what());
        return {};
    }
}

bool AndroidNativeInterface::StartAppWithArgs(const std::string& packageName, int display,
                                              std::map<std::string, std::string> args, bool isExitThisApp) {
    if (!IsAndroid()) return false;
    args[kLaunchExtraKey] = "1";
    ZVLogger::Info(FormatArg("StartAppWithArgs: packageName = " + packageName + ExtrasText(args)));
    try {
        phone::JavaObject extras = phone::JavaObject::New("android.os.Bundle");
        for (const auto& [key, value] : args) extras.Call("putString", key, value);
        phone::JavaClass("ai.zelvo.dirudu.AppManager").CallStatic("StartAppWithArgs", packageName, display, extras);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidNativeInterface] StartAppWithArgs: ") + error.what());
        return false;
    }
    if (isExitThisApp) engine::Application::Quit();
    return true;
}

bool AndroidNativeInterface::StartAppBySchemeWithArgs(const std::string& schemeUri,
                                                      std::map<std::string, std::string> args, bool isExitThisApp) {
    if (!IsAndroid()) return false;
    args[kLaunchExtraKey] = "1";
    try {
        phone::JavaObject uri = phone::JavaClass("android.net.Uri").CallStatic<phone::JavaObject>("parse", schemeUri);
        phone::JavaObject intent = phone::JavaObject::New("android.content.Intent", std::string("android.intent.action.VIEW"), uri);
        for (const auto& [key, value] : args)
            if (!key.empty()) intent.Call<phone::JavaObject>("putExtra", key, value);
        NativeActivity::CurrentActivity().Call("startActivity", intent);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidNativeInterface] StartAppBySchemeWithArgs: ") + error.what());
        return false;
    }
    ZVLogger::Info(FormatArg("StartAppBySchemeWithArgs: scheme = " + schemeUri + ExtrasText(args)));
    if (isExitThisApp) engine::Application::Quit();
    return true;
}

}  // namespace dirudu
