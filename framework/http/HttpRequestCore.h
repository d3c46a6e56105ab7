#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"

namespace dirudu {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The one GET in flight of an HTTP helper: sends it, and at completion logs the outcome by its
// final state and tells the helper whether it succeeded (2xx or 304).
class HttpRequestCore {
public:
    static constexpr const char* DEFAULT_HEADER_KEY = "Application";
    static constexpr const char* DEFAULT_HEADER_VALUE = "dirudu-space";

    struct Options {
        bool serviceHeader = true;
        HttpHeaders headers;
        double connectTimeout = 0.0;  // 0 or less: the client's default
        std::string logPrefix;
        bool connectTimeoutIsError = true;  // else logged as a warning
        std::unique_ptr<engine::DownloadHandler> handler;
    };
    // Runs on the main thread when the request ends: the request and whether it succeeded.
    using Finished = std::function<void(engine::WebRequest& request, bool ok)>;

    HttpRequestCore();
    ~HttpRequestCore();
    HttpRequestCore(const HttpRequestCore&) = delete;
    HttpRequestCore& operator=(const HttpRequestCore&) = delete;

    bool busy() const { return static_cast<bool>(m_Request); }
    void Start(const std::string& url, Options options, Finished onFinished);
    // Aborts the request in flight and forgets it; its completion still runs, as an aborted request.
    void Abort();

private:
    struct InFlight;
    void Complete(const std::shared_ptr<InFlight>& flight);

    std::shared_ptr<InFlight> m_Request;
    std::vector<std::shared_ptr<InFlight>> m_Aborting;
};

}  // namespace dirudu
