#pragma once

#include <string>

namespace dirudu {

// What the settings paths need of the asset-bundle loader: the default root and the folder name
// of the running platform's bundles.
class AssetBundlesUtility {
public:
    static constexpr const char* AssetBundlesDefaultRootName = "main";

    // "Android", "iOS", "StandaloneWindows", "StandaloneOSX" or "StandaloneLinux64".
    static std::string GetPlatformName();
};

}  // namespace dirudu
