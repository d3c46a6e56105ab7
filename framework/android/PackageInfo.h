#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/android/ApplicationInfo.h"
#include "phone/JavaObject.h"

namespace dirudu {

// One installed Android package as the home space sees it. Plain data; the record keeps its Android
// object alive for as long as it lives (callers hand it back to load the icon).
struct PackageInfo {
    std::string packageName;
    // The package's display label.
    std::string applicationName;
    // Built on the glasses SDK.
    bool useZvSDK = false;
    // Glasses device names the package supports; empty when it names none.
    std::vector<std::string> supportedDevices;
    phone::JavaObject rawPackageInfo;
    std::int64_t firstInstallTime = 0;
    std::int64_t lastUpdateTime = 0;
    std::int32_t versionCode = 0;
    std::string versionName;
    std::optional<ApplicationInfo> appInfo;

    // An ordinary user-installed application: installed, none of the system, persistent, factory-test,
    // updated-system and test-only flags, a name, and (asked of the Android side last) a launcher entry.
    bool IsNormal3rdNativeApp() const;
};

}  // namespace dirudu
