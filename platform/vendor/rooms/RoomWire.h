#pragma once
// The room service's own framing between vendor::RoomClient and the room server: one ENet packet
// per operation, an operation byte first, integers big-endian, texts and byte blocks with a 16-bit
// length before them. A custom type inside an event travels as its type code, its 16-bit length
// and its bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vendor/rooms/RoomClient.h"

namespace vendor {

enum class RoomOp : std::uint8_t {
    Authenticate = 1,   // client: appId, region, userId, userSig
    AuthAccepted = 2,   // server
    AuthRefused = 3,    // server: message
    CreateRoom = 4,     // client: name, maxPlayers
    RoomCreated = 5,    // server: actor
    CreateFailed = 6,   // server: code, message
    JoinRoom = 7,       // client: name, maxPlayers
    RoomJoined = 8,     // server: actor
    JoinFailed = 9,     // server: code, message
    LeaveRoom = 10,     // client
    RoomLeft = 11,      // server
    RaiseEvent = 12,    // client: code, content
    Event = 13,         // server: code, sender actor, sender user id, content
    PlayerEntered = 14, // server: actor, user id
    PlayerLeft = 15,    // server: actor, user id
    Error = 16,         // server: message
};

class RoomWriter {
public:
    explicit RoomWriter(RoomOp op) { m_Bytes.push_back(static_cast<std::uint8_t>(op)); }
    RoomWriter& U8(std::uint8_t value);
    RoomWriter& I32(std::int32_t value);
    RoomWriter& Text(const std::string& value);  // cut at 65535 bytes
    RoomWriter& Block(const std::uint8_t* data, std::size_t length);
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

// Reads a packet; every read fails (and stays failed) once the bytes run out.
class RoomReader {
public:
    RoomReader(const std::uint8_t* data, std::size_t length) : m_Data(data), m_Length(length) {}
    std::optional<RoomOp> Op();
    std::optional<std::uint8_t> U8();
    std::optional<std::int32_t> I32();
    std::optional<std::string> Text();
    std::optional<std::vector<std::uint8_t>> Block();
    bool AtEnd() const { return m_Position == m_Length; }

private:
    bool Has(std::size_t count) const { return !m_Failed && m_Length - m_Position >= count; }
    const std::uint8_t* m_Data;
    std::size_t m_Length;
    std::size_t m_Position = 0;
    bool m_Failed = false;
};

}  // namespace vendor
