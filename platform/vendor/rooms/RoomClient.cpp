/*
 * Runs one ENet connection to the room server as a state machine guarded by Impl::Lock. Public
 * calls check the state, queue a packet on the peer and move the state on; Service then pumps
 * ENet, and Handle and Receive turn what arrives into further state changes. Under the lock,
 * callbacks are only collected in a Calls list; they run once it is released, because the mutex is
 * not recursive and a callback may call the client again. A state listener call raised by a public
 * method runs on that method's thread.
 */
#include "vendor/rooms/RoomClient.h"

#include <enet/enet.h>

#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include "vendor/rooms/RoomWire.h"

namespace vendor {
namespace {

// Reliable and unreliable packets travel on separate channels, so the ordering of one does not
// hold up the other; both numbers must stay below the channel count of 2 given in Connect.
constexpr enet_uint8 kReliableChannel = 0;
constexpr enet_uint8 kUnreliableChannel = 1;

struct CustomType {
    RoomClient::CustomWriter Writer;
    RoomClient::CustomReader Reader;
};

std::mutex& TypesLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::uint8_t, CustomType>& Types() {
    static std::map<std::uint8_t, CustomType> types;
    return types;
}

// The static runs enet_initialize once per process, even with several clients connecting at once,
// and remembers a failure: later Connect calls then return false without another try.
bool InitialiseEnet() {
    static const bool ok = enet_initialize() == 0;
    return ok;
}

// Queues the packet on the peer; the bytes leave at a later enet_host_service or flush. The caller
// holds Impl::Lock, as ENet does not lock a host itself.
void Send(ENetPeer* peer, const RoomWriter& writer, bool reliable = true) {
    const auto& bytes = writer.Bytes();
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? static_cast<enet_uint32>(ENET_PACKET_FLAG_RELIABLE) : 0u);
    // On success ENet owns the packet; on failure it stays ours and is destroyed here.
    if (packet && enet_peer_send(peer, reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
        enet_packet_destroy(packet);
}

}  // namespace

const char* RoomClientStateName(RoomClientState state) {
    switch (state) {
        case RoomClientState::Disconnected: return "Disconnected";
        case RoomClientState::ConnectingToNameServer: return "ConnectingToNameServer";
        case RoomClientState::Authenticating: return "Authenticating";
        case RoomClientState::ConnectedToMaster: return "ConnectedToMaster";
        case RoomClientState::Joining: return "Joining";
        case RoomClientState::Joined: return "Joined";
        case RoomClientState::Leaving: return "Leaving";
        case RoomClientState::Disconnecting: return "Disconnecting";
    }
    return "Unknown";
}

const char* RoomDisconnectCauseName(RoomDisconnectCause cause) {
    switch (cause) {
        case RoomDisconnectCause::None: return "None";
        case RoomDisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
        case RoomDisconnectCause::InvalidAddress: return "InvalidAddress";
        case RoomDisconnectCause::CustomAuthenticationFailed: return "CustomAuthenticationFailed";
        case RoomDisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case RoomDisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    }
    return "Unknown";
}

struct RoomClient::Impl {
    using Calls = std::vector<std::function<void()>>;

    mutable std::mutex Lock;
    ENetHost* Host = nullptr;
    ENetPeer* Peer = nullptr;
    RoomClientState State = RoomClientState::Disconnected;
    // Why the coming disconnect happens, noted by whoever asks for it here; None when the event
    // arrives means nobody on this side asked.
    RoomDisconnectCause PendingCause = RoomDisconnectCause::None;
    // Set by Handle when the connection has ended; the destruction is left to Service, whose loop
    // condition still uses the host.
    bool DropHost = false;
    int Actor = 0;
    std::string AppId;
    std::string Region;
    RoomAuthValues Auth;
    // Not owned; a collected call keeps the pointer it saw, so the target must outlive the Service
    // call that runs it.
    IRoomCallbacks* Callbacks = nullptr;
    StateListener Listener;
    std::mutex OwnTypesLock;
    std::map<std::uint8_t, CustomType> OwnTypes;

    // This client's own type for the code, else the process's.
    std::optional<CustomType> TypeOf(std::uint8_t code) {
        {
            // Types are returned by copy and the two locks are held one after the other, so
            // neither is held while a reader or writer runs, and these may register types
            // themselves.
            std::lock_guard own(OwnTypesLock);
            if (auto found = OwnTypes.find(code); found != OwnTypes.end()) return found->second;
        }
        std::lock_guard types(TypesLock());
        if (auto found = Types().find(code); found != Types().end()) return found->second;
        return std::nullopt;
    }

