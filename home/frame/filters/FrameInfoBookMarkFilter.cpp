#include "home/frame/filters/FrameInfoBookMarkFilter.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"

namespace dirudu {

engine::Routine FrameInfoBookMarkFilter::Execute(FrameInfoList input, Callback callback) {
    FrameInfoList configured;
    std::vector<AppInfo> configuredEntries;
    for (auto it = input.begin(); it != input.end();) {
        const std::shared_ptr<FrameInfo>& frame = *it;
        if (frame && frame->frameType == FrameType::WrapAppInfo && frame->appInfo &&
            AppInfoProxy::IsWebBookmarkAppInfo(*frame->appInfo)) {
            configured.push_back(frame);
            configuredEntries.push_back(*frame->appInfo);
            it = input.erase(it);
        } else {
            ++it;
        }
    }

    if (!PersistenceDataProxy::ExistsDB(PersistenceDataProxy::k_db_name_webview)) {
        PersistenceDataProxy::CreateWebViewDB(&configuredEntries);
    }

    std::set<std::string> taken;
    for (const AppInfo& stored : PersistenceDataProxy::QueryWebViews()) {
        if (AppInfoProxy::IsWebBookmarkAppInfo(stored)) {
            if (taken.contains(stored.packageName)) {
                PersistenceDataProxy::DeleteWebView(stored.packageName);
                co_await engine::NextFrame{};
                continue;
            }
            taken.insert(stored.packageName);
            auto match = std::find_if(configured.begin(), configured.end(), [&](const std::shared_ptr<FrameInfo>& frame) {
                return frame->appInfo->packageName == stored.packageName;
            });
            input.push_back(match != configured.end() ? *match
                                                      : std::make_shared<FrameInfo>(std::make_shared<AppInfo>(stored)));
        } else if (!stored.packageName.empty()) {
            PersistenceDataProxy::DeleteWebView(stored.packageName);
            co_await engine::NextFrame{};
        }
    }
    taken.clear();
    if (callback) callback(input);
}

}  // namespace dirudu
