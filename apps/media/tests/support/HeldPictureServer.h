#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"

namespace dirudu::testing {

// Pictures served on 127.0.0.1 to make one come late: the quick path answers at once with an
// 8-pixel square, "/slow.png" with a 4-pixel one only once let go (or after ten seconds).
class HeldPictureServer {
public:
    // Made on the main thread: the server's threads may make no engine objects.
    explicit HeldPictureServer(const std::string& quickPath) : m_Large(Png(8)), m_Small(Png(4)) {
        m_Server.server().Get(quickPath, [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_Large, "image/png");
        });
        m_Server.server().Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Released; });
            response.set_content(m_Small, "image/png");
        });
        m_Server.Start();
    }
    ~HeldPictureServer() { Stop(); }

    std::string Url(const std::string& path) const { return m_Server.Url(path); }
    void Release() {
        {
            std::lock_guard lock(m_Mutex);
            m_Released = true;
        }
        m_Changed.notify_all();
    }
    // Lets the held picture go first: a held answer would keep the server from stopping.
    void Stop() {
        Release();
        m_Server.Stop();
    }

    static std::string Png(int side) {
        const auto bytes = engine::Object::New<engine::Texture2D>(side, side)->EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }

private:
    engine::nettest::TestServer m_Server;
    std::string m_Large, m_Small;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Released = false;
};

}  // namespace dirudu::testing
