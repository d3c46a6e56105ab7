/*
 * Answers HTTP requests from a table of routes, each backed by a fixture file or a handler. A
 * request first passes Refuse, which settles access, route and declared size before the body is
 * read, and then Answer, which finds the route again and runs its handler or AnswerFixture. A
 * bearer token leads through the token table to a user id, which handlers receive and fixtures use
 * to pick that user's own file. LoadRoutes hands the store folder and report listener to the
 * routes it adds, so both are set before it. A server can be started once.
 */
#include "app/dirudu-services/ServicesServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/dirudu-services/CatalogueRoute.h"
#include "app/dirudu-services/FrameRoute.h"
#include "app/dirudu-services/HardenedServer.h"
#include "app/dirudu-services/AdvertRoute.h"
#include "app/dirudu-services/MediaRoute.h"
#include "app/dirudu-services/ObjectStorageRoute.h"
#include "app/dirudu-services/PetRoute.h"
#include "app/dirudu-services/ShareReportRoute.h"
#include "app/dirudu-services/VodRoute.h"
#include "app/dirudu-services/SuggestRoute.h"
#include "app/dirudu-services/WebRoute.h"
#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "intake/Utf8.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <DiruduSourceDir.h>

namespace dirudu {

namespace fs = std::filesystem;

namespace {

// Methods are upper-cased both when a route is added and when it is looked up, so "get" and "GET"
// meet. The lambda takes an unsigned char because toupper is undefined for negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A fixture path must stay inside the fixture folder.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    const fs::path relative(path);
    if (relative.is_absolute()) return false;
    // Looks at the text alone, so "a/../b" is refused although it would stay inside. Links are
    // dealt with in ReadFixture, which resolves them.
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

// Messages may quote the request; bytes that are not UTF-8 are replaced rather than thrown on.
std::string ErrorBody(const std::string& message) {
    return nlohmann::json{{"success", false}, {"message", message}}.dump(-1, ' ', false,
                                                                        nlohmann::json::error_handler_t::replace);
}

// The account service's answer envelope for its own refusals.
std::string EnvelopeError(int code, const std::string& message) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", nullptr}, {"success", false}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The token of "Bearer <token>"; the scheme is matched without regard to case, as HTTP auth schemes
// are. Nothing when the header names another scheme or none.
std::optional<std::string> BearerTokenOf(const std::string& authorization) {
    const std::size_t space = authorization.find(' ');
    if (space == std::string::npos || !intake::EqualsIgnoreCaseAscii(authorization.substr(0, space), "Bearer")) return std::nullopt;
    const std::size_t start = authorization.find_first_not_of(' ', space);
    // "Bearer" followed only by spaces gives an empty token rather than nothing, so Refuse reports
    // it as invalid and not as missing.
    return start == std::string::npos ? std::string() : authorization.substr(start);
}

// Compares without stopping at the first difference, so timing tells nothing of the token.
bool SameSecret(const std::string& given, const std::string& expected) {
    // A difference in length is noted here and the loop still runs over the whole of `given`. The
    // modulo keeps the index inside `expected`: for 5 given characters against 3 expected it reads
    // 0, 1, 2, 0, 1. An empty `expected` divides by 1 instead of 0 and is never a match.
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i % (expected.empty() ? 1 : expected.size())]);
    return difference == 0 && !expected.empty();
}

// A name must follow the prefix, so "query:" alone is not valid.
bool IsValidSelect(const std::string& select) {
    for (const char* prefix : {"query:", "json:"}) {
        const std::string p(prefix);
        if (select.size() > p.size() && select.compare(0, p.size(), p) == 0) return true;
    }
    return false;
}

