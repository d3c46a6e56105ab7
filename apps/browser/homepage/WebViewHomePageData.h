#pragma once

#include <memory>
#include <vector>

namespace dirudu {

class AppInfo;
class WebViewRecentlyBrowsedInfo;

// What a browser home page is filled with: the history's own list of recently browsed pages
// (newest first) and the web bookmarks of the app list.
struct WebViewHomePageData {
    std::shared_ptr<std::vector<std::shared_ptr<WebViewRecentlyBrowsedInfo>>> recentlyVisitedInfoList;
    std::vector<std::shared_ptr<AppInfo>> bookmarkInfoList;
};

}  // namespace dirudu
