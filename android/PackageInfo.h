#pragma once
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

// One installed Android package as the home space sees it.
struct PackageInfo {
    std::string packageName;
    std::string applicationName;
    // Built on the glasses SDK.
    bool useZvSDK = false;
    // Glasses model names the package declares; empty when it declares none.
    std::vector<std::string> supportedDevices;
    phone::JavaObject rawPackageInfo;
};

}  // namespace dirudu