// The value a select names in the request; empty when it is not there.
std::string SelectedValue(const std::string& select, const httplib::Request& request) {
    if (select.rfind("query:", 0) == 0) {
        const std::string name = select.substr(6);
        return request.has_param(name.c_str()) ? request.get_param_value(name.c_str()) : std::string();
    }
    // What does not begin with "query:" is taken to begin with "json:", which is 5 characters
    // long. LoadRoutes checks the prefix of the routes it reads.
    const std::string name = select.substr(5);
    const nlohmann::json body = intake::TryParseJson(request.body);
    if (body.is_discarded() || !body.is_object()) return {};
    const auto it = body.find(name);
    if (it == body.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // A whole number selects by its decimal digits (a cursor such as "offset").
    if (it->is_number_integer()) return it->dump();
    // Fractions, booleans, null, arrays and objects select nothing, just like a missing name.
    return {};
}

// A fixture's answer names the server's own address where it holds the placeholder.
std::string WithAddress(std::string text, const std::string& address) {
    const std::string placeholder = FrameRoute::kAddressPlaceholder;
    // The search goes on behind the inserted address, so inserted text is not searched again and
    // the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + address.size()))
        text.replace(at, placeholder.size(), address);
    return text;
}

// AddRoute fills either Fixture or Handler. Answer tests Handler first and falls back to the
// fixture when it is empty.
struct Route {
    std::string Fixture;
    RouteOptions Options;
    ServicesServer::Handler Handler;
};

}  // namespace

// A missing parameter and an empty one look the same to the caller.
std::string ServiceRequest::GetParam(const std::string& name) const {
    const auto it = Params.find(name);
    return it == Params.end() ? std::string() : it->second;
}

std::string ServiceRequest::GetHeader(const std::string& name) const {
    for (const auto& [key, value] : Headers)
        if (intake::EqualsIgnoreCaseAscii(key, name)) return value;
    return {};
}

// RoutesMutex guards the routes, the tokens and the body ceiling, which may change while server
// threads answer requests. The methods copy what they need under the lock and release it before a
// file is read or a handler runs, so a handler may itself add routes or tokens.
struct ServicesServer::Impl {
    explicit Impl(const ServerLimits& limits) : Server(limits), BodyCeiling(limits.MaxBodyBytes) {}

    std::string FixtureFolder;
    std::string StoreFolder;
    std::function<void(const std::string&)> ShareReportListener;
    HardenedServer Server;
    std::size_t BodyCeiling;  // under RoutesMutex
    std::thread Thread;
    // Tells Start to stop waiting when listening ended without the server ever running.
    std::atomic<bool> ThreadEnded{false};
    // Set by the first Start, even one that fails, and not cleared again.
    bool Started = false;
    int Port = 0;
    std::string Host;

    mutable std::mutex RoutesMutex;
    std::map<std::pair<std::string, std::string>, Route> Routes;  // (METHOD, path)
    // Access token -> the account's user id ("" for the token of SetBearerToken); under RoutesMutex.
    std::map<std::string, std::string> BearerTokens;
    std::atomic<int> FrameDelay{0};

    bool Lookup(const httplib::Request& request, Route& route) const;
    // The user of a request's bearer token, or nothing when the token is missing or not given out.
    std::optional<std::string> BearerUser(const httplib::Request& request) const;
    // The same for a route whose "Authorization" is the token itself.
    std::optional<std::string> RawTokenUser(const httplib::Request& request) const;
    std::optional<std::string> UserOfToken(const std::string& given) const;
    std::optional<std::string> RouteUser(const Route& route, const httplib::Request& request) const;
    // Fills the response and answers true when the request is refused before its body is read: a path
    // that is not UTF-8, the wrong access, no route, a body over the limit.
    bool Refuse(const httplib::Request& request, httplib::Response& response) const;
    void Answer(const httplib::Request& request, httplib::Response& response) const;
    // A route limit of 0 stands for the server's general limit.
    std::size_t BodyLimit(const Route& route) const {
        return route.Options.MaxBodyBytes ? route.Options.MaxBodyBytes : Server.Limits().MaxBodyBytes;
    }
    // The library reads bodies up to the largest limit of any route; each route then keeps its own.
    void RaiseBodyCeiling(const RouteOptions& options) {
        // The ceiling only goes up, since a route with a small limit must not cut the bodies of
        // the others. The caller holds RoutesMutex.
        if (options.MaxBodyBytes > BodyCeiling) {
            BodyCeiling = options.MaxBodyBytes;
            Server.set_payload_max_length(BodyCeiling);
        }
    }
    void AnswerFixture(const Route& route, const httplib::Request& request, httplib::Response& response) const;
    std::string ReadFixture(const std::string& fixture, bool& found) const;
};

