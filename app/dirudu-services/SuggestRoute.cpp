#include "app/dirudu-services/SuggestRoute.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "app/dirudu-services/SearchRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

std::vector<std::string> SuggestRoute::Complete(const std::vector<std::string>& phrases, const std::string& query) {
    std::vector<std::string> found;
    for (const std::string& phrase : phrases) {
        if (static_cast<int>(found.size()) == kMaxSuggestions) break;
        if (intake::StartsWithIgnoreCaseAscii(phrase, query)) found.push_back(phrase);
    }
    return found;
}

bool SuggestRoute::Add(ServicesServer& server, const std::string& phrasesFile, std::string& error) {
    const intake::FileText read = intake::ReadRegularFile(phrasesFile);
    if (!read) {
        error = "cannot read " + phrasesFile;
        return false;
    }
    const nlohmann::json document = intake::TryParseJson(read.text);
    if (!document.is_array() || !std::all_of(document.begin(), document.end(), [](const nlohmann::json& p) { return p.is_string(); })) {
        error = phrasesFile + " is not an array of strings";
        return false;
    }
    std::vector<std::string> phrases = document.get<std::vector<std::string>>();
    // The search pages answer over the same phrases.
    SearchRoute::Add(server, phrases);
    RouteOptions options;
    options.Public = true;
    options.ContentType = "application/json; charset=UTF-8";
    server.AddRoute(
        "GET", kPath,
        [phrases = std::move(phrases), contentType = options.ContentType](const ServiceRequest& request,
                                                                         ServiceResponse& response) {
            const std::string query = request.GetParam("q");
            nlohmann::json answer = nlohmann::json::array();
            answer.push_back(query);
            answer.push_back(Complete(phrases, query));
            answer.push_back(nlohmann::json::array());
            answer.push_back(nlohmann::json::object());
            response.ContentType = contentType;
            // The query is echoed: bytes that are not UTF-8 are replaced rather than thrown on.
            response.Body = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        },
        options);
    return true;
}

}  // namespace dirudu
