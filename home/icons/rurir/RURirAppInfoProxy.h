#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "home/icons/rurir/RURirAppInfo.h"
#include "mvc/Proxy.h"

namespace dirudu {

class HttpRequestor;

// The four lists of the MR app catalogue (recommended, games, other applications, search
// results), each fetched from the maker's server and kept for CACH_TIME seconds; every completed
// request is announced with "Event_RURirAppsUpdate". Main thread.
class RURirAppInfoProxy : public mvc::Proxy {
public:
    using AppList = std::vector<std::shared_ptr<RURirAppInfo>>;

    static constexpr const char* NAME = "RURirAppInfoProxy";
    static constexpr int MAX_COUNT_APPS = 100;
    static constexpr float CACH_TIME = 60.0f;
    static constexpr const char* URL_REQ_PATH = "/api/dirudu/v1/isc/app/lab/list";
    // The time stamp of a list never fetched (initially and after a clear).
    static constexpr float NEVER_FETCHED = -2147483648.0f;

    RURirAppInfoProxy();
    ~RURirAppInfoProxy() override;

    // Fetches the list unless it is fresh (a search never is); Unknown does nothing.
    void PullAppLst(RURirAppLstType type, bool force, const std::string& keyword);
    // Sends the request for the list now.
    void PullAppLstImpl(RURirAppLstType type, const std::string& keyword);

    // The list request for the type; every query value is percent-encoded.
    static std::string GetRequestURL(RURirAppLstType type, const std::string& keyword);
    // The same endpoint without a type parameter: the first page of all applications.
    static std::string GetAllAppsRequestURL();

    // Parses a reply into the list of the type; true when it parsed and its `success` was set.
    bool OnReceiveJsonCfg(const std::string& json, RURirAppLstType type);
    void Add(const std::shared_ptr<RURirAppInfo>& info, RURirAppLstType type);
    // Clears the Game, Normal, Recommend and Search lists, in this order.
    void Clear();
    void ClearAppLst(RURirAppLstType type);

    // Whether b comes before a by recommendation priority.
    static bool CompareInfo(const RURirAppInfo& a, const RURirAppInfo& b) {
        return b.recommendPriority < a.recommendPriority;
    }

    // The list of a type other than Unknown (the proxy's own, kept for its life), else none.
    std::shared_ptr<const AppList> GetAppLst(RURirAppLstType type) const;
    std::shared_ptr<const AppList> LstRecommendApps() const { return GetAppLst(RURirAppLstType::Recommend); }
    // The real time since start-up of the list's last successful fetch, or NEVER_FETCHED.
    float TimeStamp(RURirAppLstType type) const;
    const std::map<std::string, std::shared_ptr<RURirAppInfo>>& AppsById() const { return m_DicApps; }

    void OnRemove() override;

private:
    struct Slot {
        std::shared_ptr<AppList> apps = std::make_shared<AppList>();
        float timeStamp = NEVER_FETCHED;
        std::uint64_t lastRequest = 0;  // the number of the latest request for the list
    };

    Slot* SlotOf(RURirAppLstType type);
    const Slot* SlotOf(RURirAppLstType type) const;
    void OnRequestDone(std::uint64_t request, RURirAppLstType type, const std::string& keyword, bool ok,
                       const std::string& text);
    void DropFinishedRequests();

    std::array<Slot, 4> m_Lists;
    std::map<std::string, std::shared_ptr<RURirAppInfo>> m_DicApps;
    std::map<std::uint64_t, std::unique_ptr<HttpRequestor>> m_Requests;
    std::vector<std::uint64_t> m_Finished;
    std::uint64_t m_NextRequest = 0;
    std::shared_ptr<int> m_Life;
};

}  // namespace dirudu
