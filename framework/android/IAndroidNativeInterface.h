#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/android/LaunchExtras.h"
#include "framework/android/PackageInfo.h"
#include "phone/JavaObject.h"

namespace dirudu {

// What the framework asks of the application's Android facade: packages, labels, starts and the
// toast. The Android layer implements it; app/dirudu registers it (AndroidServices). Off Android
// every call answers its default. Where a call says it throws, a failure of the Android side
// reaches the caller as phone::JavaException.
class IAndroidNativeInterface {
public:
    virtual ~IAndroidNativeInterface() = default;

    // Whether the application runs on Android with a phone to talk to.
    virtual bool IsAndroid() = 0;
    // The host activity's package manager; a null handle off Android.
    virtual phone::JavaObject CurrentPackageManager() = 0;

    // The installed packages in the Android side's order, each with its label; none off Android.
    // Throws. Runs on the caller's thread, the Android background executor included.
    virtual std::optional<std::vector<PackageInfo>> GetInstalledApps() = 0;
    // Whether the package manager knows the package; false on any failure.
    virtual bool isInstalledApp(const std::string& packageName) = 0;
    // Whether the package has a launcher entry; false on any failure.
    virtual bool hasLaunchIntent(const std::string& packageName) = 0;
    // The label in the language from the Android side's package utility, else the package
    // manager's label; none when both fail.
    virtual std::optional<std::string> GetApplicationLabel(const std::string& packageName,
                                                           const std::string& language) = 0;

    // Starts the package on the Android display with the extras as string extras. The extras (made
    // when none are given) gain "launch_mr_zvsdk" = "1". Quits the application after the start when
    // isExitThisApp. Throws.
    virtual void StartAppWithArgs(const std::string& packageName, int display, LaunchExtras* extras,
                                  bool isExitThisApp) = 0;
    // Opens the URI with a view intent carrying the extras (empty keys left out), the same way.
    virtual void StartAppBySchemeWithArgs(const std::string& uri, LaunchExtras* extras, bool isExitThisApp) = 0;

    // A short toast centred on the phone's screen, built on its UI thread.
    virtual void ShowToast(const std::string& message) = 0;
};

}  // namespace dirudu
