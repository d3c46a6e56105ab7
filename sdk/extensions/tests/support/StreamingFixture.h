#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/tests/support/LoopbackPort.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetworkSession.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu::testing {

using Bytes = std::vector<std::uint8_t>;

// A host for the streaming parts with the SDK's updater and dispatcher, its log (Info lines
// included) recorded. Frames are 1/60 s of the manual clock and a few real milliseconds each, so
// the far end on its own thread keeps pace with the glasses' seconds.
class StreamingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DIRoraveUpdater::Initialize();
        MainThreadDispather::Initialize();
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        NetworkSession::Close();
        StreamingSettings::Reset();
        ZVDebugger::SetLogLevel(LogLevel::Warning);
    }

    // A frame, then every hand-written far end settled (see RawPeer::Settle), then a few real
    // milliseconds for the far ends on threads of their own.
    void Frame();
    // Frames until `done`, for at most `seconds` of the host's clock.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        const float until = engine::Time::time() + seconds;
        while (!done()) {
            if (engine::Time::time() > until) return false;
            Frame();
        }
        return true;
    }
    void RunSeconds(float seconds) {
        const float until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) Frame();
    }
    int Warnings(const std::string& text) const { return Log.Count(engine::LogType::Warning, text); }
    int ZVLines(engine::LogType type, const char* level, const std::string& text) const {
        return Log.Count(type, std::string("[") + level + "]" + text);
    }

    engine::Host Host;
    LogCapture Log;
};

// The far end of a session written by hand: accepts one connection on 127.0.0.1 and writes the
// bytes the test gives it, recording what comes; asked to, it answers each heartbeat (between the
// test's writes, so only where those are whole frames). Its own thread; every method any thread.
class RawPeer {
public:
    RawPeer() : m_Work(asio::make_work_guard(m_Io)), m_Acceptor(m_Io, {asio::ip::make_address("127.0.0.1"), 0}), m_Socket(m_Io) {
        m_Acceptor.async_accept(m_Socket, [this](const asio::error_code& error) {
            if (error) return;
            {
                std::lock_guard lock(m_Lock);
                m_Connected = true;
            }
            Read();
        });
        m_Thread = std::thread([this] { m_Io.run(); });
        Peers().push_back(this);
    }
    ~RawPeer() {
        Peers().erase(std::find(Peers().begin(), Peers().end(), this));
        asio::post(m_Io, [this] {
            asio::error_code ignored;
            m_Socket.close(ignored);
            m_Acceptor.close(ignored);
            m_Work.reset();
        });
        m_Thread.join();
    }
    int Port() const { return m_Acceptor.local_endpoint().port(); }
    void AnswerHeartbeats() { m_AnswerHeartbeats = true; }

    // Waits until the peer has read all that reached it and written its answers, so that the
    // glasses' next frame finds them however busy the machine: two marks in a row on the peer's
    // thread find nothing unread (the first may run before a read already under way).
    void Settle() {
        for (int quiet = 0; quiet < 2;) {
            std::promise<bool> idle;
            std::future<bool> answer = idle.get_future();
            asio::post(m_Io, [this, &idle] {
                asio::error_code error;
                const std::size_t unread = m_Socket.is_open() ? m_Socket.available(error) : 0;
                idle.set_value(error || unread == 0);
            });
            quiet = answer.get() ? quiet + 1 : 0;
        }
    }
    // The peers alive, settled after each frame (main thread only).
    static std::vector<RawPeer*>& Peers() {
        static std::vector<RawPeer*> peers;
        return peers;
    }

    void Write(Bytes bytes) {
        asio::post(m_Io, [this, bytes = std::make_shared<Bytes>(std::move(bytes))] {
            asio::error_code ignored;
            asio::write(m_Socket, asio::buffer(*bytes), ignored);
        });
    }
    void Close() {
        asio::post(m_Io, [this] {
            asio::error_code ignored;
            m_Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            m_Socket.close(ignored);
        });
    }

    bool Connected() const {
        std::lock_guard lock(m_Lock);
        return m_Connected;
    }
    bool Ended() const {
        std::lock_guard lock(m_Lock);
        return m_Ended;
    }
    Bytes Received() const {
        std::lock_guard lock(m_Lock);
        return m_Received;
    }
    // The frames received so far, split by their length fields.
    std::vector<Bytes> Frames() const {
        const Bytes bytes = Received();
        std::vector<Bytes> frames;
        for (std::size_t at = 0; at + 4 <= bytes.size();) {
            const std::size_t length = bytes[at] | (bytes[at + 1] << 8);
            if (length < 4 || at + length > bytes.size()) break;
            frames.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
            at += length;
        }
        return frames;
    }

private:
    void Read() {
        m_Socket.async_read_some(asio::buffer(m_Buffer), [this](const asio::error_code& error, std::size_t n) {
            std::lock_guard lock(m_Lock);
            if (error) {
                m_Ended = true;
                return;
            }
            m_Received.insert(m_Received.end(), m_Buffer.begin(), m_Buffer.begin() + static_cast<std::ptrdiff_t>(n));
            // Every whole frame not looked at yet; a heartbeat is answered.
            while (m_Parsed + 4 <= m_Received.size()) {
                const std::size_t length = m_Received[m_Parsed] | (m_Received[m_Parsed + 1] << 8);
                if (length < 4 || m_Parsed + length > m_Received.size()) break;
                if (m_AnswerHeartbeats && m_Received[m_Parsed + 2] == 3 && m_Received[m_Parsed + 3] == 0) {
                    asio::error_code ignored;
                    const std::array<std::uint8_t, 4> heartBeat{0x04, 0x00, 0x03, 0x00};
                    asio::write(m_Socket, asio::buffer(heartBeat), ignored);
                }
                m_Parsed += length;
            }
            asio::post(m_Io, [this] { Read(); });
        });
    }

    asio::io_context m_Io;
    asio::executor_work_guard<asio::io_context::executor_type> m_Work;
    asio::ip::tcp::acceptor m_Acceptor;
    asio::ip::tcp::socket m_Socket;
    std::array<std::uint8_t, 4096> m_Buffer{};
    std::thread m_Thread;
    mutable std::mutex m_Lock;
    Bytes m_Received;
    std::size_t m_Parsed = 0;
    std::atomic<bool> m_AnswerHeartbeats{false};
    bool m_Connected = false;
    bool m_Ended = false;
};

inline void StreamingFixture::Frame() {
    Host.RunFrames(1);
    for (RawPeer* peer : RawPeer::Peers()) peer->Settle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace dirudu::testing
