#pragma once

namespace dirudu {

// The two XR web views' templates: "WebView/VODodIvor_Screen" and "WebView/VODodIvor_ScreenYoutube".
class XRWebViewTemplates {
public:
    static void Register();
};

}  // namespace dirudu
