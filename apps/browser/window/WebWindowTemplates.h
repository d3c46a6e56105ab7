#pragma once

namespace dirudu {

// The templates of a web window's parts: the bar "WebView/WebView_WidgetBarUI", the waterfall's
// side panel "WebView/WebView_WidgetRightSideUI", the bottom row "WebView/WebView_WidgetBottomUI"
// and the page shown while there is no address. Registrations belong to the running host.
class WebWindowTemplates {
public:
    static void Register();
};

}  // namespace dirudu
