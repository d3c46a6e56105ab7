#pragma once

#include <string>

namespace dirudu::AssetBundles {

// Names of the asset-bundle loader: the default root and the folder name of the running
// platform's bundles.
class Utility {
public:
    static constexpr const char* AssetBundlesDefaultRootName = "main";

    // "Android", "iOS", "OSX" (macOS player), "Windows" (Windows player); in an editor the name
    // of its desktop bundle target ("StandaloneWindows", "StandaloneOSX", "StandaloneLinux64");
    // empty on any other platform.
    static std::string GetPlatformName();
};

}  // namespace dirudu::AssetBundles
