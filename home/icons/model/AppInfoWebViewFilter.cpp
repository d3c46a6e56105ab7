/*
 * Swaps the web pages in an incoming application list for the ones held in the store, then hands
 * the list to the callback. The work is a coroutine that pauses a frame after a deletion, so the
 * callback may come several frames after the call.
 */
#include "home/icons/model/AppInfoWebViewFilter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/applist/AppInfo.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"

namespace dirudu {
namespace {

bool IsWebPage(const AppInfo& entry) { return entry.appType() == APPType::WebView && !entry.url.empty(); }

}  // namespace

engine::Routine AppInfoWebViewFilter::Execute(AppInfoList input, Callback callback) {
    std::vector<AppInfo> webPages;
    // The test also copies each web page out before its entry goes; null entries stay in the list.
    std::erase_if(input, [&webPages](const std::shared_ptr<AppInfo>& entry) {
        if (!entry || !IsWebPage(*entry)) return false;
        webPages.push_back(*entry);
        return true;
    });
    if (!PersistenceDataProxy::ExistsDB(PersistenceDataProxy::k_db_name_webview)) PersistenceDataProxy::CreateWebViewDB(&webPages);

    std::vector<std::string> seen;
    for (const AppInfo& stored : PersistenceDataProxy::QueryWebViews()) {
        if (IsWebPage(stored)) {
            if (std::find(seen.begin(), seen.end(), stored.packageName) != seen.end()) {
                PersistenceDataProxy::DeleteWebView(stored.packageName);
                co_await engine::NextFrame{};
                continue;
            }
            seen.push_back(stored.packageName);
            input.push_back(std::make_shared<AppInfo>(stored));
        } else if (!stored.packageName.empty()) {
            // A record without a package name has no key to delete by, so it is just left out.
            PersistenceDataProxy::DeleteWebView(stored.packageName);
            co_await engine::NextFrame{};
        }
    }
    if (callback) callback(input);
}

}  // namespace dirudu
