/*
 * Finds the shipped icon entry for a page address: the address is parsed for its host, and the
 * first manifest entry whose host fragment occurs in it, ASCII case aside, is returned. No
 * manifest, an empty address or one that does not parse gives nullopt.
 */
#include "apps/browser/proxy/WebViewIconResourceProxy.h"

#include <algorithm>
#include <cctype>

#include "engine/net/Uri.h"
#include "intake/AsciiCase.h"

namespace dirudu {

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
    const std::string host = intake::ToLowerAscii(uri->Host);
    for (const WebViewIconResourceInfo& info : *list) {
        // An empty fragment is found in every host and would win over the entries after it.
        if (info.urlHost.empty()) continue;
        if (host.find(intake::ToLowerAscii(info.urlHost)) != std::string::npos) return info;
    }
    return std::nullopt;
}

}  // namespace dirudu
