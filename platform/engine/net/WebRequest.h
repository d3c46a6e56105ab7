#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DownloadHandler;
class WebRequestAsyncOperation;

namespace net_detail {
struct Transfer;
}

// Orders header names without regard to case, as HTTP compares them.
struct HeaderNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
};
using HeaderMap = std::map<std::string, std::string, HeaderNameLess>;

// One HTTP (or file://) request. Configure it, then SendWebRequest(); the transfer runs on
// the shared transfer worker and its outcome becomes visible on the main thread in a later
// frame, all at once: until then IsDone() is false and the result reads InProgress.
// Destroying a request that is still running aborts it.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    // How the request ended, in the terms of the HTTP helpers.
    enum class State { Initial, Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    static constexpr double kDefaultConnectTimeout = 20.0;

    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(const std::string& url);
    static std::unique_ptr<WebRequest> Head(const std::string& url);
    static std::unique_ptr<WebRequest> Post(const std::string& url, std::string body,
                                            std::string contentType = "application/x-www-form-urlencoded");
    static std::unique_ptr<WebRequest> Put(const std::string& url, std::string body);

    // --- set up (before sending; ignored afterwards) ---
    const std::string& url() const;
    void SetUrl(std::string url);
    const std::string& method() const;
    // Replaces every earlier value of the header.
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Adds one more line of the header, keeping earlier ones.
    void AddRequestHeader(const std::string& name, const std::string& value);
    std::string GetRequestHeader(const std::string& name) const;
    void SetBody(std::string body);
    // Whole-request time-out in seconds; 0 or less: none (the default).
    double timeout() const;
    void SetTimeout(double seconds);
    // Time-out for establishing the connection; 0 or less restores the default.
    double connectTimeout() const;
    void SetConnectTimeout(double seconds);
    int redirectLimit() const;
    void SetRedirectLimit(int limit);
    // The request owns its handler. Without one the body is kept in a buffer handler.
    DownloadHandler* downloadHandler() const;
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);

    // --- running ---
    // Starts the transfer and gives the operation routines can co_await; it completes on the
    // main thread together with the request. A malformed URL ends the request with a
    // ConnectionError (seen in a later frame like any other outcome). Sending twice gives the
    // same operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Sends and blocks the calling thread until the transfer has ended (bound it with SetTimeout),
    // then makes the outcome visible at once. Main thread only; true on success.
    bool SendAndWait();
    // Stops a running request; it ends as Aborted. No effect once done.
    void Abort();

    // --- outcome (main thread; all of it changes at once when the request completes) ---
    bool isSent() const;
    bool isDone() const;
    Result result() const;
    State state() const;
    long responseCode() const;
    // The reason phrase of the status line, e.g. "Not Found".
    std::string responseMessage() const;
    std::string error() const;
    // Live while running: bytes received so far over the announced length (0 when unknown).
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;
    std::string GetResponseHeader(const std::string& name) const;
    HeaderMap GetResponseHeaders() const;

    // Requests sent whose transfer has not ended yet, of every thread; once it drops to 0 the
    // outcomes are all on their way to the main thread, visible in the next frame.
    static std::size_t UnansweredCount();

    static const char* ResultName(Result result);
    static const char* StateName(State state);

private:
    std::shared_ptr<net_detail::Transfer> m_Transfer;
    std::weak_ptr<WebRequestAsyncOperation> m_Operation;
};

}  // namespace engine
