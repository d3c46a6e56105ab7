#pragma once

#include <memory>
#include <vector>

#include "framework/applist/BundleInfo.h"
#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Appends one bundle entry per configured bundle, in order.
class AppBundleInfoFilter : public IAppInfoFilter {
public:
    explicit AppBundleInfoFilter(std::vector<BundleInfo> bundleInfos) : m_BundleInfos(std::move(bundleInfos)) {}

    engine::Routine Execute(AppInfoList input, Callback callback) override;
    // A bundle entry (label, the bundle's name as package name, its members); none for no bundle.
    static std::shared_ptr<AppInfo> TransferBundleInfoToAppInfo(const BundleInfo* bundleInfo);

private:
    std::vector<BundleInfo> m_BundleInfos;
};

}  // namespace dirudu
