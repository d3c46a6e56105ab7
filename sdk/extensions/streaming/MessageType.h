#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The type field of a streaming session frame. Connected and Disconnect never travel: they are the
// session's own events, raised through the handlers of those types.
enum class MessageType : std::uint16_t {
    None = 0,
    Connected = 1,
    Disconnect = 2,
    HeartBeat = 3,
    EnterRoom = 4,
    ExitRoom = 5,
    UpdateCameraParam = 6,
    MessageSynchronization = 7,
};

enum class ClientState { None = 0, Connected = 1 };

// The type's name ("HeartBeat"); a value outside the list reads as its number.
std::string ToString(MessageType type);

}  // namespace dirudu