    // The reset drops the peer without notifying the server and raises no event; the host goes
    // second because it owns the peer's memory.
    ~Impl() {
        if (Peer) enet_peer_reset(Peer);
        if (Host) enet_host_destroy(Host);
    }

    // Called with Lock held. Setting the same state again reports nothing. The listener is copied
    // into the call, so replacing it meanwhile does not affect a change already collected.
    void SetState(RoomClientState to, Calls& calls) {
        const RoomClientState from = State;
        if (from == to) return;
        State = to;
        if (Listener) calls.push_back([listener = Listener, from, to] { listener(from, to); });
    }

    template <typename F>
    void Call(Calls& calls, F call) {
        if (IRoomCallbacks* target = Callbacks) calls.push_back([target, call] { call(*target); });
    }

    // Only ConnectedToMaster passes, so a second request during Joining returns false. True means
    // the request was queued; the outcome arrives in Service as RoomCreated, RoomJoined or a
    // failure reply.
    bool AskForRoom(RoomOp op, const std::string& name, int maxPlayers) {
        Calls calls;
        {
            std::lock_guard lock(Lock);
            if (State != RoomClientState::ConnectedToMaster || !Peer) return false;
            Send(Peer, RoomWriter(op).Text(name).I32(maxPlayers));
            SetState(RoomClientState::Joining, calls);
        }
        for (auto& call : calls) call();
        return true;
    }

    void Handle(const ENetEvent& event, Calls& calls) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                SetState(RoomClientState::Authenticating, calls);
                Call(calls, [](IRoomCallbacks& c) { c.OnConnected(); });
                Send(Peer, RoomWriter(RoomOp::Authenticate).Text(AppId).Text(Region).Text(Auth.UserId).Text(Auth.Token));
                break;
            case ENET_EVENT_TYPE_DISCONNECT: {
                RoomDisconnectCause cause = PendingCause;
                // With no cause noted here, the state tells the two cases apart: still
                // ConnectingToNameServer means no connection ever came about, a later state means
                // it was up and then ended. This must be decided before SetState below.
                if (cause == RoomDisconnectCause::None)
                    cause = State == RoomClientState::ConnectingToNameServer ? RoomDisconnectCause::ExceptionOnConnect
                                                                             : RoomDisconnectCause::DisconnectByServerLogic;
                Peer = nullptr;
                DropHost = true;
                Actor = 0;
                SetState(RoomClientState::Disconnected, calls);
                Call(calls, [cause](IRoomCallbacks& c) { c.OnDisconnected(cause); });
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE:
                Receive(event.packet->data, event.packet->dataLength, calls);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE: break;
        }
    }

