#include "app/dirudu-services/ShareReportRoute.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dirudu-services/ServicesServer.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

std::string Envelope(int code, const std::string& message) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", nullptr}, {"success", code == 200}}.dump();
}

}  // namespace

ShareReportRoute::ShareReportRoute(std::string storeFolder) : m_Folder(std::move(storeFolder)) {}

std::shared_ptr<ShareReportRoute> ShareReportRoute::Add(ServicesServer& server, std::string storeFolder, Listener listener) {
    auto route = std::make_shared<ShareReportRoute>(std::move(storeFolder));
    RouteOptions options;
    options.RawToken = true;
    server.AddRoute(
        "POST", kPath,
        [route, listener = std::move(listener)](const ServiceRequest& request, ServiceResponse& response) {
            if (!route->Store(request.UserId, request.Body, response.Body))
                response.Status = 400;
            else if (listener)
                listener(request.UserId);
        },
        options);
    return route;
}

bool ShareReportRoute::Store(const std::string& userId, const std::string& body, std::string& answer) {
    const nlohmann::json report = intake::TryParseJson(body);
    if (report.is_discarded() || !report.is_object()) {
        answer = Envelope(400, "the report is not a JSON object");
        return false;
    }
    const nlohmann::json line{{"userId", userId}, {"report", report}};
    std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) {
        m_Memory.push_back(line);
    } else {
        const fs::path file = fs::path(m_Folder) / kFile;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        std::ofstream out(file, std::ios::app);
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) {
            answer = Envelope(500, "the report could not be stored");
            return false;
        }
    }
    answer = Envelope(200, "success");
    return true;
}

std::vector<nlohmann::json> ShareReportRoute::Reports() const {
    std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) return m_Memory;
    std::vector<nlohmann::json> reports;
    intake::FileText read = intake::ReadRegularFile(fs::path(m_Folder) / kFile);
    if (!read) return reports;
    std::istringstream lines(read.text);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json parsed = intake::TryParseJson(line);
        if (!parsed.is_discarded()) reports.push_back(parsed);
    }
    return reports;
}

}  // namespace dirudu