// `found` tells an empty file from one that is missing or refused; the text is empty in both
// cases.
std::string ServicesServer::Impl::ReadFixture(const std::string& fixture, bool& found) const {
    found = false;
    if (!IsSafeRelativePath(fixture)) return {};
    // A fixture is a regular file that is really inside the folder, links resolved.
    std::error_code ec;
    // canonical fails for a path that does not exist, so a missing folder or file ends as not
    // found.
    const fs::path folder = fs::canonical(FixtureFolder, ec);
    if (ec) return {};
    const fs::path file = fs::canonical(folder / fixture, ec);
    if (ec) return {};
    // The folder's parts must all lead the file's path, and the file's path must go on behind
    // them. Comparing parts rather than text keeps "/data/services2/x" out of "/data/services":
    // the third parts differ, so folderEnd is not the end.
    const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    if (folderEnd != folder.end() || fileAt == file.end()) return {};
    intake::FileText read = intake::ReadRegularFile(file);
    if (!read) return {};
    found = true;
    return std::move(read.text);
}

std::optional<std::string> ServicesServer::Impl::BearerUser(const httplib::Request& request) const {
    const auto given = BearerTokenOf(request.get_header_value("Authorization"));
    if (!given) return std::nullopt;
    return UserOfToken(*given);
}

std::optional<std::string> ServicesServer::Impl::RawTokenUser(const httplib::Request& request) const {
    if (!request.has_header("Authorization")) return std::nullopt;
    return UserOfToken(request.get_header_value("Authorization"));
}

// A result that holds an empty string is a known token without an account; only nullopt means the
// token is unknown. Callers must therefore test for a value, not for an empty id.
std::optional<std::string> ServicesServer::Impl::UserOfToken(const std::string& given) const {
    std::lock_guard lock(RoutesMutex);
    // Every token is compared, so timing tells nothing of which one came close.
    std::optional<std::string> user;
    for (const auto& [token, userId] : BearerTokens)
        if (SameSecret(given, token)) user = userId;
    return user;
}

// RawToken wins when both options are set. A route with neither has no user, whatever the
// request's header says.
std::optional<std::string> ServicesServer::Impl::RouteUser(const Route& route, const httplib::Request& request) const {
    if (route.Options.RawToken) return RawTokenUser(request);
    if (route.Options.Bearer) return BearerUser(request);
    return std::nullopt;
}

// An exact path wins over any prefix, and the longest prefix wins among those that match. With
// prefixes "/a/" and "/a/b/", the path "/a/b/c" goes to the second.
bool ServicesServer::Impl::Lookup(const httplib::Request& request, Route& route) const {
    std::lock_guard lock(RoutesMutex);
    const std::string method = Upper(request.method);
    if (const auto it = Routes.find({method, request.path}); it != Routes.end()) {
        // Copied out, because AddRoute may replace the entry as soon as the lock is released.
        route = it->second;
        return true;
    }
    const Route* best = nullptr;
    std::size_t bestLength = 0;
    // bestLength starts at 0 and must be exceeded, so a prefix route with an empty path matches
    // nothing here.
    for (const auto& [key, candidate] : Routes)
        if (candidate.Options.Prefix && key.first == method && request.path.starts_with(key.second) &&
            key.second.size() > bestLength) {
            best = &candidate;
            bestLength = key.second.size();
        }
    if (!best) return false;
    route = *best;
    return true;
}

// Access comes before existence: an unknown path is answered 404 only when the request has the
// right Application header, and 400 otherwise. Routes that take a token do not ask for that
// header, and their refusals use the account service's envelope.
bool ServicesServer::Impl::Refuse(const httplib::Request& request, httplib::Response& response) const {
    const auto refuse = [&](int status, const std::string& body) {
        response.status = status;
        response.set_content(body, "application/json");
        return true;
    };
    if (!intake::IsValidUtf8(request.path)) return refuse(400, ErrorBody("the request path is not UTF-8"));
    Route route;
    const bool routed = Lookup(request, route);
    const bool account = routed && (route.Options.Bearer || route.Options.RawToken);
    if (account) {
        if (!RouteUser(route, request)) {
            // For a bearer route, a header naming another scheme counts as missing; for a raw
            // token route, any text that is not empty counts as given.
            const bool given = route.Options.RawToken
                                   ? !request.get_header_value("Authorization").empty()
                                   : BearerTokenOf(request.get_header_value("Authorization")).has_value();
            return refuse(401, EnvelopeError(401, given ? "invalid access token" : "missing access token"));
        }
    } else if (!(routed && route.Options.Public) && request.get_header_value(kHeaderName) != kHeaderValue) {
        return refuse(400, ErrorBody("missing or wrong header Application"));
    }
    if (!routed) return refuse(404, ErrorBody("no such endpoint: " + request.path));
    // An absent Content-Length reads as 0 and passes. The limit itself is allowed: with 4194304
    // bytes, a body of that size goes on and one byte more is refused.
    if (request.get_header_value<std::uint64_t>("Content-Length") > BodyLimit(route)) {
        const std::string message = "the body is larger than " + std::to_string(BodyLimit(route)) + " bytes";
        return refuse(413, account ? EnvelopeError(413, message) : ErrorBody(message));
    }
    return false;
}

