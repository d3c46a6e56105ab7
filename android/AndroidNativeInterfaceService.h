#pragma once

#include "framework/android/IAndroidNativeInterface.h"

namespace dirudu {

// The Android facade as the framework reaches it. Off Android it answers the framework's defaults,
// also for the queries the facade itself sends to the bridge regardless.
class AndroidNativeInterfaceService : public IAndroidNativeInterface {
public:
    bool IsAndroid() override;
    phone::JavaObject CurrentPackageManager() override;
    std::optional<std::vector<PackageInfo>> GetInstalledApps() override;
    bool isInstalledApp(const std::string& packageName) override;
    bool hasLaunchIntent(const std::string& packageName) override;
    std::optional<std::string> GetApplicationLabel(const std::string& packageName, const std::string& language) override;
    void StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras, bool isExitThisApp) override;
    void StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras, bool isExitThisApp) override;
    void ShowToast(const std::string& message) override;
};

}  // namespace dirudu
