#include "apps/browser/proxy/WebViewIconResourceProxy.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Uri.h"

namespace dirudu {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void from_json(const nlohmann::json& json, WebViewIconResourceInfo& info) {
    info.resUri = json.value("resUri", std::string());
    info.urlHost = json.value("urlHost", std::string());
}

std::optional<WebViewIconResourceInfo> WebViewIconResourceProxy::GetInfoByUrl(const std::string& url) {
    const std::optional<std::vector<WebViewIconResourceInfo>>& list = m_IconResourceManifest.ToList();
    if (!list || url.empty()) return std::nullopt;
    const std::string address = url.find("://") == std::string::npos ? "https://" + url : url;
    const std::optional<engine::Uri> uri = engine::Uri::TryParse(address);
    if (!uri) return std::nullopt;
    const std::string host = Lower(uri->Host);
    for (const WebViewIconResourceInfo& info : *list) {
        if (info.urlHost.empty()) continue;
        if (host.find(Lower(info.urlHost)) != std::string::npos) return info;
    }
    return std::nullopt;
}

}  // namespace dirudu
