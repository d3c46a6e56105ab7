#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ZVEvent.h"
#include "sdk/extensions/streaming/SessionRecords.h"

namespace dirudu {

// The streaming session's messages as events and requests. Made, it takes the handlers of all
// seven message types in the one session (where another client holds them, they stay with it);
// Dispose gives them up and closes the session. Made through Create, since the session's handlers
// keep the client alive while they run. Main thread only.
class NetWorkClient : public std::enable_shared_from_this<NetWorkClient> {
public:
    static std::shared_ptr<NetWorkClient> Create();
    ~NetWorkClient();
    NetWorkClient(const NetWorkClient&) = delete;
    NetWorkClient& operator=(const NetWorkClient&) = delete;

    ZVEvent<bool> OnJoinRoomResult;
    ZVEvent<CameraParam> OnCameraParamUpdate;
    ZVEvent<std::vector<std::uint8_t>> OnMessageResponse;
    ZVEvent<> OnDisconnect;
    ZVEvent<> OnConnect;

    // NetworkSession::Connect.
    static void Connect(std::optional<std::string> ip, int port);
    void EnterRoomRequest();
    void ExitRoomRequest();
    void UpdateCameraParamRequest();
    // A MessageSynchronization frame with `data` (id and JSON) as its payload.
    void SendMessage(const std::vector<std::uint8_t>& data);
    void Dispose();

private:
    NetWorkClient() = default;
    void RegisterHandlers();

    void OnConnected();
    void OnDisConnected();
    void HeartbeatResponse();
    void EnterRoomResponse(const std::vector<std::uint8_t>& data);
    void ExitRoomResponse(const std::vector<std::uint8_t>& data);
    void UpdateCameraParamResponse(const std::vector<std::uint8_t>& data);
    void MessageSynchronizationResponse(const std::vector<std::uint8_t>& data);

    bool m_Disposed = false;
};

}  // namespace dirudu
