#pragma once

// A cpp-httplib server on 127.0.0.1 (port 0) for the HTTP helper tests, counting the requests
// per path, and frames of the manual clock run until a condition holds.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/host/Host.h"

namespace dirudu::httptest {

class TestServer {
public:
    TestServer() {
        m_Server.set_keep_alive_max_count(1);
        m_Server.set_logger([this](const httplib::Request& request, const httplib::Response&) {
            std::lock_guard lock(m_Mutex);
            ++m_Hits[request.path];
            m_LastHeaders = request.headers;
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
    }
    ~TestServer() { Stop(); }

    httplib::Server& server() { return m_Server; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    void Start() {
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    void Stop() {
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

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    std::mutex m_Mutex;
    std::map<std::string, int> m_Hits;
    httplib::Headers m_LastHeaders;
};

inline bool RunFramesUntil(engine::Host& host, const std::function<bool()>& done,
                           std::chrono::seconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.RunFrames(1);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace dirudu::httptest
