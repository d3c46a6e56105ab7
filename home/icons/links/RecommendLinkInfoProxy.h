#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "home/icons/links/RecommendLinkInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

class HttpRequestor;

// The recommended links of the icon pages, fetched from the maker's service: the request, the
// reply's decoding into link pages and the notice that refreshes their view. Main thread.
class RecommendLinkInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "RecommendLinkInfoProxy";
    static constexpr int REQUEST_VERSION = 1;
    static constexpr const char* URL_PATH = "/api/dirudu/v1/isc/admin/recommend/page";
    static constexpr const char* EVENT_RECOMMEND_LINK_REFRESH_VIEW = "EVENT_RECOMMEND_LINK_REFRESH_VIEW";

    using LinkList = std::vector<std::shared_ptr<RecommendLinkInfo>>;

    RecommendLinkInfoProxy();
    ~RecommendLinkInfoProxy() override;

    // The service's address with the glasses, version, operator and country of the settings.
    static std::string RequestUrl();
    // Sends the request; the reply comes to OnReceiveData_AllRecommendLinkInfo. Not retried.
    void RequestData();
    // A decoded list goes to the view; anything else clears the list.
    void OnReceiveData_AllRecommendLinkInfo(bool isSuccess, const std::string& result);
    // True when the reply held a list (an empty one too), which is then stored.
    bool DecodeAllRecommendLinkInfo(const std::string& result);
    // The last decoded list; none after a failed reply.
    const std::optional<LinkList>& AllRecommendLinkInfoList() const { return m_AllRecommendLinkInfoList; }

private:
    std::optional<LinkList> m_AllRecommendLinkInfoList;
    std::unique_ptr<HttpRequestor> m_Request;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
};

}  // namespace dirudu
