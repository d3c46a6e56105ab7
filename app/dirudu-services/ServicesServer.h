#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/dirudu-services/ServerLimits.h"

namespace dirudu {

// A request as a route handler sees it.
struct ServiceRequest {
    std::string Method;
    std::string Path;
    std::multimap<std::string, std::string> Params;  // query and form parameters
    std::multimap<std::string, std::string> Headers;
    std::string Body;
    std::string UserId;  // on bearer and raw-token routes, the user whose token came ("" for SetBearerToken's)

    std::string GetParam(const std::string& name) const;
    std::string GetHeader(const std::string& name) const;
};

struct ServiceResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::multimap<std::string, std::string> Headers;
};

// How a fixture route answers beyond the plain file.
struct RouteOptions {
    std::string ContentType = "application/json";
    // The account service's form of access: "Authorization: Bearer " + the token the server was
    // given, in place of the "Application" header. Refusals answer the {code, msg, data, success}
    // envelope with status 401.
    bool Bearer = false;
    // The user-profile service's other form: "Authorization" is the account's token itself, with
    // no scheme. Refusals answer the same envelope with status 401.
    bool RawToken = false;
    // "query:NAME" or "json:NAME" (a top-level string or whole-number member of a JSON body, a
    // number by its digits): the fixture is then a JSON object and the answer is its member of that
    // name; a miss answers MissFixture (404 when none is given).
    std::string Select;
    std::string MissFixture;
    // A public service's route (the search suggestions): no "Application" header is asked for.
    bool Public = false;
    // The route answers every path that starts with its own (which then ends with "/"); an exact
    // route of the same path wins, and of two prefixes the longer.
    bool Prefix = false;
    // The largest body the route takes; 0: the server's limit (ServerLimits::MaxBodyBytes).
    std::size_t MaxBodyBytes = 0;
};

// The loopback stand-in for the maker's HTTP services: answers each routed method and path
// with a fixture file (under the fixture folder) or a handler. Every request must carry the
// header "Application: dirudu-space" (others are refused with 400), except on the account
// service's routes, which check the bearer token instead. Access, the route and the declared
// body size are checked before a body is read; the limits (ServerLimits) keep clients without
// credentials from exhausting the server: 431 for a head too large, 413 for a body over the
// limit, 408 for a request that does not arrive by its deadline, 400 for a path that is not
// UTF-8, two framings of one body or a control character in a header.
class ServicesServer {
public:
    using Handler = std::function<void(const ServiceRequest&, ServiceResponse&)>;

    static constexpr const char* kHeaderName = "Application";
    static constexpr const char* kHeaderValue = "dirudu-space";
    static constexpr const char* kRoutesFile = "routes.json";

    // The fixture folder shipped with the sources.
    static std::string DefaultFixtureFolder();

    explicit ServicesServer(std::string fixtureFolder = DefaultFixtureFolder(), const ServerLimits& limits = {});
    ~ServicesServer();
    ServicesServer(const ServicesServer&) = delete;
    ServicesServer& operator=(const ServicesServer&) = delete;

    // Answers method + path with the fixture file, a path relative to the fixture folder.
    void AddRoute(const std::string& method, const std::string& path, const std::string& fixture,
                  const std::string& contentType = "application/json");
    void AddRoute(const std::string& method, const std::string& path, const std::string& fixture,
                  const RouteOptions& options);
    void AddRoute(const std::string& method, const std::string& path, Handler handler);
    void AddRoute(const std::string& method, const std::string& path, Handler handler, const RouteOptions& options);
    // Adds the routes listed in the fixture folder's routes.json, and the search suggestions
    // (SuggestRoute, with the search pages of SearchRoute) and the home-frame configuration (FrameRoute) when the folder holds their
    // fixtures ({"routes":[{"method","path",
    // "fixture","contentType"?,"auth"?:"bearer"|"public","select"?,"missFixture"?,
    // "handler"?:"catalogue"}]}, a catalogue entry loading only when its fixture exists); false with the
    // reason in `error` when the file is unreadable. A fixture's answer holds the server's own
    // address where the fixture has FrameRoute::kAddressPlaceholder.
    bool LoadRoutes(std::string* error = nullptr);

    // The access token the account routes accept, in place of all others; none accepted until one is
    // given. Tokens are never logged.
    void SetBearerToken(std::string token);
    // Also accepts `token` as the account of `userId`: a fixture route then answers the file of the
    // same name in the folder `userId` beside its fixture when there is one (account/zv-10002/… for
    // account/…), the route's own fixture otherwise; handlers see the user in ServiceRequest::UserId.
    void AddBearerToken(std::string token, std::string userId);

    // Where the services keep what clients write (the digital pets), given before LoadRoutes; without
    // one it is kept in memory only.
    void SetStoreFolder(std::string folder);
    // Called with the reporting user's id once a share report is kept (given before LoadRoutes).
    void SetShareReportListener(std::function<void(const std::string& userId)> listener);

    // The home-frame configuration answers wait this long first (0, the default: none), to play
    // a slow service.
    void SetFrameConfigDelay(int milliseconds);
    int FrameConfigDelay() const;

    // Binds host:port (port 0 picks a free one) and serves on a thread of its own.
    // A server starts once; false when binding fails or it was started before.
    bool Start(int port = 0, const std::string& host = "127.0.0.1");
    void Stop();
    bool IsRunning() const;
    int GetPort() const;
    // "http://host:port", no trailing slash.
    std::string GetBaseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace dirudu
