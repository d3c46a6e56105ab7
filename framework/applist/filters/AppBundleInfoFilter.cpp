/*
 * Turns the configured bundles into entries behind those already in the list, hands the grown list
 * to the callback, then waits one frame before ending.
 */
#include "framework/applist/filters/AppBundleInfoFilter.h"

#include "framework/applist/AppInfo.h"

namespace dirudu {

std::shared_ptr<AppInfo> AppBundleInfoFilter::TransferBundleInfoToAppInfo(const BundleInfo* bundleInfo) {
    if (!bundleInfo) return nullptr;
    return std::make_shared<AppInfo>(APPType::Bundle, bundleInfo->label, bundleInfo->name, bundleInfo->packageNames);
}

engine::Routine AppBundleInfoFilter::Execute(AppInfoList input, Callback callback) {
    for (const BundleInfo& bundle : m_BundleInfos) {
        if (auto entry = TransferBundleInfoToAppInfo(&bundle)) input.push_back(std::move(entry));
    }
    // Called before the wait, so the receiver does not lose a frame.
    if (callback) callback(input);
    co_await engine::NextFrame{};
}

}  // namespace dirudu
