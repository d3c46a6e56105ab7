#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/extensions/streaming/MessageType.h"

namespace dirudu {

// The process-wide TCP session with the streaming server: frames of a 16-bit little-endian total
// length, a 16-bit little-endian MessageType and the payload. Everything runs on the main thread:
// the connect, heartbeat and receive routines run on NetworkCoroutine and begin the socket's
// operations and poll their completion once a frame, so handlers run on the main thread too.
// Only the heartbeat routine writes, one queued frame per frame and a HeartBeat every
// HEARTBEAT_TIME seconds; a heartbeat still unanswered when the next one is due ends the session.
// Every error sets the state to None, which calls the Disconnect handler.
class NetworkSession {
public:
    // The payload of a frame (empty for a frame of length 4), or nullptr for the local
    // Connected and Disconnect events.
    using CallBack = std::function<void(const std::vector<std::uint8_t>* data)>;

    static constexpr float HEARTBEAT_TIME = 1.0f;
    // The most a frame's length field can describe, less the header.
    static constexpr std::size_t MaxPayloadBytes = 65535 - 4;

    // Starts connecting to address:port; no address: this machine's first IPv4 address. While
    // connected it only logs.
    static void Connect(std::optional<std::string> address, int port);
    // Writes what is queued (a room exit among it) and closes the connection, without the
    // Disconnect handler; stops the session's routines.
    static void Close();

    // One handler per type: a second registration keeps the first (and warns).
    static void Register(MessageType type, CallBack method);
    // Removes the type's handler, whoever registered it.
    static void UnRegister(MessageType type);
    // Queues a frame for the heartbeat routine; dropped while not connected or when the payload
    // does not fit a frame.
    static void Enqueue(MessageType type, const std::vector<std::uint8_t>* data);
    // The frame's bytes; empty when the payload is longer than MaxPayloadBytes.
    static std::vector<std::uint8_t> Pack(MessageType type, const std::vector<std::uint8_t>* data);

    static ClientState CurState();
    // Whether the last heartbeat was answered. Sending a heartbeat clears it, so a server that
    // stops answering is noticed at the next one.
    static bool Received;
};

}  // namespace dirudu
