#pragma once

#include <cstdint>

namespace dirudu {

// How far a controller's connection has come; the native library's values.
enum class ControllerConnectionState : std::int32_t {
    CONTROLLER_CONNECTION_STATE_ERROR = -1,
    CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED = 0,
    CONTROLLER_CONNECTION_STATE_DISCONNECTED = 1,
    CONTROLLER_CONNECTION_STATE_CONNECTING = 2,
    CONTROLLER_CONNECTION_STATE_CONNECTED = 3,
};

}  // namespace dirudu
