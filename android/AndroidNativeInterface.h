#pragma once

#include <map>
#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

// The application's Android facade. Off Android (or with no phone running) every operation
// answers its default.
class AndroidNativeInterface {
public:
    // Whether the application runs on Android with a phone to talk to.
    static bool IsAndroid();
    // The host activity's package manager, fetched once and kept while its phone runs; a null
    // handle off Android or when it cannot be had (logged).
    static phone::JavaObject CurrentPackageManager();

    // Whether the package manager knows the package; false off Android and on any failure.
    static bool isInstalledApp(const std::string& packageName);

    // The application's display name in the language from the package utility; when that fails or
    // is empty, the package manager's label; "" when both fail or off Android.
    static std::string GetApplicationLabel(const std::string& packageName, const std::string& language);

    // Asks the application manager to start the package on the display with the arguments as
    // string extras; "launch_mr_zvsdk" = "1" is always added. Quits afterwards when isExitThisApp.
    // Off Android nothing happens; an Android failure is logged. True when the start was asked.
    static bool StartAppWithArgs(const std::string& packageName, int display, std::map<std::string, std::string> args,
                                 bool isExitThisApp);
    // Opens the URI with a view intent carrying the arguments (and "launch_mr_zvsdk" = "1") as
    // string extras; extras with an empty key are left out.
    static bool StartAppBySchemeWithArgs(const std::string& schemeUri, std::map<std::string, std::string> args,
                                         bool isExitThisApp);
};

}  // namespace dirudu
