#pragma once

// Internal to the web request: the transfer state shared between a WebRequest on the main
// thread and the transfer worker, and the worker itself.

#include "engine/net/WebRequest.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::net_detail {

struct Outcome {
    WebRequest::Result Result = WebRequest::Result::InProgress;
    WebRequest::State State = WebRequest::State::Initial;
    long ResponseCode = 0;
    std::string Message;
    std::string Error;
    HeaderMap Headers;
};

struct Transfer {
    // Set up on the main thread before sending; read-only for the worker afterwards.
    std::string Url;
    std::string Method;
    std::string Body;
    bool HasBody = false;
    std::vector<std::pair<std::string, std::string>> Headers;
    double Timeout = 0.0;
    double ConnectTimeout = WebRequest::kDefaultConnectTimeout;
    int RedirectLimit = 32;
    std::shared_ptr<DownloadHandler> Handler;
    bool Sent = false;

    // Live progress, written by the worker.
    std::atomic<std::uint64_t> Received{0};
    std::atomic<std::int64_t> ExpectedLength{-1};
    std::atomic<bool> AbortRequested{false};
    // Set (and notified) once the pending outcome is complete, before it is handed back.
    std::atomic<bool> HandedBack{false};

    // Written by the worker before it hands the transfer back to the main thread.
    Outcome Pending;

    // Main thread only.
    Outcome Final;
    std::atomic<bool> Done{false};
    std::vector<std::function<void()>> OnDone;

    // Main thread: makes the pending outcome the visible one and runs the completion hooks.
    void Publish();
};

// Counts a transfer sent; HandBack counts it ended.
void CountSent();
std::size_t UnansweredTransfers();

// Hands work to the main thread (the frame loop runs it in a later frame).
void PostToMainThread(std::function<void()> work);

// Marks the transfer's pending outcome complete, wakes a caller waiting for it and posts its
// publication to the main thread.
void HandBack(const std::shared_ptr<Transfer>& transfer);

// Ends a transfer without running it (refused before it reached the network).
void FailBeforeSending(const std::shared_ptr<Transfer>& transfer, WebRequest::Result result,
                       std::string error);

// Runs every transfer on one thread with curl's multi interface.
class WebRequestWorker {
public:
    static WebRequestWorker& Instance();

    void Start(std::shared_ptr<Transfer> transfer);
    // Asks the worker to look at abort requests now.
    void Wake();

    ~WebRequestWorker();
    WebRequestWorker(const WebRequestWorker&) = delete;
    WebRequestWorker& operator=(const WebRequestWorker&) = delete;

private:
    struct Active;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user);
    static int OnProgress(void* user, std::int64_t, std::int64_t, std::int64_t, std::int64_t);

    WebRequestWorker();
    void Run();
    void Begin(std::shared_ptr<Transfer> transfer);
    void Finish(Active& active, int code);

    std::mutex m_Mutex;
    std::vector<std::shared_ptr<Transfer>> m_Incoming;
    bool m_Stopping = false;
    void* m_Multi = nullptr;
    std::vector<std::unique_ptr<Active>> m_Active;  // worker thread only
    std::thread m_Thread;
};

}  // namespace engine::net_detail
