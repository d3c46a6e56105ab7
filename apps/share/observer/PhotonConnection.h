#pragma once
// The room link: the binary message channel to the observer's phone over the room service. The
// wearer's side connects, creates a two-player room named after the video channel and exchanges
// observer messages as room events of code 10 whose content is the custom type 80 (a big-endian
// message id, then the message's own bytes).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apps/share/observer/RoomLinkMessages.h"
#include "vendor/rooms/RoomClient.h"

namespace dirudu::observer {

class IConnection {
public:
    virtual ~IConnection() = default;
    virtual bool Connect(std::function<void(bool)> done) = 0;
    virtual void CreateRoom(const std::string& roomName, std::function<void(bool, const std::string&)> done) = 0;
    virtual void JoinRoom(const std::string& roomName, std::function<void(bool)> done) = 0;
    virtual void LeaveRoom() = 0;
    virtual bool SendMessage(const IBaseMessage& message) = 0;
    virtual void Disconnect() = 0;
    virtual void Dispose() = 0;
};

// The reusable outgoing envelope.
struct PhotonMessage {
    static constexpr std::size_t kBufferSize = 1024;
    std::int32_t id = 0;
    std::array<std::uint8_t, kBufferSize> buffer{};
    int offset = 0;
    int count = 0;
};

struct PhotonSettings {
    std::string AppId;       // the room service's application id
    std::string NameServer;  // "host:port"
    std::string UserId;      // the messaging user id
    std::string UserSig;     // its messaging user signature
};

class PhotonConnection : public IConnection, private vendor::IRoomCallbacks {
public:
    static constexpr std::uint8_t kMessageEventCode = 10;
    static constexpr std::uint8_t kMessageTypeCode = 80;
    static constexpr int kMaxPlayers = 2;
    static constexpr std::chrono::milliseconds kServicePeriod{33};
    static constexpr const char* kRegion = "cn";

    // A received message with the user id the room service authenticated for its sender; the
    // result is ignored.
    using MessageHandler = std::function<bool(const std::shared_ptr<IBaseMessage>& message, const std::string& senderUserId)>;
    using Handler = std::function<void()>;

    explicit PhotonConnection(PhotonSettings settings);
    ~PhotonConnection() override;
    PhotonConnection(const PhotonConnection&) = delete;
    PhotonConnection& operator=(const PhotonConnection&) = delete;

    static void RegisterMessageFactory(const std::shared_ptr<IMessageFactory>& factory);
    static void UnRegisterMessageFactory(const std::shared_ptr<IMessageFactory>& factory);
    static std::shared_ptr<IBaseMessage> CreateMessage(int id);

    // The custom type's writer and reader, as the room client runs them.
    static std::size_t SerializePhotonMessage(std::vector<std::uint8_t>& out, const PhotonMessage& message);
    static std::shared_ptr<IBaseMessage> DeserializePhotonMessage(const std::uint8_t* data, std::size_t length);

    // True at once, calling `done` with true, when already connected; otherwise `done` runs on the
    // service thread once the client reaches the master server (true) or is disconnected (false).
    bool Connect(std::function<void(bool)> done) override;
    void CreateRoom(const std::string& roomName, std::function<void(bool, const std::string&)> done) override;
    void JoinRoom(const std::string& roomName, std::function<void(bool)> done) override;
    void LeaveRoom() override;
    bool SendMessage(const IBaseMessage& message) override;
    void Disconnect() override;
    // Stops the service loop and waits for it before the client is released.
    void Dispose() override;

    // Raised on the service thread; handlers queue their work for the main thread.
    int AddRecvMessageHandler(MessageHandler handler);
    void RemoveRecvMessageHandler(int token);
    void SetOnDisconnected(Handler handler);
    void SetOnPlayerEnterEvent(Handler handler);
    void SetOnPlayerLeaveEvent(Handler handler);

    bool IsServiceRunning() const { return mRunning.load(); }

private:
    // The waiting room creation told its result, with the room it asked for, once.
    void AnswerCreateRoom(bool created);
    void ServiceLoop();
    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(vendor::RoomDisconnectCause cause) override;
    void OnCustomAuthenticationResponse() override;
    void OnCustomAuthenticationFailed(const std::string& message) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int code, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int code, const std::string& message) override;
    void OnPlayerEnteredRoom(int actor, const std::string& userId) override;
    void OnPlayerLeftRoom(int actor, const std::string& userId) override;
    void OnEvent(const vendor::RoomEvent& event) override;
    void OnErrorInfo(const std::string& info) override;

    const PhotonSettings mSettings;
    std::unique_ptr<vendor::RoomClient> mClient;
    std::atomic<bool> mRunning{false};
    std::thread mServiceThread;
    std::unique_ptr<PhotonMessage> mSendingMessage;

    std::mutex mCallbackLock;
    std::function<void(bool)> mConnectCallback;
    std::function<void(bool, const std::string&)> mCreateRoomCallback;
    std::string mCreatingRoom;
    std::function<void(bool)> mJoinRoomCallback;
    std::vector<std::pair<int, MessageHandler>> mRecvHandlers;
    int mNextHandlerToken = 1;
    Handler mOnDisconnected;
    Handler mOnPlayerEnterEvent;
    Handler mOnPlayerLeaveEvent;
};

}  // namespace dirudu::observer
