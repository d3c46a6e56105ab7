/*
 * Parses the fixture file once, when the routes are registered, and answers later requests from
 * that parsed tree, which the handlers share through a shared_ptr and only read. The data routes
 * go through one wrapper: it checks the key, lets the route's own handler fill the body, then
 * turns the fixture's placeholder addresses into real ones. The embed page is registered apart,
 * without key check or rewriting. An edit to the fixture file shows only after the routes are
 * added anew.
 */
#include "app/dirudu-services/YoutubeRoute.h"

#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/HtmlText.h"
#include "app/dirudu-services/ServicesServer.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

namespace dirudu {

namespace {

// The status set here also makes the wrapper in Add send this body as it stands, since it rewrites
// addresses only in answers of status 200.
void Refuse(ServiceResponse& response, const std::string& reason, const std::string& message) {
    response.Status = 400;
    response.Body = nlohmann::json{{"error",
                                    {{"code", 400},
                                     {"message", message},
                                     {"errors", {{{"message", message}, {"domain", "usageLimits"}, {"reason", reason}}}}}}}
                        .dump();
}

// The page of the paged list the token names: the first for none; nullptr for an unknown token.
const nlohmann::json* Page(const nlohmann::json& pages, const std::string& token) {
    if (!pages.is_array() || pages.empty()) return nullptr;
    // The empty token is settled before the loop, where it would match a page without
    // "nextPageToken", which reads as an empty string too.
    if (token.empty()) return &pages.front();
    // A token stands on the page before the one it asks for: with "A" on page 0 and "B" on page 1,
    // "B" gives page 2. The last page has no successor, so its token is not looked at. The result
    // points into pages, which the caller must keep alive.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i)
        if (pages[i].value("nextPageToken", std::string()) == token) return &pages[i + 1];
    return nullptr;
}

// The list answer of the ids found in the fixture's map, in the order asked.
nlohmann::json ById(const nlohmann::json& byId, const std::string& kind, const std::string& ids) {
    nlohmann::json items = nlohmann::json::array();
    std::stringstream list(ids);
    // Unknown ids are skipped and repeated ones answered again: for "x,a,a" with only "a" in the
    // map, there are two items and both counts are 2.
    for (std::string id; std::getline(list, id, ',');)
        if (byId.contains(id)) items.push_back(byId[id]);
    const int count = static_cast<int>(items.size());
    return {{"kind", kind},
            {"etag", "loopback-" + kind},
            {"pageInfo", {{"totalResults", count}, {"resultsPerPage", count}}},
            {"items", items}};
}

// The fixture's own addresses made whole: a string starting with "/media/" gets the base address,
// and "//{services}" in an embed snippet the services' protocol-relative host.
void Localise(nlohmann::json& value, const std::string& baseUrl) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (text.starts_with("/media/")) {
            value = baseUrl + text;
            return;
        }
        const std::string token = "{services}";
        const std::string host = baseUrl.substr(baseUrl.find("//") == std::string::npos ? 0 : baseUrl.find("//") + 2);
        bool changed = false;
        // The search resumes behind the inserted host, so the loop ends even if the host held the
        // token itself.
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + host.size())) {
            text.replace(at, token.size(), host);
            changed = true;
        }
        if (changed) value = text;
        return;
    }
    // Walking an object visits its values, so keys keep their text; numbers, booleans and nulls
    // fall through unchanged.
    if (value.is_structured())
        for (nlohmann::json& child : value) Localise(child, baseUrl);
}

}  // namespace

std::string YoutubeRoute::EmbedPage(const std::string& title) {
    // The title is fixture text, so it is escaped before it enters the markup. The clip's address
    // names no host: the browser resolves it against the server that sent the page, and Localise
    // is not needed. Browsers commonly let a video start by itself only when it is muted.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(title) +
           "</title></head><body style=\"margin:0;background:#000\"><video src=\"" + std::string(kClipAddress) +
           "\" autoplay muted loop playsinline style=\"width:100%;height:100%\"></video></body></html>";
}

