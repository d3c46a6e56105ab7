/*
 * Answers the application list from a JSON fixture and serves the pictures that go with it. Add
 * checks the fixture once and registers the routes; the list handler then reads the file again for
 * each request, lets its "answer" member pick the outcome, has ListAnswer filter and page the
 * applications, and puts the server's address into the finished text. The picture routes are fixed
 * when Add runs, so a picture added later has none.
 */
#include "app/dirudu-services/CatalogueRoute.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/FrameRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

// The whole text has to be a number that fits an int: "12" gives 12, while "", "12a", " 5" and an
// overflowing value give the fallback.
int Number(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A file that cannot be opened reads as empty text, so callers notice it only when they parse.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The search goes on behind the inserted address, so an address that held the placeholder itself
// could not make the loop endless.
std::string Filled(std::string text, const std::string& address) {
    const std::string placeholder = FrameRoute::kAddressPlaceholder;
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + address.size()))
        text.replace(at, placeholder.size(), address);
    return text;
}

}  // namespace

// Only one filter applies: a name wins over isRecommend, which wins over appType. "total" counts
// every match, not just those on the page.
std::string CatalogueRoute::ListAnswer(const nlohmann::json& fixture, const std::string& isRecommend,
                                       const std::string& appType, const std::string& name,
                                       const std::string& pageSize, const std::string& pageNum) {
    nlohmann::json chosen = nlohmann::json::array();
    const nlohmann::json apps = fixture.value("apps", nlohmann::json::array());
    const std::string wanted = intake::ToLowerAscii(name);
    for (const nlohmann::json& app : apps) {
        if (!app.is_object()) continue;
        if (!name.empty()) {
            if (intake::ToLowerAscii(app.value("name", std::string())).find(wanted) == std::string::npos) continue;
        } else if (isRecommend == "true") {
            if (!app.value("isRecommend", false)) continue;
        } else if (!appType.empty()) {
            // The fallbacks differ on purpose: an unreadable appType becomes -2 and so does not
            // match an application without a type, which reads as -1.
            if (app.value("appType", -1) != Number(appType, -2)) continue;
        }
        chosen.push_back(app);
    }
    // A pageSize of 500 becomes 100 and one of 0 becomes 1; page numbers count from 1.
    const int size = std::clamp(Number(pageSize, 100), 1, 100);
    const int page = std::max(Number(pageNum, 1), 1);
    nlohmann::json data = nlohmann::json::array();
    // With five matches, size 2 and page 2, this starts at index 2 and takes 2 and 3. The cast
    // comes before the multiplication so that a large page number does not overflow an int; a page
    // past the end gives empty data.
    for (std::size_t i = static_cast<std::size_t>(page - 1) * size; i < chosen.size() && data.size() < static_cast<std::size_t>(size); ++i)
        data.push_back(chosen[i]);
    return nlohmann::json{{"code", 0}, {"success", true}, {"data", {{"total", chosen.size()}, {"data", data}}}}.dump();
}

bool CatalogueRoute::Add(ServicesServer& server, const std::string& fixtureFolder, const std::string& listPath,
                         const std::string& apps, std::string& error) {
    const fs::path folder(fixtureFolder);
    const fs::path appsFile = folder / apps;
    // The parsed value is dropped here: the check only makes a bad fixture fail at start.
    if (intake::TryParseJson(ReadText(appsFile)).is_discarded()) {
        error = "the catalogue fixture is not JSON: " + appsFile.string();
        return false;
    }
    ServicesServer* self = &server;
    server.AddRoute("GET", listPath, [self, appsFile](const ServiceRequest& request, ServiceResponse& response) {
        const nlohmann::json fixture = intake::TryParseJson(ReadText(appsFile));
        // A fixture that has become unreadable or is no object since the start counts as "error"
        // and gives the 500 answer.
        const std::string answer = fixture.is_object() ? intake::ValueOr(fixture, "answer", std::string("ok")) : std::string("error");
        if (answer == "error") {
            response.Status = 500;
            response.Body = R"({"code":500,"msg":"catalogue unavailable","data":null,"success":false})";
            return;
        }
        if (answer == "refuse") {
            // The status stays as it was, so the refusal shows only in the body.
            response.Body = R"({"code":1001,"msg":"refused","data":null,"success":false})";
            return;
        }
        response.Body = Filled(ListAnswer(fixture, request.GetParam("isRecommend"), request.GetParam("appType"),
                                          request.GetParam("name"), request.GetParam("pageSize"),
                                          request.GetParam("pageNum")),
                               self->GetBaseUrl());
    });
    std::error_code ec;
    // With the error code overload a missing folder gives an empty walk, so a catalogue without
    // pictures still counts as added.
    for (const fs::directory_entry& picture : fs::directory_iterator(folder / kPicturesFolder, ec)) {
        if (!picture.is_regular_file(ec) || picture.path().extension() != ".png") continue;
        RouteOptions options;
        options.ContentType = "image/png";
        options.Public = true;
        server.AddRoute("GET", std::string(kPicturesPath) + picture.path().filename().string(),
                        std::string(kPicturesFolder) + "/" + picture.path().filename().string(), options);
    }
    return true;
}

}  // namespace dirudu
