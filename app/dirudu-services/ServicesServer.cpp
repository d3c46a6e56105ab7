#include "app/dirudu-services/ServicesServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace dirudu {

namespace fs = std::filesystem;

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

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
    return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; });
}

std::string ErrorBody(const std::string& message) {
    return nlohmann::json{{"success", false}, {"message", message}}.dump();
}

struct Route {
    std::string Fixture;
    std::string ContentType;
    ServicesServer::Handler Handler;
};

}  // namespace

std::string ServiceRequest::GetParam(const std::string& name) const {
    const auto it = Params.find(name);
    return it == Params.end() ? std::string() : it->second;
}

std::string ServiceRequest::GetHeader(const std::string& name) const {
    for (const auto& [key, value] : Headers)
        if (EqualsNoCase(key, name)) return value;
    return {};
}

struct ServicesServer::Impl {
    std::string FixtureFolder;
    httplib::Server Server;
    std::thread Thread;
    std::atomic<bool> ThreadEnded{false};
    bool Started = false;
    int Port = 0;
    std::string Host;

    mutable std::mutex RoutesMutex;
    std::map<std::pair<std::string, std::string>, Route> Routes;  // (METHOD, path)

    void Answer(const httplib::Request& request, httplib::Response& response) const;
    std::string ReadFixture(const std::string& fixture, bool& found) const;
};

std::string ServicesServer::Impl::ReadFixture(const std::string& fixture, bool& found) const {
    found = false;
    if (!IsSafeRelativePath(fixture)) return {};
    std::ifstream in(fs::path(FixtureFolder) / fixture, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    found = true;
    return text.str();
}

void ServicesServer::Impl::Answer(const httplib::Request& request, httplib::Response& response) const {
    if (request.get_header_value(kHeaderName) != kHeaderValue) {
        response.status = 400;
        response.set_content(ErrorBody("missing or wrong header Application"), "application/json");
        return;
    }

    Route route;
    {
        std::lock_guard lock(RoutesMutex);
        const auto it = Routes.find({Upper(request.method), request.path});
        if (it == Routes.end()) {
            response.status = 404;
            response.set_content(ErrorBody("no such endpoint: " + request.path), "application/json");
            return;
        }
        route = it->second;
    }

    if (route.Handler) {
        ServiceRequest serviceRequest;
        serviceRequest.Method = request.method;
        serviceRequest.Path = request.path;
        serviceRequest.Body = request.body;
        for (const auto& [name, value] : request.params) serviceRequest.Params.emplace(name, value);
        for (const auto& [name, value] : request.headers) serviceRequest.Headers.emplace(name, value);
        ServiceResponse serviceResponse;
        try {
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

    bool found = false;
    std::string body = ReadFixture(route.Fixture, found);
    if (!found) {
        response.status = 500;
        response.set_content(ErrorBody("fixture not found: " + route.Fixture), "application/json");
        return;
    }
    response.status = 200;
    response.set_content(body, route.ContentType);
}

std::string ServicesServer::DefaultFixtureFolder() {
    return std::string(DIRUDU_SOURCE_DIR) + "/data/services";
}

ServicesServer::ServicesServer(std::string fixtureFolder) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->FixtureFolder = std::move(fixtureFolder);
    // One catch-all handler per method: the route table decides, after the body has been read.
    auto answer = [impl = m_Impl.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Answer(request, response);
    };
    auto& server = m_Impl->Server;
    // One request per connection: on loopback a new connection costs nothing, and a kept-alive
    // one would hold Stop() until its idle time-out.
    server.set_keep_alive_max_count(1);
    const char* everything = ".*";
    server.Get(everything, answer);
    server.Post(everything, answer);
    server.Put(everything, answer);
    server.Patch(everything, answer);
    server.Delete(everything, answer);
    server.Options(everything, answer);
}

ServicesServer::~ServicesServer() {
    Stop();
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, const std::string& fixture,
                              const std::string& contentType) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    m_Impl->Routes[{Upper(method), path}] = Route{fixture, contentType, nullptr};
}

void ServicesServer::AddRoute(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_Impl->RoutesMutex);
    m_Impl->Routes[{Upper(method), path}] = Route{{}, {}, std::move(handler)};
}

bool ServicesServer::LoadRoutes(std::string* error) {
    const auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    const fs::path file = fs::path(m_Impl->FixtureFolder) / kRoutesFile;
    std::ifstream in(file);
    if (!in) return fail("cannot read " + file.string());
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("routes") ||
        !document["routes"].is_array())
        return fail(file.string() + " is not a routes document");

    // All or nothing: a bad entry adds none of the file's routes.
    struct Entry {
        std::string Method, Path, Fixture, ContentType;
    };
    std::vector<Entry> entries;
    for (const auto& entry : document["routes"]) {
        if (!entry.is_object() || !entry.value("method", nlohmann::json()).is_string() ||
            !entry.value("path", nlohmann::json()).is_string() ||
            !entry.value("fixture", nlohmann::json()).is_string())
            return fail(file.string() + ": a route needs the strings method, path and fixture");
        const std::string fixture = entry["fixture"];
        if (!IsSafeRelativePath(fixture)) return fail(file.string() + ": fixture outside the folder: " + fixture);
        const auto contentType = entry.value("contentType", nlohmann::json("application/json"));
        if (!contentType.is_string()) return fail(file.string() + ": contentType must be a string");
        entries.push_back({entry["method"], entry["path"], fixture, contentType});
    }
    for (const auto& entry : entries) AddRoute(entry.Method, entry.Path, entry.Fixture, entry.ContentType);
    return true;
}

bool ServicesServer::Start(int port, const std::string& host) {
    // The underlying server cannot listen again once stopped.
    if (m_Impl->Started) return false;
    m_Impl->Started = true;
    auto& server = m_Impl->Server;
    const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) return false;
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
        m_Impl->Thread.join();
        return false;
    }
    return true;
}

void ServicesServer::Stop() {
    if (!m_Impl->Thread.joinable()) return;
    m_Impl->Server.stop();
    m_Impl->Thread.join();
}

bool ServicesServer::IsRunning() const {
    return m_Impl->Thread.joinable() && m_Impl->Server.is_running();
}

int ServicesServer::GetPort() const { return m_Impl->Port; }

std::string ServicesServer::GetBaseUrl() const {
    return "http://" + m_Impl->Host + ":" + std::to_string(m_Impl->Port);
}

}  // namespace dirudu