// Runs once Refuse has let the request through and the body has been read. Refuse keeps no result
// and the table may have changed since, so the route is looked up again and may now be missing.
void ServicesServer::Impl::Answer(const httplib::Request& request, httplib::Response& response) const {
    Route route;
    if (!Lookup(request, route)) {
        response.status = 404;
        response.set_content(ErrorBody("no such endpoint: " + request.path), "application/json");
        return;
    }

    if (request.body.size() > BodyLimit(route)) {
        // A body without a declared length is held to the route's limit once read.
        response.status = 413;
        response.set_content(ErrorBody("the body is larger than " + std::to_string(BodyLimit(route)) + " bytes"), "application/json");
        return;
    }
    if (route.Handler) {
        ServiceRequest serviceRequest;
        serviceRequest.Method = request.method;
        serviceRequest.Path = request.path;
        serviceRequest.Body = request.body;
        // Empty when the route asks for no token, and also for the token of SetBearerToken, which
        // has no account.
        serviceRequest.UserId = RouteUser(route, request).value_or("");
        for (const auto& [name, value] : request.params) serviceRequest.Params.emplace(name, value);
        for (const auto& [name, value] : request.headers) serviceRequest.Headers.emplace(name, value);
        // The handler fills a response of its own, copied to the real one only after it returns,
        // so a handler that throws sends nothing half done.
        ServiceResponse serviceResponse;
        try {
            // An exception that is not a std::exception passes this catch and reaches the server's
            // exception handler, which answers "internal error".
            route.Handler(serviceRequest, serviceResponse);
        } catch (const std::exception& failure) {
            response.status = 500;
            response.set_content(ErrorBody(failure.what()), "application/json");
            return;
        }
        response.status = serviceResponse.Status;
        for (const auto& [name, value] : serviceResponse.Headers) response.set_header(name, value);
        response.set_content(serviceResponse.Body, serviceResponse.ContentType);
        return;
    }

    AnswerFixture(route, request, response);
}

// Finds the body in steps: the user's own file if there is one, else the shared fixture; then,
// with a Select, one entry of that table, or the miss fixture when the entry is not there.
void ServicesServer::Impl::AnswerFixture(const Route& route, const httplib::Request& request,
                                         httplib::Response& response) const {
    const auto& options = route.Options;
    const auto failure = [&](int status, const std::string& message) {
        response.status = status;
        response.set_content(options.Bearer ? EnvelopeError(status, message) : ErrorBody(message), "application/json");
    };
    bool found = false;
    std::string body;
    // An account's own answer, when it has one, lies in a folder named after its user beside the fixture.
    if (const std::string user = options.Bearer ? BearerUser(request).value_or("") : std::string(); !user.empty()) {
        // For user 7 and the fixture "profile/me.json" this is "profile/7/me.json". ReadFixture
        // checks it like any other path, so an id containing a ".." part finds nothing and the
        // shared fixture is used.
        const fs::path own = fs::path(route.Fixture).parent_path() / user / fs::path(route.Fixture).filename();
        body = ReadFixture(own.string(), found);
    }
    if (!found) body = ReadFixture(route.Fixture, found);
    if (!found) return failure(500, "fixture not found: " + route.Fixture);

    if (!options.Select.empty()) {
        const nlohmann::json table = intake::TryParseJson(body);
        if (table.is_discarded() || !table.is_object()) return failure(500, "fixture is not a table: " + route.Fixture);
        const std::string key = SelectedValue(options.Select, request);
        // An empty key counts as a miss even if the table has an entry named "", so a request
        // without the value cannot select one.
        const auto it = key.empty() ? table.end() : table.find(key);
        if (it != table.end()) {
            // The entry is written as JSON again, so a string entry keeps its quotes.
            body = it->dump();
        } else {
            // A missing entry is an ordinary 404, while a missing or unreadable file is the
            // server's own 500.
            if (options.MissFixture.empty()) return failure(404, "no entry");
            body = ReadFixture(options.MissFixture, found);
            if (!found) return failure(500, "fixture not found: " + options.MissFixture);
        }
    }
    response.status = 200;
    // The port is known only after Start has bound it, so the address goes in with each answer
    // rather than when the routes are loaded.
    response.set_content(WithAddress(std::move(body), "http://" + Host + ":" + std::to_string(Port)), options.ContentType);
}

