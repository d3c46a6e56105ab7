#pragma once

#include <functional>
#include <string>

#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Keeps the entries whose packages are installed (completing them from the package), drops the
// rest (recommended ones stay when phone applications are supported), and adds every installed
// glasses application, and ordinary user application, that has no entry yet.
// The installed packages come from the Android facade, asked on the Android background executor.
class AppInfoInstalledFilter : public IAppInfoFilter {
public:

    // Receives a map package name → entry of the output, when set.
    std::function<void(AppInfoProxy::EntryMap)> OnGenerateAllInstalledAppInfo;

    engine::Routine Execute(AppInfoList input, Callback callback) override;
    // Empty and repeated package names are logged and left out; the first entry of a name stays.
    static void CopyAppInfoFromListToDictionary(const AppInfoList& list, AppInfoProxy::EntryMap& map);
    static void CompleteAppInfo(AppInfo* appInfo);
};

}  // namespace dirudu
