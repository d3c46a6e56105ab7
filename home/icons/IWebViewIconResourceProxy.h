#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mvc/Proxy.h"

namespace dirudu {

// A site icon that ships with the application: its picture under "WebView/Icons/" and the host
// fragment that selects it.
struct WebViewIconResourceInfo {
    std::string resUri;
    std::string urlHost;
};

// The browser's built-in site icons as the home sees them: registered in the "FrameModule"
// facade under NAME and asked by the icon loader of web entries. The browser ranks above the
// home, so it registers a factory at start-up; without one the facade holds no such proxy and
// web entries go straight to the site's favicon. Main thread.
class IWebViewIconResourceProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "WebViewIconResourceProxy";
    using Factory = std::function<std::shared_ptr<IWebViewIconResourceProxy>()>;

    IWebViewIconResourceProxy() : mvc::Proxy(NAME) {}
    ~IWebViewIconResourceProxy() override = default;

    // The first built-in icon whose host fragment occurs in the URL's host; none for no match or
    // an address that cannot be read.
    virtual std::optional<WebViewIconResourceInfo> GetInfoByUrl(const std::string& url) = 0;

    // The frame module makes its proxy with the registered factory; none registered gives none.
    static void RegisterFactory(Factory factory);
    static std::shared_ptr<IWebViewIconResourceProxy> Create();
};

}  // namespace dirudu