    // Decodes one packet with Lock held. Ops with no case here are ignored. Missing details of a
    // reply fall back to defaults, because the state must still move on, while incomplete player
    // and room events are dropped whole.
    void Receive(const std::uint8_t* data, std::size_t length, Calls& calls) {
        RoomReader in(data, length);
        const auto op = in.Op();
        if (!op) return;
        switch (*op) {
            case RoomOp::AuthAccepted:
                Call(calls, [](IRoomCallbacks& c) { c.OnCustomAuthenticationResponse(); });
                SetState(RoomClientState::ConnectedToMaster, calls);
                Call(calls, [](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
                break;
            case RoomOp::AuthRefused: {
                const std::string message = in.Text().value_or("");
                Call(calls, [message](IRoomCallbacks& c) { c.OnCustomAuthenticationFailed(message); });
                // Noted before the disconnect, so that the later DISCONNECT event reports the
                // refusal and not DisconnectByServerLogic.
                PendingCause = RoomDisconnectCause::CustomAuthenticationFailed;
                SetState(RoomClientState::Disconnecting, calls);
                if (Peer) enet_peer_disconnect(Peer, 0);
                break;
            }
            case RoomOp::RoomCreated:
            case RoomOp::RoomJoined: {
                Actor = in.I32().value_or(0);
                SetState(RoomClientState::Joined, calls);
                // The creator is in the room too, so a created room reports OnCreatedRoom and then
                // OnJoinedRoom.
                if (*op == RoomOp::RoomCreated) Call(calls, [](IRoomCallbacks& c) { c.OnCreatedRoom(); });
                Call(calls, [](IRoomCallbacks& c) { c.OnJoinedRoom(); });
                break;
            }
            case RoomOp::CreateFailed:
            case RoomOp::JoinFailed: {
                const int code = in.I32().value_or(kRoomInvalidOperation);
                const std::string message = in.Text().value_or("");
                // A refusal costs only the room: the client is back at ConnectedToMaster and may
                // ask again, even from the failure callback, as the state is already set when that
                // runs.
                SetState(RoomClientState::ConnectedToMaster, calls);
                if (*op == RoomOp::CreateFailed)
                    Call(calls, [code, message](IRoomCallbacks& c) { c.OnCreateRoomFailed(code, message); });
                else
                    Call(calls, [code, message](IRoomCallbacks& c) { c.OnJoinRoomFailed(code, message); });
                break;
            }
            case RoomOp::RoomLeft:
                Actor = 0;
                SetState(RoomClientState::ConnectedToMaster, calls);
                Call(calls, [](IRoomCallbacks& c) { c.OnLeftRoom(); });
                break;
            case RoomOp::PlayerEntered:
            case RoomOp::PlayerLeft: {
                const auto actor = in.I32();
                const auto userId = in.Text();
                if (!actor || !userId) return;
                if (*op == RoomOp::PlayerEntered)
                    Call(calls, [a = *actor, u = *userId](IRoomCallbacks& c) { c.OnPlayerEnteredRoom(a, u); });
                else
                    Call(calls, [a = *actor, u = *userId](IRoomCallbacks& c) { c.OnPlayerLeftRoom(a, u); });
                break;
            }
            case RoomOp::Event: {
                RoomEvent event;
                const auto code = in.U8();
                const auto actor = in.I32();
                const auto userId = in.Text();
                const auto typeCode = in.U8();
                const auto bytes = in.Block();
                // Once a read fails the later ones fail too, so a single check after the last
                // field is enough.
                if (!code || !actor || !userId || !typeCode || !bytes) return;
                event.Code = *code;
                event.SenderActor = *actor;
                event.SenderUserId = *userId;
                event.Content.TypeCode = *typeCode;
                // The reader runs here, on the service thread, as the service's client does.
                CustomReader reader;
                // A code nobody registered leaves the reader empty; the event is still delivered,
                // with TypeCode set and Object null. The reader runs with Lock held, so it must
                // not call methods of this client that take Lock.
                if (std::optional<CustomType> type = TypeOf(*typeCode)) reader = type->Reader;
                if (reader) event.Content.Object = reader(bytes->data(), bytes->size());
                Call(calls, [event = std::move(event)](IRoomCallbacks& c) { c.OnEvent(event); });
                break;
            }
            case RoomOp::Error: {
                const std::string message = in.Text().value_or("");
                Call(calls, [message](IRoomCallbacks& c) { c.OnErrorInfo(message); });
                break;
            }
            default: break;
        }
    }
};

RoomClient::RoomClient() : m_Impl(std::make_unique<Impl>()) {}
RoomClient::~RoomClient() = default;

bool RoomClient::RegisterType(std::uint8_t code, CustomWriter writer, CustomReader reader) {
    std::lock_guard types(TypesLock());
    return Types().emplace(code, CustomType{std::move(writer), std::move(reader)}).second;
}

void RoomClient::UnregisterType(std::uint8_t code) {
    std::lock_guard types(TypesLock());
    Types().erase(code);
}

void RoomClient::RegisterOwnType(std::uint8_t code, CustomWriter writer, CustomReader reader) {
    std::lock_guard own(m_Impl->OwnTypesLock);
    m_Impl->OwnTypes[code] = CustomType{std::move(writer), std::move(reader)};
}

void RoomClient::SetCallbacks(IRoomCallbacks* callbacks) {
    std::lock_guard lock(m_Impl->Lock);
    m_Impl->Callbacks = callbacks;
}

void RoomClient::SetStateListener(StateListener listener) {
    std::lock_guard lock(m_Impl->Lock);
    m_Impl->Listener = std::move(listener);
}

// Parses the address and resolves the name before taking Lock, since the lookup may block and
// would hold up Service. True means only that the attempt has started.
bool RoomClient::Connect(const std::string& appId, const std::string& nameServer, const std::string& region,
                         const RoomAuthValues& auth) {
    if (!InitialiseEnet()) return false;
    // Splits at the last colon, so "host:7000" gives "host" and 7000.
    const auto colon = nameServer.rfind(':');
    if (colon == std::string::npos) return false;
    unsigned port = 0;
    const char* first = nameServer.data() + colon + 1;
    const char* last = nameServer.data() + nameServer.size();
    // The port must be the whole rest of the text: "7000x", an empty port, 0 and 70000 are all
    // refused.
    if (const auto [end, error] = std::from_chars(first, last, port);
        error != std::errc{} || end != last || port == 0 || port > 65535)
        return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, nameServer.substr(0, colon).c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(port);

    Impl::Calls calls;
    {
        std::lock_guard lock(m_Impl->Lock);
        if (m_Impl->State != RoomClientState::Disconnected) return false;
        // A host can remain from an attempt whose enet_host_connect failed; it is released before
        // its replacement is made.
        if (m_Impl->Host) enet_host_destroy(m_Impl->Host);
        m_Impl->Host = enet_host_create(nullptr, 1, 2, 0, 0);
        m_Impl->DropHost = false;
        if (!m_Impl->Host) return false;
        m_Impl->Peer = enet_host_connect(m_Impl->Host, &address, 2, 0);
        if (!m_Impl->Peer) return false;
        m_Impl->AppId = appId;
        m_Impl->Region = region;
        m_Impl->Auth = auth;
        m_Impl->PendingCause = RoomDisconnectCause::None;
        m_Impl->SetState(RoomClientState::ConnectingToNameServer, calls);
    }
    for (auto& call : calls) call();
    return true;
}

bool RoomClient::IsConnected() const {
    std::lock_guard lock(m_Impl->Lock);
    switch (m_Impl->State) {
        case RoomClientState::ConnectedToMaster:
        case RoomClientState::Joining:
        case RoomClientState::Joined:
        case RoomClientState::Leaving: return true;
        default: return false;
    }
}

RoomClientState RoomClient::State() const {
    std::lock_guard lock(m_Impl->Lock);
    return m_Impl->State;
}

int RoomClient::LocalActor() const {
    std::lock_guard lock(m_Impl->Lock);
    return m_Impl->Actor;
}


bool RoomClient::CreateRoom(const std::string& name, int maxPlayers) {
    return m_Impl->AskForRoom(RoomOp::CreateRoom, name, maxPlayers);
}

bool RoomClient::JoinRoom(const std::string& name, int maxPlayers) {
    return m_Impl->AskForRoom(RoomOp::JoinRoom, name, maxPlayers);
}

bool RoomClient::LeaveRoom() {
    Impl::Calls calls;
    {
        std::lock_guard lock(m_Impl->Lock);
        if (m_Impl->State != RoomClientState::Joined || !m_Impl->Peer) return false;
        Send(m_Impl->Peer, RoomWriter(RoomOp::LeaveRoom));
        m_Impl->SetState(RoomClientState::Leaving, calls);
    }
    for (auto& call : calls) call();
    return true;
}

// Encodes before taking Lock, so a slow writer does not hold up Service; the writer therefore runs
// even when the state then refuses the event.
bool RoomClient::RaiseEvent(std::uint8_t code, std::uint8_t typeCode, const void* object, bool reliable) {
    CustomWriter writer;
    if (std::optional<CustomType> type = m_Impl->TypeOf(typeCode)) writer = type->Writer;
    if (!writer) return false;
    std::vector<std::uint8_t> bytes;
    const std::size_t length = writer(bytes, object);
    // Refuses a writer that claims more bytes than the vector holds, and a length beyond the
    // 16-bit field, which Block would otherwise cut short: 65535 passes, 65536 does not.
    if (length > bytes.size() || length > 0xFFFF) return false;
    RoomWriter packet(RoomOp::RaiseEvent);
    packet.U8(code).U8(typeCode).Block(bytes.data(), length);
    std::lock_guard lock(m_Impl->Lock);
    if (m_Impl->State != RoomClientState::Joined || !m_Impl->Peer) return false;
    Send(m_Impl->Peer, packet, reliable);
    return true;
}

void RoomClient::Disconnect() {
    Impl::Calls calls;
    {
        std::lock_guard lock(m_Impl->Lock);
        if (!m_Impl->Peer || m_Impl->State == RoomClientState::Disconnected) return;
        // An earlier cause, such as refused authentication, is kept, so OnDisconnected reports
        // what came first.
        if (m_Impl->PendingCause == RoomDisconnectCause::None)
            m_Impl->PendingCause = RoomDisconnectCause::DisconnectByClientLogic;
        enet_peer_disconnect(m_Impl->Peer, 0);
        m_Impl->SetState(RoomClientState::Disconnecting, calls);
    }
    for (auto& call : calls) call();
}

void RoomClient::Service() {
    Impl::Calls calls;
    {
        std::lock_guard lock(m_Impl->Lock);
        if (!m_Impl->Host) return;
        ENetEvent event;
        // A timeout of 0 makes this a poll: it handles what is ready and never waits. DropHost
        // ends the loop at once, because the host has no connection left.
        while (m_Impl->Host && !m_Impl->DropHost && enet_host_service(m_Impl->Host, &event, 0) > 0)
            m_Impl->Handle(event, calls);
        if (m_Impl->DropHost) {
            enet_host_destroy(m_Impl->Host);
            m_Impl->Host = nullptr;
            m_Impl->DropHost = false;
        } else {
            // Sends at once what Handle just queued, such as the Authenticate packet, instead of
            // leaving it for the next Service.
            enet_host_flush(m_Impl->Host);
        }
    }
    for (auto& call : calls) call();
}

}  // namespace vendor
