/*
 * Reconciles the gathered list with the packages installed on the device. Execute waits for the
 * package query, drops or completes the existing entries through KeepInstalled, then appends
 * entries for installed packages that nothing in the list names. The finished list goes first to
 * the optional map receiver and then to the callback. The steps are static and keep no state, so
 * another filter can reuse them one by one.
 */
#include "framework/applist/filters/AppInfoInstalledFilter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/ExceptionText.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"

namespace dirudu {

// Decides by the entry's current type, so the type must be final before this call; the four kinds
// listed return without size completion or logging.
void AppInfoInstalledFilter::CompleteAppInfo(AppInfo* appInfo) {
    if (!appInfo) return;
    switch (appInfo->appType()) {
        case APPType::Unknown:
        case APPType::MRStandalone:
        case APPType::Bundle:
        case APPType::SaveBundle: return;
        default: break;
    }
    appInfo->CompleteAppSizeInfo();
    ZVLogger::Info("[AppInfoInstalledFilter] CompleteAppInfo:" + appInfo->ToString());
}

// The map shares the entries with the list, so a later change to an entry shows in both. Names
// already in the map on entry count as known too.
void AppInfoInstalledFilter::CopyAppInfoFromListToDictionary(const AppInfoList& list, AppInfoProxy::EntryMap& map) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<AppInfo>& entry = list[i];
        if (!entry || entry->packageName.empty()) {
            ZVLogger::Error("[AppInfoInstalledFilter] Package name is null or empty! Index = {0}", static_cast<int>(i));
            continue;
        }
        const bool known = std::any_of(map.begin(), map.end(), [&](const auto& item) { return item.first == entry->packageName; });
        if (known) {
            ZVLogger::Error("[AppInfoInstalledFilter] App info is already added! PackageName = {0}", entry->packageName);
            continue;
        }
        map.emplace_back(entry->packageName, entry);
    }
}

// The facade is fetched on the calling thread and captured; only GetInstalledApps runs inside the
// query.
std::shared_ptr<AppInfoInstalledFilter::InstalledQuery> AppInfoInstalledFilter::AskInstalledPackages() {
    auto query = std::make_shared<InstalledQuery>([android = AndroidServices::NativeInterface()] { return android->GetInstalledApps(); });
    query->Start();
    return query;
}

// Call only once the query has finished. A failure and an absent result both become an empty list,
// after which Execute drops bundles and ordinary applications but can still keep widgets.
std::vector<PackageInfo> AppInfoInstalledFilter::AnsweredPackages(const InstalledQuery& query, const std::string& tag) {
    if (query.Exception()) {
        ZVLogger::Error("[" + tag + "] GetInstalledApps failed! Error = " + ExceptionText(query.Exception(), "unknown error"));
        return {};
    }
    return query.Result() ? *query.Result() : std::vector<PackageInfo>{};
}

// The index points into the given vector, which must outlive it and must not be resized meanwhile.
// For a repeated name the first package wins.
AppInfoInstalledFilter::InstalledIndex AppInfoInstalledFilter::IndexByPackageName(const std::vector<PackageInfo>& packages) {
    InstalledIndex installed;
    for (const PackageInfo& package : packages)
        if (!package.packageName.empty()) installed.emplace(package.packageName, &package);
    return installed;
}

