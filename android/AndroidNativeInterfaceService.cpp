#include "android/AndroidNativeInterfaceService.h"

#include "android/AndroidNativeInterface.h"

namespace dirudu {

bool AndroidNativeInterfaceService::IsAndroid() { return AndroidNativeInterface::IsAndroid(); }

phone::JavaObject AndroidNativeInterfaceService::CurrentPackageManager() {
    return AndroidNativeInterface::IsAndroid() ? AndroidNativeInterface::CurrentPackageManager() : phone::JavaObject();
}

std::optional<std::vector<PackageInfo>> AndroidNativeInterfaceService::GetInstalledApps() {
    return AndroidNativeInterface::GetInstalledApps();
}

bool AndroidNativeInterfaceService::isInstalledApp(const std::string& packageName) {
    return AndroidNativeInterface::isInstalledApp(packageName);
}

bool AndroidNativeInterfaceService::hasLaunchIntent(const std::string& packageName) {
    return AndroidNativeInterface::hasLaunchIntent(packageName);
}

std::optional<std::string> AndroidNativeInterfaceService::GetApplicationLabel(const std::string& packageName,
                                                                              const std::string& language) {
    if (!AndroidNativeInterface::IsAndroid()) return std::nullopt;
    return AndroidNativeInterface::GetApplicationLabel(packageName, language);
}

void AndroidNativeInterfaceService::StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras,
                                                     bool isExitThisApp) {
    AndroidNativeInterface::StartAppWithArgs(packageName, display, extras, isExitThisApp);
}

void AndroidNativeInterfaceService::StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras,
                                                             bool isExitThisApp) {
    AndroidNativeInterface::StartAppBySchemeWithArgs(uri, extras, isExitThisApp);
}

void AndroidNativeInterfaceService::ShowToast(const std::string& message) { AndroidNativeInterface::ShowToast(message); }

}  // namespace dirudu
