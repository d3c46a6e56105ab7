#pragma once
// The multiplayer room service's client: a player connects with an application id, a name server
// ("host:port") and a region, authenticates with its messaging user id and user signature, then
// creates or joins rooms by name and raises events to the room's other players. It talks to the
// room server of the loopback services (app/dirudu-services) over ENet, reliable and in order.
// Calls may come from any thread; they only queue work. Nothing is sent or received, and no
// callback runs, except inside Service(), on the thread that calls it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vendor {

enum class RoomClientState {
    Disconnected,
    ConnectingToNameServer,
    Authenticating,
    ConnectedToMaster,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
};
const char* RoomClientStateName(RoomClientState state);

// Codes of refused room operations, as their failure callbacks report them.
enum RoomErrorCode : std::int32_t {
    kRoomOk = 0,
    kRoomAlreadyExists = 32766,
    kRoomFull = 32765,
    kRoomNotFound = 32758,
    kRoomInvalidOperation = -2,
};

enum class RoomDisconnectCause {
    None,
    ExceptionOnConnect,         // the server could not be reached
    InvalidAddress,             // the name server is not "host:port"
    CustomAuthenticationFailed, // the user signature or application id was refused
    DisconnectByServerLogic,    // the server closed the connection
    DisconnectByClientLogic,    // Disconnect() was called
};
const char* RoomDisconnectCauseName(RoomDisconnectCause cause);

struct RoomAuthValues {
    std::string UserId;
    std::string Token;  // the messaging user signature
};

// An event's content: a registered custom type's object, or none when no custom type was sent
// or its reader gave none.
struct RoomEventContent {
    std::uint8_t TypeCode = 0;
    std::shared_ptr<void> Object;
};

struct RoomEvent {
    std::uint8_t Code = 0;
    int SenderActor = 0;
    std::string SenderUserId;  // as the server authenticated it
    RoomEventContent Content;
};

// The callback target; every callback runs inside Service().
class IRoomCallbacks {
public:
    virtual ~IRoomCallbacks() = default;
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(RoomDisconnectCause) {}
    virtual void OnCustomAuthenticationResponse() {}
    virtual void OnCustomAuthenticationFailed(const std::string&) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int, const std::string&) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int, const std::string&) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(int, const std::string&) {}
    virtual void OnPlayerLeftRoom(int, const std::string&) {}
    virtual void OnEvent(const RoomEvent&) {}
    virtual void OnErrorInfo(const std::string&) {}
};

class RoomClient {
public:
    // A custom type: the writer appends the object's bytes and returns how many it wrote; the
    // reader builds the object from its bytes, or none.
    using CustomWriter = std::function<std::size_t(std::vector<std::uint8_t>& out, const void* object)>;
    using CustomReader = std::function<std::shared_ptr<void>(const std::uint8_t* data, std::size_t length)>;
    using StateListener = std::function<void(RoomClientState from, RoomClientState to)>;

    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Process-wide, as the service's client keeps them; false when the code is taken.
    static bool RegisterType(std::uint8_t code, CustomWriter writer, CustomReader reader);
    static void UnregisterType(std::uint8_t code);
    // A type of this client alone, ahead of the process's: a second program's client sharing the
    // process (a far end run in-process) keeps its own reading of a code.
    void RegisterOwnType(std::uint8_t code, CustomWriter writer, CustomReader reader);

    void SetCallbacks(IRoomCallbacks* callbacks);
    void SetStateListener(StateListener listener);

    // False when already connecting or connected, or when the address cannot be read.
    bool Connect(const std::string& appId, const std::string& nameServer, const std::string& region,
                 const RoomAuthValues& auth);
    bool IsConnected() const;  // connected to the master server or in a room
    RoomClientState State() const;
    int LocalActor() const;

    bool CreateRoom(const std::string& name, int maxPlayers);
    bool JoinRoom(const std::string& name, int maxPlayers);
    bool LeaveRoom();
    // Encodes `object` with the custom type `typeCode` now, on the caller's thread, and sends it
    // to the room's other players with the next Service().
    bool RaiseEvent(std::uint8_t code, std::uint8_t typeCode, const void* object, bool reliable);
    void Disconnect();

    // Sends what is queued, receives and runs the callbacks.
    void Service();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace vendor
