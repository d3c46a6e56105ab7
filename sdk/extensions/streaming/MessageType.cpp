#include "sdk/extensions/streaming/MessageType.h"

namespace dirudu {

std::string ToString(MessageType type) {
    switch (type) {
    case MessageType::None: return "None";
    case MessageType::Connected: return "Connected";
    case MessageType::Disconnect: return "Disconnect";
    case MessageType::HeartBeat: return "HeartBeat";
    case MessageType::EnterRoom: return "EnterRoom";
    case MessageType::ExitRoom: return "ExitRoom";
    case MessageType::UpdateCameraParam: return "UpdateCameraParam";
    case MessageType::MessageSynchronization: return "MessageSynchronization";
    }
    return std::to_string(static_cast<unsigned>(type));
}

}  // namespace dirudu