std::string ServicesServer::DefaultFixtureFolder() {
    return std::string(DIRUDU_SOURCE_DIR) + "/data/services";
}

ServicesServer::ServicesServer(std::string fixtureFolder, const ServerLimits& limits)
    : m_Impl(std::make_unique<Impl>(limits)) {
    m_Impl->FixtureFolder = std::move(fixtureFolder);
    // The handlers below hold a plain pointer to the Impl. They live in the Impl's own Server, so
    // they go when it goes.
    auto& server = m_Impl->Server;
    // Access, route and size are checked before the body is read (and before a client waiting on
    // "Expect: 100-continue" is told to send it).
    server.set_pre_routing_handler([impl = m_Impl.get()](const httplib::Request& request, httplib::Response& response) {
        return impl->Refuse(request, response) ? httplib::Server::HandlerResponse::Handled
                                               : httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_expect_100_continue_handler(
        [impl = m_Impl.get()](const httplib::Request& request, httplib::Response& response) {
            // 100 tells the client to send its body; a refusal answers with its own status
            // instead.
            return impl->Refuse(request, response) ? response.status : 100;
        });
    // Internal failures answer without their text, which the library would otherwise put in a header.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_content(ErrorBody("internal error"), "application/json");
    });
    // One catch-all handler per method: the route table decides, after the body has been read.
    auto answer = [impl = m_Impl.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Answer(request, response);
    };
    // The library reads these patterns as regular expressions, and this one matches any path.
    const char* everything = ".*";
    server.Get(everything, answer);
    server.Post(everything, answer);
    server.Put(everything, answer);
    server.Patch(everything, answer);
    server.Delete(everything, answer);
    server.Options(everything, answer);
}

ServicesServer::~ServicesServer() {
    // Joins the server thread before the Impl it uses is destroyed; does nothing when no thread
    // runs.
    Stop();
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, const std::string& fixture,
                              const std::string& contentType) {
    RouteOptions options;
    options.ContentType = contentType;
    AddRoute(method, path, fixture, options);
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, const std::string& fixture,
                              const RouteOptions& options) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    m_Impl->RaiseBodyCeiling(options);
    // The same method and path added again replaces the earlier route, whether that had a fixture
    // or a handler.
    m_Impl->Routes[{Upper(method), path}] = Route{fixture, options, nullptr};
}

// Removes the tokens of AddBearerToken as well, so it has to be called before those are added. An
// empty token leaves the table empty, and routes that need a token then answer 401.
void ServicesServer::SetBearerToken(std::string token) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    m_Impl->BearerTokens.clear();
    if (!token.empty()) m_Impl->BearerTokens[std::move(token)] = std::string();
}

// Adds to the tokens already there. A token given again moves to the new user, and an empty one is
// ignored.
void ServicesServer::AddBearerToken(std::string token, std::string userId) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    if (!token.empty()) m_Impl->BearerTokens[std::move(token)] = std::move(userId);
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, Handler handler) {
    AddRoute(method, path, std::move(handler), RouteOptions{});
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, Handler handler,
                              const RouteOptions& options) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    m_Impl->RaiseBodyCeiling(options);
    m_Impl->Routes[{Upper(method), path}] = Route{{}, options, std::move(handler)};
}

