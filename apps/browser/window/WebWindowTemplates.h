#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class WebViewModeToggle;

// The templates of a web window's parts: the bar "WebView/WebView_WidgetBarUI", the waterfall's
// side panel "WebView/WebView_WidgetRightSideUI", the bottom row "WebView/WebView_WidgetBottomUI"
// and the page shown while there is no address. Registrations belong to the running host.
class WebWindowTemplates {
public:
    static void Register();
    // The free / surround switch of a window's bottom row, under parent.
    static engine::Ref<WebViewModeToggle> BuildModeToggle(const engine::Ref<engine::Transform>& parent);
};

}  // namespace dirudu
