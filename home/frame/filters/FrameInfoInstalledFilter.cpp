#include "home/frame/filters/FrameInfoInstalledFilter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/filters/AppInfoInstalledFilter.h"

namespace dirudu {

namespace {

bool IsWrap(const std::shared_ptr<FrameInfo>& frame) { return frame && frame->frameType == FrameType::WrapAppInfo; }

}  // namespace

engine::Routine FrameInfoInstalledFilter::Execute(FrameInfoList input, Callback callback) {
    const std::shared_ptr<AppInfoInstalledFilter::InstalledQuery> query = AppInfoInstalledFilter::AskInstalledPackages();
    co_await query;
    const std::vector<PackageInfo> packages = AppInfoInstalledFilter::AnsweredPackages(*query, "FrameInfoInstalledFilter");
    const AppInfoInstalledFilter::InstalledIndex installed = AppInfoInstalledFilter::IndexByPackageName(packages);

    for (std::size_t i = input.size(); i-- > 0;)
        if (IsWrap(input[i]) && !AppInfoInstalledFilter::KeepInstalled(input[i]->appInfo.get(), installed, false))
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(i));

    for (const PackageInfo& package : packages) {
        const bool listed = std::any_of(input.begin(), input.end(), [&](const std::shared_ptr<FrameInfo>& frame) {
            return IsWrap(frame) && frame->appInfo && frame->appInfo->packageName == package.packageName;
        });
        if (listed) continue;
        std::shared_ptr<AppInfo> app = AppInfoInstalledFilter::EntryOfInstalledPackage(package);
        if (!app) continue;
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
