#include "sdk/extensions/streaming/NetWorkClient.h"

#include <utility>

#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/JsonSerializer.h"
#include "sdk/extensions/streaming/NetworkSession.h"

namespace dirudu {

namespace {
const std::vector<std::uint8_t> kNoPayload;

constexpr MessageType kHandledTypes[] = {
    MessageType::Connected, MessageType::Disconnect, MessageType::HeartBeat, MessageType::EnterRoom,
    MessageType::ExitRoom, MessageType::UpdateCameraParam, MessageType::MessageSynchronization,
};
}  // namespace

std::shared_ptr<NetWorkClient> NetWorkClient::Create() {
    std::shared_ptr<NetWorkClient> client(new NetWorkClient());
    client->RegisterHandlers();
    return client;
}

NetWorkClient::~NetWorkClient() {
    if (!m_Disposed) Dispose();
}

void NetWorkClient::RegisterHandlers() {
    std::weak_ptr<NetWorkClient> weak = weak_from_this();
    // The handler holds the client while it runs: a handler may end the client's last owner.
    auto bind = [weak](void (NetWorkClient::*method)(const std::vector<std::uint8_t>&)) {
        return [weak, method](const std::vector<std::uint8_t>* data) {
            if (std::shared_ptr<NetWorkClient> self = weak.lock()) ((*self).*method)(data ? *data : kNoPayload);
        };
    };
    auto bindEvent = [weak](void (NetWorkClient::*method)()) {
        return [weak, method](const std::vector<std::uint8_t>*) {
            if (std::shared_ptr<NetWorkClient> self = weak.lock()) ((*self).*method)();
        };
    };
    NetworkSession::Register(MessageType::Connected, bindEvent(&NetWorkClient::OnConnected));
    NetworkSession::Register(MessageType::Disconnect, bindEvent(&NetWorkClient::OnDisConnected));
    NetworkSession::Register(MessageType::HeartBeat, bindEvent(&NetWorkClient::HeartbeatResponse));
    NetworkSession::Register(MessageType::EnterRoom, bind(&NetWorkClient::EnterRoomResponse));
    NetworkSession::Register(MessageType::ExitRoom, bind(&NetWorkClient::ExitRoomResponse));
    NetworkSession::Register(MessageType::UpdateCameraParam, bind(&NetWorkClient::UpdateCameraParamResponse));
    NetworkSession::Register(MessageType::MessageSynchronization, bind(&NetWorkClient::MessageSynchronizationResponse));
}

void NetWorkClient::Connect(std::optional<std::string> ip, int port) { NetworkSession::Connect(std::move(ip), port); }

void NetWorkClient::EnterRoomRequest() { NetworkSession::Enqueue(MessageType::EnterRoom, nullptr); }
void NetWorkClient::ExitRoomRequest() { NetworkSession::Enqueue(MessageType::ExitRoom, nullptr); }
void NetWorkClient::UpdateCameraParamRequest() { NetworkSession::Enqueue(MessageType::UpdateCameraParam, nullptr); }
void NetWorkClient::SendMessage(const std::vector<std::uint8_t>& data) {
    NetworkSession::Enqueue(MessageType::MessageSynchronization, &data);
}

void NetWorkClient::Dispose() {
    m_Disposed = true;
    for (MessageType type : kHandledTypes) NetworkSession::UnRegister(type);
    NetworkSession::Close();
}

void NetWorkClient::OnConnected() { OnConnect.Invoke(); }
void NetWorkClient::OnDisConnected() { OnDisconnect.Invoke(); }
void NetWorkClient::HeartbeatResponse() { NetworkSession::Received = true; }

void NetWorkClient::EnterRoomResponse(const std::vector<std::uint8_t>& data) {
    bool joined = false;
    try {
        joined = SerializerFactory::Create().Deserialize<EnterRoomData>(data).result;
    } catch (const std::exception& e) {
        ZVDebugger::Warning("[NetWorkClient] The room answer is not JSON: {0}", e.what());
    }
    if (!joined) ZVDebugger::Warning("Join the room faild.");
    OnJoinRoomResult.Invoke(joined);
}

void NetWorkClient::ExitRoomResponse(const std::vector<std::uint8_t>& data) {
    bool left = false;
    try {
        left = SerializerFactory::Create().Deserialize<ExitRoomData>(data).Suc;
    } catch (const std::exception& e) {
        ZVDebugger::Warning("[NetWorkClient] The room answer is not JSON: {0}", e.what());
    }
    if (!left) ZVDebugger::Warning("Exit the room faild.");
}

void NetWorkClient::UpdateCameraParamResponse(const std::vector<std::uint8_t>& data) {
    CameraParam param;
    try {
        param = SerializerFactory::Create().Deserialize<CameraParam>(data);
    } catch (const std::exception& e) {
        ZVDebugger::Warning("[NetWorkClient] The camera parameters are not JSON: {0}", e.what());
        return;
    }
    OnCameraParamUpdate.Invoke(param);
    ZVDebugger::Info(param.fov.ToString());
}

void NetWorkClient::MessageSynchronizationResponse(const std::vector<std::uint8_t>& data) { OnMessageResponse.Invoke(data); }

}  // namespace dirudu
