#pragma once

#include <functional>

#include "framework/applist/AppInfoProxy.h"
#include "home/frame/request/FrameInfoRequestFilter.h"

namespace dirudu {

// Makes the application shortcuts match the installed packages: shortcuts of packages that are
// not installed go, installed ones are completed from the package manager, and every glasses
// application or ordinary phone application without a shortcut gets one. The package list is
// asked on a background task; everything else runs on the main thread.
class FrameInfoInstalledFilter : public IFrameInfoFilter {
public:
    // Receives every shortcut's entry by package name (the first of a name wins).
    std::function<void(AppInfoProxy::EntryMap)> OnGenerateAllInstalledAppInfo;

    engine::Routine Execute(FrameInfoList input, Callback callback) override;
};

}  // namespace dirudu
