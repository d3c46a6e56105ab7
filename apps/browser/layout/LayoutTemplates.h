#pragma once

namespace dirudu {

// The surround layout ("WebView/Layout5") with its add markers and the free grid
// ("WebView/SmartLayoutRoot").
struct LayoutTemplates {
    static void Register();
};

}  // namespace dirudu