bool YoutubeRoute::Add(ServicesServer& server, const std::string& dataFile, const Keys& keys, std::string& error) {
    const intake::FileText read = intake::ReadRegularFile(dataFile);
    if (!read) {
        error = dataFile + ": cannot be read";
        return false;
    }
    std::string why;
    auto data = std::make_shared<nlohmann::json>(intake::TryParseJson(read.text, &why));
    if (data->is_discarded()) {
        error = dataFile + ": " + why;
        return false;
    }
    RouteOptions options;
    // The published service asks for its key, not for the maker's header.
    options.Public = true;
    // The page of a known video; the player page asks for no key.
    RouteOptions embedOptions = options;
    embedOptions.Prefix = true;
    server.AddRoute(
        "GET", kEmbedPath,
        [data](const ServiceRequest& request, ServiceResponse& response) {
            // Whatever follows the prefix is the id, further slashes included: "/embed/abc" asks
            // for "abc".
            const std::string id = request.Path.substr(std::string(kEmbedPath).size());
            // value() returns a copy, and the reference to the video below points into it, so the
            // copy has to stay a named local.
            const nlohmann::json videos = data->value("videos", nlohmann::json::object());
            if (id.empty() || !videos.contains(id)) {
                response.Status = 404;
                response.ContentType = "text/html; charset=utf-8";
                response.Body = "<!DOCTYPE html><html><head><title>Video unavailable</title></head><body></body></html>";
                return;
            }
            const nlohmann::json& video = videos[id];
            response.ContentType = "text/html; charset=utf-8";
            response.Body = EmbedPage(video.contains("snippet") ? video["snippet"].value("title", std::string()) : std::string());
        },
        embedOptions);
    // This lambda is called only while Add runs, so it may hold the options by reference. The
    // handler it registers runs later: it owns copies of the keys and of the answer function, but
    // refers to the server, which must outlive it.
    const auto route = [&server, &options, data, keys](const std::string& name, bool channelKey,
                                                        std::function<void(const ServiceRequest&, ServiceResponse&)> answer) {
        server.AddRoute(
            "GET", std::string(kPath) + name,
            [&server, data, keys, channelKey, answer = std::move(answer)](const ServiceRequest& request, ServiceResponse& response) {
                const std::string& accepted = channelKey ? keys.ChannelKey : keys.Key;
                // The test for an empty accepted key comes first; without it, a request with an
                // empty "key" would match a key that was not configured.
                if (accepted.empty() || request.GetParam("key") != accepted) {
                    Refuse(response, "keyInvalid", "API key not valid. Please pass a valid API key.");
                    return;
                }
                answer(request, response);
                if (response.Status == 200 && !response.Body.empty()) {
                    nlohmann::json answered = intake::TryParseJson(response.Body);
                    if (!answered.is_discarded()) {
                        // The base address is asked for at each request, because the program adds
                        // these routes before it starts the server. A body that does not parse is
                        // sent unchanged.
                        Localise(answered, server.GetBaseUrl());
                        response.Body = answered.dump();
                    }
                }
            },
            options);
    };
    route("videoCategories", false, [data](const ServiceRequest&, ServiceResponse& response) {
        response.Body = data->value("videoCategories", nlohmann::json::object()).dump();
    });
    route("search", false, [data](const ServiceRequest& request, ServiceResponse& response) {
        const nlohmann::json pages = data->value("search", nlohmann::json::array());
        // The page points into the local pages. If the fixture has no "search" list, even a
        // request without a token is refused.
        const nlohmann::json* page = Page(pages, request.GetParam("pageToken"));
        if (!page) return Refuse(response, "invalidPageToken", "The request specifies an invalid page token.");
        nlohmann::json answer = *page;
        answer["regionCode"] = request.GetParam("regionCode");
        response.Body = answer.dump();
    });
    route("commentThreads", false, [data](const ServiceRequest& request, ServiceResponse& response) {
        const nlohmann::json comments = data->value("commentThreads", nlohmann::json::object());
        const std::string video = request.GetParam("videoId");
        // A video without comments is a normal, empty answer, not an error; only a bad page token
        // is refused. The check also guards the lookup below, as a const object must not be
        // indexed with a missing key.
        if (!comments.contains(video)) {
            response.Body = nlohmann::json{{"kind", "youtube#commentThreadListResponse"},
                                           {"pageInfo", {{"totalResults", 0}, {"resultsPerPage", 0}}},
                                           {"items", nlohmann::json::array()}}
                                .dump();
            return;
        }
        const nlohmann::json* page = Page(comments[video], request.GetParam("pageToken"));
        if (!page) return Refuse(response, "invalidPageToken", "The request specifies an invalid page token.");
        response.Body = page->dump();
    });
    // The one route checked against the channel key instead of the general key.
    route("channels", true, [data](const ServiceRequest& request, ServiceResponse& response) {
        response.Body =
            ById(data->value("channels", nlohmann::json::object()), "youtube#channelListResponse", request.GetParam("id")).dump();
    });
    route("videos", false, [data](const ServiceRequest& request, ServiceResponse& response) {
        response.Body =
            ById(data->value("videos", nlohmann::json::object()), "youtube#videoListResponse", request.GetParam("id")).dump();
    });
    return true;
}

}  // namespace dirudu