bool AppInfoInstalledFilter::KeepInstalled(AppInfo* entry, const InstalledIndex& installed, bool keepRecommended) {
    if (!AppInfoProxy::IsValidAppInfo(entry)) return false;
    switch (entry->appType()) {
        case APPType::Bundle: {
            // A bundle stays as it is while every member is installed.
            if (!AppSettings::SupportBundle() || entry->bundle.empty()) return false;
            // One missing member drops the whole bundle: with members a and b and only a
            // installed, the entry goes.
            for (const std::string& member : entry->bundle)
                if (!AppInfoProxy::IsValidPackageName(member) || !installed.contains(member)) return false;
            return true;
        }
        case APPType::MRWidget: entry->isInstalled = true; break;
        case APPType::WebView: break;
        default: {
            auto found = installed.find(entry->packageName);
            if (found != installed.end()) {
                const PackageInfo& package = *found->second;
                // A label that is already set wins over the package's own name.
                if (entry->label.empty()) entry->label = package.applicationName;
                // The package decides the kind, replacing whatever type the entry came with.
                entry->SetAppType(package.useZvSDK ? APPType::MRStandalone : APPType::Native);
                entry->isInstalled = true;
                entry->packageInfo = package;
            } else if (keepRecommended && entry->isRecommend && AppSettings::SupportNativeApp()) {
                entry->isInstalled = false;
            } else {
                return false;
            }
            break;
        }
    }
    // Must follow the switch, since CompleteAppInfo goes by the type set there: an entry that
    // became MRStandalone is skipped, one that became Native gets its sizes.
    CompleteAppInfo(entry);
    return true;
}

std::shared_ptr<AppInfo> AppInfoInstalledFilter::EntryOfInstalledPackage(const PackageInfo& package) {
    if (!AppInfoProxy::IsValidPackageName(package.packageName)) return nullptr;
    // Glasses applications pass regardless of settings; phone applications need both the setting
    // and the package's own check.
    if (!package.useZvSDK && !(AppSettings::SupportNativeApp() && package.IsNormal3rdNativeApp())) return nullptr;
    auto entry = std::make_shared<AppInfo>(package.useZvSDK ? APPType::MRStandalone : APPType::Native, package.applicationName,
                                           package.packageName, std::vector<std::uint8_t>{}, std::string(), 0, 0, std::string());
    entry->isInstalled = true;
    entry->packageInfo = package;
    CompleteAppInfo(entry.get());
    return entry;
}

engine::Routine AppInfoInstalledFilter::Execute(AppInfoList input, Callback callback) {
    ZVLogger::Info("[AppInfoInstalledFilter] Execute: input count {0}", static_cast<int>(input.size()));

    const std::shared_ptr<InstalledQuery> query = AskInstalledPackages();
    co_await query;
    const std::vector<PackageInfo> packages = AnsweredPackages(*query, "AppInfoInstalledFilter");
    const InstalledIndex installed = IndexByPackageName(packages);

    // Walks backwards so that an erase shifts only entries already checked, and the order of the
    // rest is kept.
    for (std::size_t i = input.size(); i-- > 0;)
        if (!KeepInstalled(input[i].get(), installed, true)) input.erase(input.begin() + static_cast<std::ptrdiff_t>(i));

    // Runs after the removal pass and searches the growing list, so a package reported twice is
    // added once. With input browser, A and B, where A is neither installed nor recommended, and
    // glasses packages B and C installed, the first pass leaves browser and B, and this one
    // appends C.
    for (const PackageInfo& package : packages) {
        const bool listed = std::any_of(input.begin(), input.end(), [&](const std::shared_ptr<AppInfo>& entry) {
            return entry && entry->packageName == package.packageName;
        });
        if (listed) continue;
        std::shared_ptr<AppInfo> entry = EntryOfInstalledPackage(package);
        if (!entry) continue;
        ZVLogger::Info("[AppInfoInstalledFilter] Add Info: PackageName = {0}, label = {1}", package.packageName,
                       package.applicationName);
        input.push_back(std::move(entry));
    }

    // The receiver is called even for an empty list, with an empty map, and before the callback,
    // so its table is up to date when the callback runs.
    if (OnGenerateAllInstalledAppInfo) {
        AppInfoProxy::EntryMap map;
        if (!input.empty()) CopyAppInfoFromListToDictionary(input, map);
        OnGenerateAllInstalledAppInfo(std::move(map));
    }

    ZVLogger::Info("[AppInfoInstalledFilter] Execute Finished: Output Count = " + std::to_string(input.size()));
    if (callback) callback(input);
}

}  // namespace dirudu
