#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/http/HttpRequestor.h"
#include "mvc/Proxy.h"

namespace dirudu {

// The host fragments whose pages read better with a desktop user agent: a built-in list until
// the maker's server answers with its own (asked once, at creation). Lives in the
// "WebViewModule" facade. Main thread.
class WebViewConfigProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "WebViewConfigProxy";
    static constexpr const char* k_UsePCAgentHostListKey = "usePCAgentHostList";

    WebViewConfigProxy();
    ~WebViewConfigProxy() override;

    // True when a fragment of the list occurs anywhere in the URL (case-sensitive).
    bool IsSuggestUsingPCAgent(const std::string& url) const;
    const std::vector<std::string>& UsePCAgentHostList() const { return m_UsePCAgentHostList; }

    // The list of a server answer; none unless "success" is true and "data" holds an array
    // "usePCAgentHostList".
    static std::optional<std::vector<std::string>> GetPCAgentHostListFromJson(const std::string& text);

private:
    void RequestPCAgentHostList();
    void OnReceiveData_PCAgentHostList(bool isSuccess, const std::string& result);

    std::vector<std::string> m_UsePCAgentHostList;
    std::unique_ptr<HttpRequestor> m_Requestor;
};

}  // namespace dirudu
