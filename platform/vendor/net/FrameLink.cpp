/*
 * Runs one TCP connection that carries length-prefixed frames, on a network thread of its own.
 * Connect, Send and Close just post work to that thread, where it runs in the order posted, so
 * socket state needs no lock. Incoming frames go to the tap first; those it does not take, and a
 * notice when the connection breaks, are queued as events under the mutex until the caller
 * collects them with Take.
 */
#include "vendor/net/FrameLink.h"

#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <asio.hpp>

#include "vendor/net/LengthFrame.h"

namespace vendor {

struct FrameLink::Impl {
    Impl(std::size_t maxFrameBytes, Tap tap)
        : MaxFrameBytes(maxFrameBytes), Consume(std::move(tap)), Work(asio::make_work_guard(Io)) {
        // Started in the constructor body, when all members exist, including those declared after
        // Thread. The work guard keeps run() from returning while there is nothing to do.
        Thread = std::thread([this] { Io.run(); });
    }

    // Everything below the mutex runs on the network thread only.
    void OpenOnThread(const std::string& host, int port);
    void CloseOnThread();
    void Broken(unsigned generation);
    void ReadHeader(unsigned generation);
    void WriteNext(unsigned generation);
    void Push(Event event) {
        std::lock_guard lock(Mutex);
        Events.push_back(std::move(event));
    }

    const std::size_t MaxFrameBytes;
    const Tap Consume;
    asio::io_context Io;
    asio::executor_work_guard<asio::io_context::executor_type> Work;
    std::optional<asio::ip::tcp::socket> Socket;
    unsigned Generation = 0;  // bumped per connection, so handlers of an old one do nothing
    bool Connected = false;
    bool Draining = false;  // close once Outgoing is written
    std::deque<std::string> Outgoing;
    std::array<unsigned char, kFrameHeaderBytes> Header{};
    std::string Body;
    std::thread Thread;

    std::mutex Mutex;
    std::vector<Event> Events;  // under Mutex
};

void FrameLink::Impl::OpenOnThread(const std::string& host, int port) {
    CloseOnThread();
    // Closing has already raised the number once. A first connection gets 2 and a reconnect 4, so
    // a late handler holding 2 sees the mismatch and returns.
    const unsigned generation = ++Generation;
    Socket.emplace(Io);
    asio::error_code error;
    // Accepts numeric IP addresses; host names are not looked up and end as a broken connection.
    const auto address = asio::ip::make_address(host, error);
    if (error || port <= 0 || port > 65535) {
        Broken(generation);
        return;
    }
    Socket->async_connect({address, static_cast<unsigned short>(port)}, [this, generation](const asio::error_code& e) {
        if (generation != Generation) return;
        if (e) return Broken(generation);
        Connected = true;
        asio::error_code ignored;
        // Sends small frames at once instead of letting TCP gather them.
        Socket->set_option(asio::ip::tcp::no_delay(true), ignored);
        ReadHeader(generation);
        // Starts on frames that were queued while the connection was being made.
        WriteNext(generation);
    });
}

// Also discards unsent frames. It pushes no event, so a close asked for by the caller is not
// reported as a break.
void FrameLink::Impl::CloseOnThread() {
    ++Generation;
    Connected = false;
    Draining = false;
    Outgoing.clear();
    if (Socket) {
        asio::error_code ignored;
        Socket->close(ignored);
        Socket.reset();
    }
}

// The close raises Generation, so when a read and a write both fail, just the first reports the
// break.
void FrameLink::Impl::Broken(unsigned generation) {
    if (generation != Generation) return;
    CloseOnThread();
    Push({true, {}});
}

void FrameLink::Impl::ReadHeader(unsigned generation) {
    asio::async_read(*Socket, asio::buffer(Header), [this, generation](const asio::error_code& e, std::size_t) {
        if (generation != Generation) return;
        if (e) return Broken(generation);
        const std::uint32_t length = DecodeFrameLength(Header.data());
        // Checked before the resize, so the peer's length cannot cause an allocation above the
        // limit.
        if (length > MaxFrameBytes) return Broken(generation);
        Body.resize(length);
        asio::async_read(*Socket, asio::buffer(Body), [this, generation](const asio::error_code& e2, std::size_t) {
            if (generation != Generation) return;
            if (e2) return Broken(generation);
            // The tap runs on the network thread, and the next header is not read until it
            // returns; true means it took the frame. A zero length arrives as an empty frame.
            if (!Consume || !Consume(Body)) Push({false, std::move(Body)});
            Body.clear();
            ReadHeader(generation);
        });
    });
}

// At most one write is in flight. The frame stays at the front of Outgoing until its handler runs,
// because the socket reads from that string; adding at the back of a deque does not move it.
void FrameLink::Impl::WriteNext(unsigned generation) {
    if (Draining && Outgoing.empty()) return CloseOnThread();
    if (!Connected || Outgoing.empty()) return;
    asio::async_write(*Socket, asio::buffer(Outgoing.front()), [this, generation](const asio::error_code& e, std::size_t) {
        if (generation != Generation) return;
        if (e) return Broken(generation);
        Outgoing.pop_front();
        WriteNext(generation);
    });
}

FrameLink::FrameLink(std::size_t maxFrameBytes, Tap tap) : m_Impl(std::make_unique<Impl>(maxFrameBytes, std::move(tap))) {}

// The raw pointer in the posted work stays valid because the thread is joined before m_Impl is
// destroyed. Releasing the guard lets run() return once the cancelled handlers have finished.
FrameLink::~FrameLink() {
    asio::post(m_Impl->Io, [impl = m_Impl.get()] {
        impl->CloseOnThread();
        impl->Work.reset();
    });
    m_Impl->Thread.join();
}

void FrameLink::Connect(const std::string& host, int port) {
    asio::post(m_Impl->Io, [impl = m_Impl.get(), host, port] { impl->OpenOnThread(host, port); });
}

void FrameLink::Send(std::string payload) {
    asio::post(m_Impl->Io, [impl = m_Impl.get(), frame = EncodeFrame(payload)]() mutable {
        if (!impl->Socket || impl->Draining) return;
        // A queue that is not empty already has a write in flight or waits for the connection, and
        // either one leads to WriteNext.
        const bool idle = impl->Outgoing.empty();
        impl->Outgoing.push_back(std::move(frame));
        if (idle) impl->WriteNext(impl->Generation);
    });
}

void FrameLink::Close(bool flush) {
    asio::post(m_Impl->Io, [impl = m_Impl.get(), flush] {
        // Nothing waits, or nothing can be written yet: close at once.
        if (!flush || impl->Outgoing.empty() || !impl->Connected) return impl->CloseOnThread();
        // WriteNext closes the socket after the last queued frame; Send drops new frames from here
        // on.
        impl->Draining = true;
    });
}

// Empties the queue in one step, oldest event first. Reconnecting does not clear it, so events of
// an earlier connection may still be among them.
std::vector<FrameLink::Event> FrameLink::Take() {
    std::lock_guard lock(m_Impl->Mutex);
    return std::exchange(m_Impl->Events, {});
}

}  // namespace vendor
