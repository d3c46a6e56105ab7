#include "home/frame/filters/FrameInfoInstalledFilter.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/filters/AppInfoInstalledFilter.h"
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

bool IsWrap(const std::shared_ptr<FrameInfo>& frame) { return frame && frame->frameType == FrameType::WrapAppInfo; }

}  // namespace

engine::Routine FrameInfoInstalledFilter::Execute(FrameInfoList input, Callback callback) {
    std::vector<PackageInfo> packages;
    auto query = std::make_shared<AndroidRunnableInstruction<std::optional<std::vector<PackageInfo>>>>(
        [android = AndroidServices::NativeInterface()] { return android->GetInstalledApps(); });
    query->Start();
    co_await query;
    if (query->Exception()) {
        ZVLogger::Error("[FrameInfoInstalledFilter] GetInstalledApps failed! Error = " + ExceptionText(query->Exception()));
    } else if (query->Result()) {
        packages = *query->Result();
    }

    std::unordered_map<std::string, const PackageInfo*> installed;
    for (const PackageInfo& package : packages) installed.emplace(package.packageName, &package);
    const auto isInstalled = [&](const std::string& name) { return installed.contains(name); };

    for (std::size_t i = input.size(); i-- > 0;) {
        if (!IsWrap(input[i])) continue;
        const std::shared_ptr<AppInfo> app = input[i]->appInfo;
        const auto remove = [&] { input.erase(input.begin() + static_cast<std::ptrdiff_t>(i)); };
        if (!AppInfoProxy::IsValidAppInfo(app.get())) {
            remove();
            continue;
        }
        switch (app->appType()) {
            case APPType::Bundle: {
                bool keep = AppSettings::SupportBundle() && !app->bundle.empty();
                for (const std::string& member : app->bundle) {
                    if (!keep) break;
                    keep = AppInfoProxy::IsValidPackageName(member) && isInstalled(member);
                }
                if (!keep) remove();
                continue;
            }
            case APPType::MRWidget: app->isInstalled = true; break;
            case APPType::WebView: break;
            default: {
                auto found = installed.find(app->packageName);
                if (found == installed.end()) {
                    remove();
                    continue;
                }
                const PackageInfo& package = *found->second;
                if (app->label.empty()) app->label = package.applicationName;
                app->SetAppType(package.useZvSDK ? APPType::MRStandalone : APPType::Native);
                app->isInstalled = true;
                app->packageInfo = package;
                break;
            }
        }
        AppInfoInstalledFilter::CompleteAppInfo(app.get());
    }

    for (const PackageInfo& package : packages) {
        if (!AppInfoProxy::IsValidPackageName(package.packageName)) continue;
        if (!package.useZvSDK && !(AppSettings::SupportNativeApp() && package.IsNormal3rdNativeApp())) continue;
        const bool listed = std::any_of(input.begin(), input.end(), [&](const std::shared_ptr<FrameInfo>& frame) {
            return IsWrap(frame) && frame->appInfo && frame->appInfo->packageName == package.packageName;
        });
        if (listed) continue;
        auto app = std::make_shared<AppInfo>(package.useZvSDK ? APPType::MRStandalone : APPType::Native,
                                             package.applicationName, package.packageName, std::vector<std::uint8_t>{},
                                             std::string(), 0, 0, std::string());
        app->isInstalled = true;
        app->packageInfo = package;
        AppInfoInstalledFilter::CompleteAppInfo(app.get());
        auto frame = std::make_shared<FrameInfo>(app);
        frame->priority = FrameInfo::PriorityLocal;
        input.push_back(std::move(frame));
        ZVLogger::Info("[FrameInfoInstalledFilter] Add Info: PackageName = {0}, label = {1}", package.packageName,
                       package.applicationName);
    }

    if (OnGenerateAllInstalledAppInfo) {
        AppInfoProxy::EntryMap map;
        for (std::size_t i = 0; i < input.size(); ++i) {
            if (!IsWrap(input[i]) || !input[i]->appInfo) continue;
            const std::shared_ptr<AppInfo>& app = input[i]->appInfo;
            if (app->packageName.empty()) {
                ZVLogger::Error("[FrameInfoInstalledFilter] Package name is null or empty! Index = {0}", static_cast<int>(i));
                continue;
            }
            const bool known = std::any_of(map.begin(), map.end(), [&](const auto& item) { return item.first == app->packageName; });
            if (known) {
                ZVLogger::Error("[FrameInfoInstalledFilter] App info is already added! PackageName = {0}", app->packageName);
                continue;
            }
            map.emplace_back(app->packageName, app);
        }
        OnGenerateAllInstalledAppInfo(std::move(map));
    }

    ZVLogger::Info("[FrameInfoInstalledFilter] Execute Finished: Output Count = " + std::to_string(input.size()));
    if (callback) callback(input);
}

}  // namespace dirudu
