/*
 * Serves the home-frame layout, the widget details and the test pages from fixtures. Add reads and
 * checks the two JSON files once, and the handlers answer from those copies in memory, so an
 * edited fixture needs a new start. Each configuration answer first waits out the delay and then
 * gets the server's address in place of the placeholder.
 */
#include "app/dirudu-services/FrameRoute.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/dirudu-services/ServicesServer.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

// Resumes behind each inserted address, so replaced text is not searched again.
std::string Filled(std::string text, const std::string& address) {
    const std::string placeholder = FrameRoute::kAddressPlaceholder;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + address.size()))
        text.replace(at, placeholder.size(), address);
    return text;
}

// Empty pieces are skipped while order and repeats are kept: "b,,a,b," gives b, a, b.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) ids.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// The slow-service switch: the configuration answers wait this long first.
void Delay(const ServicesServer& server) {
    // Read for every answer, so a changed delay holds from the next request on. The wait blocks
    // the thread that serves the request; zero or less means none.
    const int milliseconds = server.FrameConfigDelay();
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

std::string FrameRoute::DetailAnswer(const nlohmann::json& details, const std::string& layoutsId,
                                     const std::string& layoutId, const std::vector<std::string>& widgetIds) {
    nlohmann::json answer{{"code", 0}, {"success", true}, {"msg", "ok"}, {"data", nlohmann::json::array()}};
    // The mismatch is told in the body alone: "success" is false and "data" turns from an empty
    // array into null.
    if (layoutId != layoutsId) {
        answer["success"] = false;
        answer["msg"] = "unknown layout";
        answer["data"] = nullptr;
        return answer.dump();
    }
    // The ids form the outer loop, so the answer follows the request's order, not the fixture's.
    // The first detail with a matching id wins, and an id asked for twice is listed twice.
    for (const std::string& id : widgetIds) {
        for (const nlohmann::json& detail : details) {
            if (intake::ValueOr(detail, "id", std::string()) == id) {
                answer["data"].push_back(detail);
                break;
            }
        }
    }
    return answer.dump();
}

bool FrameRoute::Add(ServicesServer& server, const std::string& fixtureFolder, std::string& error) {
    const fs::path folder(fixtureFolder);
    const intake::FileText layoutText = intake::ReadRegularFile(folder / kLayoutFile);
    const intake::FileText detailText = intake::ReadRegularFile(folder / kDetailFile);
    if (!layoutText || !detailText) {
        error = "cannot read the home-frame fixtures";
        return false;
    }
    const nlohmann::json layout = intake::TryParseJson(layoutText.text);
    const nlohmann::json detail = intake::TryParseJson(detailText.text);
    // The order matters: each contains() has to come before the [] on the same key, because a
    // const JSON object must not be indexed by a key it lacks.
    if (layout.is_discarded() || !layout.is_object() || !layout.contains("data") || !layout["data"].is_object() ||
        detail.is_discarded() || !detail.is_object() || !detail.contains("data") || !detail["data"].is_array()) {
        error = "the home-frame fixtures are not a layout and a detail answer";
        return false;
    }
    // A wrongly typed id reads as none: the services still start, and no layout is asked for by it.
    const std::string layoutsId = intake::ValueOr(layout["data"], "id", std::string());
    // Shared and const, so copies of the handler use one array and parallel requests can read it
    // without a lock.
    auto details = std::make_shared<const nlohmann::json>(detail["data"]);
    ServicesServer* self = &server;

    // Sends the file's own text, not a new dump of the parsed layout, so its formatting and member
    // order survive.
    server.AddRoute("GET", kLayoutPath, [self, text = layoutText.text](const ServiceRequest&, ServiceResponse& response) {
        Delay(*self);
        response.Body = Filled(text, self->GetBaseUrl());
    });
    server.AddRoute("GET", kDetailPath, [self, details, layoutsId](const ServiceRequest& request, ServiceResponse& response) {
        Delay(*self);
        // Replacing after the dump works because the placeholder has no character that JSON would
        // escape.
        response.Body = Filled(DetailAnswer(*details, layoutsId, request.GetParam("layoutId"),
                                            SplitIds(request.GetParam("widgetIds"))),
                               self->GetBaseUrl());
    });

    std::error_code ec;
    // A missing pages folder ends the walk at once and is no error, unlike a missing layout or
    // detail file. Only .html files directly in the folder get a route.
    for (const fs::directory_entry& page : fs::directory_iterator(folder / kPagesFolder, ec)) {
        if (!page.is_regular_file(ec) || page.path().extension() != ".html") continue;
        RouteOptions options;
        options.ContentType = "text/html; charset=utf-8";
        options.Public = true;
        server.AddRoute("GET", std::string(kPagesPath) + page.path().filename().string(),
                        std::string(kPagesFolder) + "/" + page.path().filename().string(), options);
    }
    return true;
}

}  // namespace dirudu