// Reads the routes file, then adds the groups of routes whose files lie in the fixture folder. The
// entries of the file are checked before the first is added, but a group that fails later returns
// false with the routes added before it still in place.
bool ServicesServer::LoadRoutes(std::string* error) {
    // The caller may pass null when it does not want the reason.
    const auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const fs::path file = fs::path(m_Impl->FixtureFolder) / kRoutesFile;
    const intake::FileText read = intake::ReadRegularFile(file);
    if (!read) return fail("cannot read " + file.string());
    const nlohmann::json document = intake::TryParseJson(read.text);
    if (document.is_discarded() || !document.is_object() || !document.contains("routes") ||
        !document["routes"].is_array())
        return fail(file.string() + " is not a routes document");

    // All or nothing: a bad entry adds none of the file's routes.
    struct Entry {
        std::string Method, Path, Fixture;
        RouteOptions Options;
    };
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, std::string>> catalogues;  // path, fixture
    for (const auto& entry : document["routes"]) {
        // value() gives null for a missing key, so a missing field and one of the wrong type are
        // refused by the same test.
        if (!entry.is_object() || !entry.value("method", nlohmann::json()).is_string() ||
            !entry.value("path", nlohmann::json()).is_string() ||
            !entry.value("fixture", nlohmann::json()).is_string())
            return fail(file.string() + ": a route needs the strings method, path and fixture");
        const std::string fixture = entry["fixture"];
        if (!IsSafeRelativePath(fixture)) return fail(file.string() + ": fixture outside the folder: " + fixture);
        const auto handler = entry.value("handler", nlohmann::json(""));
        if (handler != "" && handler != "catalogue")
            return fail(file.string() + ": handler must be \"catalogue\"");
        if (handler == "catalogue") {
            // The catalogue answers from its fixture by the request's parameters; without the
            // fixture the route is left out.
            if (fs::exists(fs::path(m_Impl->FixtureFolder) / fixture)) catalogues.push_back({entry["path"], fixture});
            // contentType, auth, select and missFixture are not read for a catalogue entry.
            continue;
        }
        RouteOptions options;
        // A missing key takes its default, while a key that is there with the wrong type fails the
        // load.
        const auto contentType = entry.value("contentType", nlohmann::json("application/json"));
        if (!contentType.is_string()) return fail(file.string() + ": contentType must be a string");
        options.ContentType = contentType;
        const auto auth = entry.value("auth", nlohmann::json("application"));
        // A value that is not a string differs from all three names, so auth needs no type test of
        // its own.
        if (auth != "application" && auth != "bearer" && auth != "public")
            return fail(file.string() + ": auth must be \"application\", \"bearer\" or \"public\"");
        options.Bearer = auth == "bearer";
        options.Public = auth == "public";
        const auto select = entry.value("select", nlohmann::json(""));
        // An empty select means the whole fixture is the answer. The type is tested first because
        // get<std::string>() throws for anything but a string.
        if (!select.is_string() || (!select.get<std::string>().empty() && !IsValidSelect(select)))
            return fail(file.string() + ": select must be \"query:NAME\" or \"json:NAME\"");
        options.Select = select;
        const auto miss = entry.value("missFixture", nlohmann::json(""));
        if (!miss.is_string() || (!miss.get<std::string>().empty() && !IsSafeRelativePath(miss)))
            return fail(file.string() + ": missFixture must be a path inside the folder");
        options.MissFixture = miss;
        entries.push_back({entry["method"], entry["path"], fixture, options});
    }
    for (const auto& entry : entries) AddRoute(entry.Method, entry.Path, entry.Fixture, entry.Options);
    // From here each group depends on a file or folder: if it is not there the group is left out,
    // but one that is there and refused fails the load.
    const fs::path phrases = fs::path(m_Impl->FixtureFolder) / SuggestRoute::kPhrasesFile;
    if (fs::exists(phrases)) {
        std::string reason;
        if (!SuggestRoute::Add(*this, phrases.string(), reason)) return fail(reason);
    }
    if (fs::is_directory(fs::path(m_Impl->FixtureFolder) / WebRoute::kFolder)) {
        std::string reason;
        if (!WebRoute::Add(*this, (fs::path(m_Impl->FixtureFolder) / WebRoute::kFolder).string(), reason))
            return fail(reason);
    }
    const fs::path channels = fs::path(m_Impl->FixtureFolder) / MediaRoute::kChannelsFile;
    if (fs::exists(channels)) {
        std::string reason;
        if (!MediaRoute::Add(*this, channels.string(), reason)) return fail(reason);
        // Reached only when the channels file was accepted; it gets the folder that holds that
        // file.
        MediaRoute::AddFiles(*this, channels.parent_path().string());
    }
    const fs::path films = fs::path(m_Impl->FixtureFolder) / VodRoute::kFilmsFile;
    if (fs::exists(films)) {
        std::string reason;
        if (!VodRoute::Add(*this, films.string(), reason)) return fail(reason);
        // The adverts have no file of their own to test for; they come with the films.
        AdvertRoute::Add(*this);
    }
    if (fs::exists(fs::path(m_Impl->FixtureFolder) / FrameRoute::kLayoutFile)) {
        std::string reason;
        if (!FrameRoute::Add(*this, m_Impl->FixtureFolder, reason)) return fail(reason);
    }
    for (const auto& [path, fixture] : catalogues) {
        std::string reason;
        if (!CatalogueRoute::Add(*this, m_Impl->FixtureFolder, path, fixture, reason)) return fail(reason);
    }
    // These three need no fixture and are added by every load that gets this far.
    PetRoute::Add(*this, m_Impl->StoreFolder);
    ObjectStorageRoute::Add(*this, m_Impl->StoreFolder);
    ShareReportRoute::Add(*this, m_Impl->StoreFolder, m_Impl->ShareReportListener);
    return true;
}

