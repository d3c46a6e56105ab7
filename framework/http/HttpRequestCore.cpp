#include "framework/http/HttpRequestCore.h"

#include "engine/app/Debug.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"

#include <algorithm>

namespace dirudu {

using engine::Debug;
using engine::WebRequest;

struct HttpRequestCore::InFlight {
    std::unique_ptr<WebRequest> Request;
    std::shared_ptr<engine::WebRequestAsyncOperation> Operation;
    Finished OnFinished;
    std::string LogPrefix;
    bool ConnectTimeoutIsError = true;
};

namespace {

// Logs the final state as the helpers report it; true for a finished request with a success status.
bool Judge(const WebRequest& request, const std::string& prefix, bool connectTimeoutIsError) {
    switch (request.state()) {
        case WebRequest::State::Finished: {
            const long code = request.responseCode();
            if ((code >= 200 && code <= 299) || code == 304) return true;
            const std::string body = request.downloadHandler() ? request.downloadHandler()->text() : std::string();
            Debug::LogWarning(prefix + "Request finished Successfully, but the server sent an error. Status Code: " +
                              std::to_string(code) + "-" + request.responseMessage() + " Message: " + body);
            return false;
        }
        case WebRequest::State::Error: {
            const std::string error = request.error();
            // The client keeps no stack trace of its failures.
            Debug::LogError(prefix + "Request Finished with Error! " + (error.empty() ? "No Exception" : error + "\n"));
            return false;
        }
        case WebRequest::State::Aborted:
            Debug::LogWarning(prefix + "Request Aborted!");
            return false;
        case WebRequest::State::ConnectionTimedOut:
            if (connectTimeoutIsError)
                Debug::LogError(prefix + "Connection Timed Out!");
            else
                Debug::LogWarning(prefix + "Connection Timed Out!");
            return false;
        case WebRequest::State::TimedOut:
            Debug::LogError(prefix + "Processing the request Timed Out!");
            return false;
        default:
            return false;
    }
}

}  // namespace

HttpRequestCore::HttpRequestCore() = default;
HttpRequestCore::~HttpRequestCore() = default;

void HttpRequestCore::Start(const std::string& url, Options options, Finished onFinished) {
    auto flight = std::make_shared<InFlight>();
    flight->Request = WebRequest::Get(url);
    flight->OnFinished = std::move(onFinished);
    flight->LogPrefix = std::move(options.logPrefix);
    flight->ConnectTimeoutIsError = options.connectTimeoutIsError;
    WebRequest& request = *flight->Request;
    if (options.serviceHeader) request.AddRequestHeader(DEFAULT_HEADER_KEY, DEFAULT_HEADER_VALUE);
    for (const auto& [name, value] : options.headers) request.AddRequestHeader(name, value);
    if (options.connectTimeout > 0.0) request.SetConnectTimeout(options.connectTimeout);
    if (options.handler) request.SetDownloadHandler(std::move(options.handler));

    m_Request = flight;
    flight->Operation = request.SendWebRequest();
    // The flight owns the operation, so the handler dies with the helper; the weak reference
    // keeps the flight from owning itself.
    flight->Operation->OnCompleted([this, weak = std::weak_ptr<InFlight>(flight)](engine::AsyncOperation&) {
        if (auto done = weak.lock()) Complete(done);
    });
}

void HttpRequestCore::Abort() {
    if (!m_Request) return;
    auto flight = std::move(m_Request);
    m_Request.reset();
    flight->Request->Abort();
    if (!flight->Request->isDone()) m_Aborting.push_back(std::move(flight));
}

void HttpRequestCore::Complete(const std::shared_ptr<InFlight>& flight) {
    // Keep the flight alive through the handler, which may start the next request or abort.
    const std::shared_ptr<InFlight> keep = flight;
    const bool current = m_Request == keep;
    if (current) m_Request.reset();
    m_Aborting.erase(std::remove(m_Aborting.begin(), m_Aborting.end(), keep), m_Aborting.end());
    const bool ok = Judge(*keep->Request, keep->LogPrefix, keep->ConnectTimeoutIsError);
    // An aborted request that ends while a newer one runs: the pending callbacks wait for that one.
    if (!current && m_Request) return;
    if (keep->OnFinished) keep->OnFinished(*keep->Request, ok);
}

}  // namespace dirudu
