#pragma once

// A cpp-httplib server on 127.0.0.1 (port 0) for the tests that make web requests, counting the
// requests per path, and frames of the manual clock run until a condition holds (the transfer
// worker is a real thread).

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine::nettest {

class TestServer {
public:
    TestServer() {
        // One request per connection: a kept-alive connection would hold stop() for seconds.
        m_Server.set_keep_alive_max_count(1);
        // Counted before the answer is written: the library's logger runs after it, when the client
        // may already have read the answer and asked how often the path was hit.
        m_Server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(m_Mutex);
            ++m_Hits[request.path];
            m_LastHeaders = request.headers;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
    }
    ~TestServer() { Stop(); }

    httplib::Server& server() { return m_Server; }
    int port() const { return m_Port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    void Start() {
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // stop() only reaches a server inside its accept loop.
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        ReleaseStalls();
        if (!m_Thread.joinable()) return;
        m_Server.stop();
        m_Thread.join();
    }

    int Hits(const std::string& path) {
        std::lock_guard lock(m_Mutex);
        return m_Hits[path];
    }
    httplib::Headers LastHeaders() {
        std::lock_guard lock(m_Mutex);
        return m_LastHeaders;
    }

    // A handler that holds its answer until ReleaseStalls() (or until the server stops).
    void AddStall(const std::string& path) {
        m_Server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_Mutex);
            ++m_StalledCount;
            m_Changed.notify_all();
            m_Changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_Released; });
            response.set_content("late", "text/plain");
        });
    }
    // Waits until a stalled handler has been reached (the request is on the wire).
    bool WaitForStall(int count = 1) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_StalledCount >= count; });
    }
    void ReleaseStalls() {
        std::lock_guard lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_StalledCount = 0;
    bool m_Released = false;
    std::map<std::string, int> m_Hits;
    httplib::Headers m_LastHeaders;
};

using testing::RunFramesUntil;

}  // namespace engine::nettest
