#pragma once

#include <functional>
#include <string>
#include <vector>

#include "android/PackageInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Keeps the entries whose packages are installed (completing them from the package), drops the
// rest (recommended ones stay when phone applications are supported), and adds every installed
// glasses application, and ordinary user application, that has no entry yet.
class AppInfoInstalledFilter : public IAppInfoFilter {
public:
    // The installed packages as the Android side lists them; run on its background executor and
    // may throw.
    using InstalledAppsQuery = std::function<std::vector<PackageInfo>()>;

    explicit AppInfoInstalledFilter(InstalledAppsQuery queryInstalledApps);

    // Receives a map package name → entry of the output, when set.
    std::function<void(AppInfoProxy::EntryMap)> OnGenerateAllInstalledAppInfo;

    engine::Routine Execute(AppInfoList input, Callback callback) override;
    // Empty and repeated package names are logged and left out; the first entry of a name stays.
    static void CopyAppInfoFromListToDictionary(const AppInfoList& list, AppInfoProxy::EntryMap& map);
    static void CompleteAppInfo(AppInfo* appInfo);
    // An ordinary user-installed application: its application record has none of the system,
    // persistent, factory-test, updated-system and test-only flags.
    static bool IsNormal3rdNativeApp(const PackageInfo& package);

private:
    InstalledAppsQuery m_QueryInstalledApps;
};

}  // namespace dirudu
