#pragma once

namespace dirudu {

// How the browser arranges its windows.
enum class WebBrowserState { Freestyle = 0, Waterfall = 1, Around = 2 };

// How a browser window browses.
enum class WebViewBrowseMode { Normal = 0, Incognito = 1 };

// What a browser entry carries in its extra message for the window to start with; an entry
// without it browses in Normal mode.
struct WebViewExtraInfo {
    WebViewBrowseMode browseMode = WebViewBrowseMode::Normal;
};

}  // namespace dirudu
