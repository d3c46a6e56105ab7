#pragma once

#include <string>

namespace dirudu {

// Names the folders and files of the application's own storage. No state: every path is worked
// out anew from the engine's folders on each read. "Combined" joins with '/', as on the phone.
class PathUtility {
public:
    // The phone's persistent data folder; in a Windows or macOS editor "<data>/../ZVPersistentData",
    // created when missing; empty on any other platform.
    static std::string PersistentDataPath();
    static std::string ResourcesPath();
    static std::string AppDetailsPath();
    // The folder of the optional external "Config.json".
    static std::string ZVResourcePath();
    // Developer folders on the phone's shared storage.
    static std::string DeveloperExternalPath();
    static std::string AssetBundlesExternalPath();
    // "Configs/<category>.json": the built-in configuration of a carrier.
    static std::string GetConfigPath(const std::string& category);

    // Editor-side bundle output folders; the running application does not use them.
    static std::string ProjectPath();
    static std::string AssetBundlesOutputFullPath();
    static std::string AssetBundlesPlatformOutputFullPath();
    static std::string GetAssetBundlesPlatformOutputFullPath(const std::string& platformName);

    // Joins two path parts with '/', keeping the second alone when the first is empty or the
    // second is absolute.
    static std::string Combine(const std::string& first, const std::string& second);
};

}  // namespace dirudu
