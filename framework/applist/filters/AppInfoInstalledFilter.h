#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "framework/android/PackageInfo.h"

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

    // The steps the wall's installed filter takes alike.
    using InstalledQuery = AndroidRunnableInstruction<std::optional<std::vector<PackageInfo>>>;
    using InstalledIndex = std::unordered_map<std::string, const PackageInfo*>;
    // The query of the installed packages, started on the Android background executor.
    static std::shared_ptr<InstalledQuery> AskInstalledPackages();
    // What the finished query answered; nothing after a failure, which is logged under the tag.
    static std::vector<PackageInfo> AnsweredPackages(const InstalledQuery& query, const std::string& tag);
    static InstalledIndex IndexByPackageName(const std::vector<PackageInfo>& packages);
    // Whether an entry stays, checked against the installed packages and completed from its
    // package; an uninstalled recommended one stays when keepRecommended and phone applications
    // are supported.
    static bool KeepInstalled(AppInfo* entry, const InstalledIndex& installed, bool keepRecommended);
    // The entry an installed package adds when no entry names it, or null for a package the home
    // does not list.
    static std::shared_ptr<AppInfo> EntryOfInstalledPackage(const PackageInfo& package);
};

}  // namespace dirudu
