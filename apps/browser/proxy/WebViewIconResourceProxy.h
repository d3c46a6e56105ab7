#pragma once

#include <optional>
#include <string>

#include "apps/browser/proxy/ResourceManifest.h"
#include "home/icons/IWebViewIconResourceProxy.h"

namespace dirudu {

void from_json(const nlohmann::json& json, WebViewIconResourceInfo& info);

// Site icons that ship with the application, selected by a fragment of the page's host. Lives in
// the "FrameModule" facade; the manifest is read on the first lookup. Main thread.
class WebViewIconResourceProxy : public IWebViewIconResourceProxy {
public:
    static constexpr const char* ManifestPath = "WebView/Icons/manifest.json";
    static constexpr const char* IconFolder = "WebView/Icons/";

    WebViewIconResourceProxy() : m_IconResourceManifest(ManifestPath) {}

    std::optional<WebViewIconResourceInfo> GetInfoByUrl(const std::string& url) override;

private:
    ResourceManifest<WebViewIconResourceInfo> m_IconResourceManifest;
};

}  // namespace dirudu
