/*
 * Answers whether a URL should be opened with a desktop user agent, by searching it for the
 * fragments of a list. The list starts from built-in values, so lookups work from construction on,
 * and one request made there may replace it as a whole. A failed, malformed or empty answer is
 * logged and leaves the present list in force.
 */
#include "apps/browser/proxy/WebViewConfigProxy.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

// These are matched as plain substrings, so an entry need not be a complete host: "video.mobile."
// fits whatever follows its last dot.
std::vector<std::string> BuiltInHosts() {
    return {"pluto.tv",          "tubitv.com",    "youtube.com",    "drive.google.com", "docs.google.com",
            "crackle.com",       "video.mobile.", "office.com",     "onedrive.live.com", "xbox.com"};
}

}  // namespace

WebViewConfigProxy::WebViewConfigProxy() : mvc::Proxy(NAME), m_UsePCAgentHostList(BuiltInHosts()) {
    RequestPCAgentHostList();
}

WebViewConfigProxy::~WebViewConfigProxy() {
    // The request's callback captures this, so the request is disposed before the members go.
    if (m_Requestor) m_Requestor->Dispose();
}

void WebViewConfigProxy::RequestPCAgentHostList() {
    // An exception here must not leave the constructor: the proxy stays usable with the built-in
    // list.
    try {
        const std::string url = SharedSettings::Domain() + "/api/dirudu/v1/isc/admin/dict/code?code=" +
                                k_UsePCAgentHostListKey + "&model=multiple";
        ZVLogger::Info("[WebViewConfigProxy] RequestPCAgentHostList url = " + url);
        m_Requestor = std::make_unique<HttpRequestor>(url);
        m_Requestor->DoRequest([this](bool ok, const std::string& text) { OnReceiveData_PCAgentHostList(ok, text); });
    } catch (const std::exception& e) {
        ZVLogger::Error(std::string("[WebViewConfigProxy] RequestPCAgentHostList failed! Error: ") + e.what());
    }
}

void WebViewConfigProxy::OnReceiveData_PCAgentHostList(bool isSuccess, const std::string& result) {
    ZVLogger::Info(std::string("[WebViewConfigProxy] OnReceiveData_PCAgentHostList : isSuccess = ") +
                   (isSuccess ? "True" : "False"));
    std::optional<std::vector<std::string>> list = isSuccess ? GetPCAgentHostListFromJson(result) : std::nullopt;
    // An empty list counts as a failure, since accepting it would switch the suggestion off for
    // all pages.
    if (list && !list->empty()) {
        m_UsePCAgentHostList = std::move(*list);
        ZVLogger::Info("[WebViewConfigProxy] OnReceiveData_PCAgentHostList : UsePCAgentHostList configured, count = " +
                       std::to_string(m_UsePCAgentHostList.size()));
        return;
    }
    ZVLogger::Error("[WebViewConfigProxy] OnReceiveData_PCAgentHostList failed! Result = " + result);
}

std::optional<std::vector<std::string>> WebViewConfigProxy::GetPCAgentHostListFromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        const nlohmann::json json = intake::ParseJson(text);
        if (!json.is_object()) return std::nullopt;
        const auto success = json.find("success");
        if (success == json.end() || !success->is_boolean() || !success->get<bool>()) return std::nullopt;
        const auto data = json.find("data");
        if (data == json.end() || !data->is_object()) return std::nullopt;
        const auto hosts = data->find(k_UsePCAgentHostListKey);
        if (hosts == data->end() || !hosts->is_array()) return std::nullopt;
        // A single element that is not a string makes the conversion throw, so the whole answer is
        // refused rather than taken in part.
        return hosts->get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        ZVLogger::Error(std::string("GetPCAgentHostListFromResult failed! Error = ") + e.what());
        return std::nullopt;
    }
}

bool WebViewConfigProxy::IsSuggestUsingPCAgent(const std::string& url) const {
    if (url.empty()) return false;
    for (const std::string& fragment : m_UsePCAgentHostList)
        if (url.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace dirudu
