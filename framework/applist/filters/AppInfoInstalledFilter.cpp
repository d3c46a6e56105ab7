#include "framework/applist/filters/AppInfoInstalledFilter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"

namespace dirudu {

namespace {

std::string ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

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

engine::Routine AppInfoInstalledFilter::Execute(AppInfoList input, Callback callback) {
    ZVLogger::Info("[AppInfoInstalledFilter] Execute: input count {0}", static_cast<int>(input.size()));

    std::vector<PackageInfo> packages;
    auto query = std::make_shared<AndroidRunnableInstruction<std::optional<std::vector<PackageInfo>>>>(
        [android = AndroidServices::NativeInterface()] { return android->GetInstalledApps(); });
    query->Start();
    co_await query;
    if (query->Exception()) {
        ZVLogger::Error("[AppInfoInstalledFilter] GetInstalledApps failed! Error = " + ExceptionText(query->Exception()));
    } else if (query->Result()) {
        packages = *query->Result();
    }

    std::unordered_map<std::string, const PackageInfo*> installed;
    for (const PackageInfo& package : packages) {
        if (!package.packageName.empty()) installed.emplace(package.packageName, &package);
    }
    const auto isInstalled = [&](const std::string& name) { return installed.find(name) != installed.end(); };

    for (std::size_t i = input.size(); i-- > 0;) {
        const std::shared_ptr<AppInfo> entry = input[i];
        const auto remove = [&] { input.erase(input.begin() + static_cast<std::ptrdiff_t>(i)); };
        if (!AppInfoProxy::IsValidAppInfo(entry.get())) {
            remove();
            continue;
        }
        switch (entry->appType()) {
            case APPType::Bundle: {
                bool keep = AppSettings::SupportBundle() && !entry->bundle.empty();
                for (const std::string& member : entry->bundle) {
                    if (!keep) break;
                    keep = AppInfoProxy::IsValidPackageName(member) && isInstalled(member);
                }
                if (!keep) remove();
                continue;
            }
            case APPType::MRWidget: entry->isInstalled = true; break;
            case APPType::WebView: break;
            default: {
                auto found = installed.find(entry->packageName);
                if (found != installed.end()) {
                    const PackageInfo& package = *found->second;
                    if (entry->label.empty()) entry->label = package.applicationName;
                    entry->SetAppType(package.useZvSDK ? APPType::MRStandalone : APPType::Native);
                    entry->isInstalled = true;
                    entry->packageInfo = package;
                } else if (entry->isRecommend && AppSettings::SupportNativeApp()) {
                    entry->isInstalled = false;
                } else {
                    remove();
                    continue;
                }
                break;
            }
        }
        CompleteAppInfo(entry.get());
    }

    for (const PackageInfo& package : packages) {
        if (!AppInfoProxy::IsValidPackageName(package.packageName)) continue;
        if (!package.useZvSDK && !(AppSettings::SupportNativeApp() && package.IsNormal3rdNativeApp())) continue;
        const bool listed = std::any_of(input.begin(), input.end(), [&](const std::shared_ptr<AppInfo>& entry) {
            return entry && entry->packageName == package.packageName;
        });
        if (listed) continue;
        auto entry = std::make_shared<AppInfo>(package.useZvSDK ? APPType::MRStandalone : APPType::Native,
                                               package.applicationName, package.packageName, std::vector<std::uint8_t>{},
                                               std::string(), 0, 0, std::string());
        entry->isInstalled = true;
        entry->packageInfo = package;
        CompleteAppInfo(entry.get());
        ZVLogger::Info("[AppInfoInstalledFilter] Add Info: PackageName = {0}, label = {1}", package.packageName,
                       package.applicationName);
        input.push_back(std::move(entry));
    }

    if (OnGenerateAllInstalledAppInfo) {
        AppInfoProxy::EntryMap map;
        if (!input.empty()) CopyAppInfoFromListToDictionary(input, map);
        OnGenerateAllInstalledAppInfo(std::move(map));
    }

    ZVLogger::Info("[AppInfoInstalledFilter] Execute Finished: Output Count = " + std::to_string(input.size()));
    if (callback) callback(input);
}

}  // namespace dirudu
