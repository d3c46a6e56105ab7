#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

class ServicesServer;

// The maker's report service for shared pages: POST kPath with a JSON object body and the account's
// token itself as "Authorization". Each report is kept as one JSON line {"userId", "report"}: in
// share/reports.jsonl under the store folder, or in memory without one.
class ShareReportRoute {
public:
    static constexpr const char* kPath = "/api/customer-feedback/v1/rest/dirudu/share/report";
    static constexpr const char* kFile = "share/reports.jsonl";

    // Hears the user of each report once it is kept, on the server's thread.
    using Listener = std::function<void(const std::string& userId)>;

    explicit ShareReportRoute(std::string storeFolder = {});
    static std::shared_ptr<ShareReportRoute> Add(ServicesServer& server, std::string storeFolder = {}, Listener listener = {});

    // The answer, as a {code, msg, data, success} envelope; false with a refusal for a body that is
    // not a JSON object.
    bool Store(const std::string& userId, const std::string& body, std::string& answer);
    // The reports kept, oldest first.
    std::vector<nlohmann::json> Reports() const;

private:
    std::string m_Folder;
    mutable std::mutex m_Mutex;
    std::vector<nlohmann::json> m_Memory;
};

}  // namespace dirudu