void ServicesServer::SetStoreFolder(std::string folder) { m_Impl->StoreFolder = std::move(folder); }

void ServicesServer::SetShareReportListener(std::function<void(const std::string& userId)> listener) {
    m_Impl->ShareReportListener = std::move(listener);
}

// Atomic, so the delay can change while requests are being answered. This class only keeps the
// number and does not wait itself.
void ServicesServer::SetFrameConfigDelay(int milliseconds) { m_Impl->FrameDelay = milliseconds; }

int ServicesServer::FrameConfigDelay() const { return m_Impl->FrameDelay.load(); }

// Answers true only once the accept loop is running, so a client may connect as soon as it
// returns.
bool ServicesServer::Start(int port, const std::string& host) {
    // The underlying server cannot listen again once stopped.
    if (m_Impl->Started) return false;
    // Set before binding, so a failed attempt uses up the one start too.
    m_Impl->Started = true;
    auto& server = m_Impl->Server;
    // bind_to_any_port answers the port it chose, bind_to_port only whether it succeeded. Both are
    // turned into a port number, or a value of 0 or less on failure.
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0 || !server.RaiseBacklog()) return false;
    // Port and Host are written before the thread starts, because the answers read them without a
    // lock.
    m_Impl->Port = bound;
    m_Impl->Host = host;
    m_Impl->ThreadEnded = false;
    m_Impl->Thread = std::thread([impl = m_Impl.get()] {
        impl->Server.listen_after_bind();
        impl->ThreadEnded = true;
    });
    // Stop() only reaches a server that has entered its accept loop.
    while (!server.is_running() && !m_Impl->ThreadEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server.is_running()) {
        // Listening ended at once. Joining leaves Thread not joinable, so a later Stop has nothing
        // to do and the destructor does not meet a running thread.
        m_Impl->Thread.join();
        return false;
    }
    return true;
}

// Stopping makes listen_after_bind return, which ends the thread that join waits for. A second
// call, or one without a successful start, returns at once because nothing is joinable.
void ServicesServer::Stop() {
    if (!m_Impl->Thread.joinable()) return;
    m_Impl->Server.InterruptConnections();
    m_Impl->Server.stop();
    m_Impl->Thread.join();
}

bool ServicesServer::IsRunning() const {
    return m_Impl->Thread.joinable() && m_Impl->Server.is_running();
}

// 0 until a port has been bound; the number stays after Stop.
int ServicesServer::GetPort() const { return m_Impl->Port; }

std::string ServicesServer::GetBaseUrl() const {
    return "http://" + m_Impl->Host + ":" + std::to_string(m_Impl->Port);
}

}  // namespace dirudu
