#pragma once

namespace dirudu {

// The browser home page ("WebView/WebView_HomePageUI") and its two tiles.
struct HomePageTemplates {
    static void Register();
};

}  // namespace dirudu
