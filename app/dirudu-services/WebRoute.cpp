#include "app/dirudu-services/WebRoute.h"

#include <filesystem>

#include "app/dirudu-services/HtmlText.h"
#include "app/dirudu-services/ServicesServer.h"
#include "intake/RegularFile.h"

namespace dirudu {

std::string WebRoute::ContentType(const std::string& fileName) {
    const std::string extension = std::filesystem::path(fileName).extension().string();
    if (extension == ".html") return "text/html; charset=UTF-8";
    if (extension == ".png") return "image/png";
    if (extension == ".ico") return "image/x-icon";
    if (extension == ".js") return "text/javascript; charset=UTF-8";
    if (extension == ".css") return "text/css; charset=UTF-8";
    return "";
}

bool WebRoute::Add(ServicesServer& server, const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string type = ContentType(name);
        if (type.empty() || !entry.is_regular_file(ec)) continue;
        const intake::FileText read = intake::ReadRegularFile(entry.path());
        if (!read) {
            error = "cannot read " + entry.path().string();
            return false;
        }
        RouteOptions options;
        options.Public = true;
        options.ContentType = type;
        server.AddRoute(
            "GET", kPrefix + name,
            [body = read.text, type](const ServiceRequest&, ServiceResponse& response) {
                response.ContentType = type;
                response.Body = body;
            },
            options);
    }
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    RouteOptions options;
    options.Public = true;
    options.ContentType = "text/html; charset=UTF-8";
    server.AddRoute(
        "GET", kAgentPath,
        [type = options.ContentType](const ServiceRequest& request, ServiceResponse& response) {
            response.ContentType = type;
            response.Body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" +
                            EscapeHtml(request.GetHeader("User-Agent")) + "</title></head><body></body></html>";
        },
        options);
    return true;
}

}  // namespace dirudu
