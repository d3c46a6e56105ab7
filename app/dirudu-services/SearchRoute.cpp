/*
 * Serves two search pages from one phrase list: Add registers a handler for each path, which reads
 * the query from its own parameter, and Page renders what SuggestRoute::Complete answers for it.
 * The list is constant after Add, so requests can read it at the same time without a lock.
 */
#include "app/dirudu-services/SearchRoute.h"

#include <memory>

#include "app/dirudu-services/HtmlText.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/SuggestRoute.h"

namespace dirudu {

std::string SearchRoute::Page(const std::string& query, const std::vector<std::string>& results) {
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(query) +
                       " - Search</title></head>\n<body><h1>" + EscapeHtml(query) + "</h1>\n<ul>\n";
    for (const std::string& result : results) page += "<li>" + EscapeHtml(result) + "</li>\n";
    // An empty result still gets one item, so the page never has an empty list.
    if (results.empty()) page += "<li>No results</li>\n";
    return page + "</ul></body></html>\n";
}

void SearchRoute::Add(ServicesServer& server, std::vector<std::string> phrases) {
    RouteOptions options;
    options.Public = true;
    options.ContentType = "text/html; charset=UTF-8";
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(phrases));
    // The handlers stay in the server after Add returns, so they hold the phrases by shared
    // pointer and their own copy of the key.
    for (const auto& [path, key] : {std::pair<const char*, const char*>{kPath, "q"}, {kMainlandPath, "wd"}}) {
        server.AddRoute(
            "GET", path,
            [shared, key = std::string(key), contentType = options.ContentType](const ServiceRequest& request,
                                                                             ServiceResponse& response) {
                const std::string query = request.GetParam(key);
                response.ContentType = contentType;
                response.Body = Page(query, SuggestRoute::Complete(*shared, query));
            },
            options);
    }
}

}  // namespace dirudu
