#pragma once
// A client's TCP connection to a vendor service, carrying length-prefixed frames (LengthFrame.h).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vendor {

// Owns a network thread for its life. Connect, Send and Close may be called from any thread and
// return at once; what arrives is queued until Take, so the owner reads it on the thread it
// chooses (the main thread of the SDKs). A connection that breaks (refused, reset, a frame over
// the limit) queues one Closed event; a Close asked for queues none. Destruction closes and joins.
class FrameLink {
public:
    struct Event {
        bool Closed = false;
        std::string Payload;  // a received frame's payload when not Closed
    };

    // Runs on the network thread for each received payload; true keeps it out of the queue (media
    // that must not wait for the owner's thread).
    using Tap = std::function<bool(std::string& payload)>;

    explicit FrameLink(std::size_t maxFrameBytes, Tap tap = {});
    ~FrameLink();
    FrameLink(const FrameLink&) = delete;
    FrameLink& operator=(const FrameLink&) = delete;

    // Drops any connection and opens one to host:port; frames sent before it is open wait for it.
    void Connect(const std::string& host, int port);
    void Send(std::string payload);
    // Drops the connection; with `flush`, only once what was sent before has been written.
    void Close(bool flush = false);

    // What arrived since the last call, in order.
    std::vector<Event> Take();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace vendor
