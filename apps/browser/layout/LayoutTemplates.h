#pragma once

namespace dirudu {

// The surround layout ("WebView/Layout5") with its add markers, the free grid
// ("WebView/SmartLayoutRoot") and the waterfall's flexible view ("WebView/WebFlexBrowserView")
// with its tab.
struct LayoutTemplates {
    static void Register();
};

}  // namespace dirudu
