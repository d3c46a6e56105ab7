#include "app/dirudu-services/RoomServer.h"

#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "app/dirudu-services/ImServer.h"
#include "vendor/rooms/RoomWire.h"

namespace dirudu {
namespace {

using vendor::RoomOp;
using vendor::RoomReader;
using vendor::RoomWriter;

constexpr std::size_t kMaxPeers = 64;
constexpr int kMaxRoomPlayers = 16;

void Send(ENetPeer* peer, const RoomWriter& writer, bool reliable = true) {
    const auto& bytes = writer.Bytes();
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? static_cast<enet_uint32>(ENET_PACKET_FLAG_RELIABLE) : 0u);
    if (packet && enet_peer_send(peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct RoomServer::Impl {
    struct Player {
        std::chrono::steady_clock::time_point Connected;
        bool Authenticated = false;
        std::string UserId;
        std::string Room;
        int Actor = 0;
    };
    struct Room {
        int MaxPlayers = 2;
        int NextActor = 1;
        std::vector<ENetPeer*> Players;  // in the order they entered
    };

    Impl(const ServiceSigner& signer, std::int64_t imAppId, std::string roomAppId, RoomServer::Clock clock)
        : Signer(signer), ImAppId(imAppId), RoomAppId(std::move(roomAppId)),
          ClockNow(clock ? std::move(clock) : RoomServer::Clock([] { return std::chrono::steady_clock::now(); })) {}

    const ServiceSigner Signer;
    const std::int64_t ImAppId;
    const std::string RoomAppId;
    const RoomServer::Clock ClockNow;
    ENetHost* Host = nullptr;
    int Port = 0;
    std::atomic<bool> Running{false};
    std::thread Thread;
    std::map<ENetPeer*, Player> Players;
    std::map<std::string, Room> Rooms;

    void Loop() {
        ENetEvent event;
        while (Running.load()) {
            DropSilentPeers();
            if (enet_host_service(Host, &event, 10) <= 0) continue;
            do {
                switch (event.type) {
                    case ENET_EVENT_TYPE_CONNECT:
                        Players[event.peer] = Player{};
                        Players[event.peer].Connected = ClockNow();
                        break;
                    case ENET_EVENT_TYPE_DISCONNECT:
                        LeaveRoom(event.peer);
                        Players.erase(event.peer);
                        break;
                    case ENET_EVENT_TYPE_RECEIVE:
                        Receive(event.peer, event.packet->data, event.packet->dataLength, event.channelID == 0);
                        enet_packet_destroy(event.packet);
                        break;
                    case ENET_EVENT_TYPE_NONE: break;
                }
            } while (Running.load() && enet_host_check_events(Host, &event) > 0);
        }
    }

    void DropSilentPeers() {
        const auto now = ClockNow();
        for (auto it = Players.begin(); it != Players.end();) {
            if (!it->second.Authenticated && now - it->second.Connected >= kAuthenticationDeadline) {
                // Told at once and forgotten: ENet reports no disconnection of its own for it.
                enet_peer_disconnect_now(it->first, 0);
                it = Players.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Receive(ENetPeer* peer, const std::uint8_t* data, std::size_t length, bool reliable) {
        auto found = Players.find(peer);
        if (found == Players.end()) return;
        Player& player = found->second;
        RoomReader in(data, length);
        const auto op = in.Op();
        if (!op) return;
        if (!player.Authenticated) {
            if (*op != RoomOp::Authenticate) {
                Send(peer, RoomWriter(RoomOp::AuthRefused).Text("not authenticated"));
                return;
            }
            const auto appId = in.Text();
            const auto region = in.Text();
            const auto userId = in.Text();
            const auto userSig = in.Text();
            if (!appId || !region || !userId || !userSig || userId->empty()) {
                Send(peer, RoomWriter(RoomOp::AuthRefused).Text("bad request"));
                return;
            }
            if (*appId != RoomAppId) {
                Send(peer, RoomWriter(RoomOp::AuthRefused).Text("unknown application id"));
                return;
            }
            const auto check = Signer.Verify(*userSig, ImServer::SignedFields(ImAppId, *userId), Now());
            if (check != ServiceSigner::Check::Valid) {
                Send(peer, RoomWriter(RoomOp::AuthRefused)
                               .Text(check == ServiceSigner::Check::Expired ? "user signature expired"
                                                                            : "user signature invalid"));
                return;
            }
            player.Authenticated = true;
            player.UserId = *userId;
            Send(peer, RoomWriter(RoomOp::AuthAccepted));
            return;
        }
        switch (*op) {
            case RoomOp::CreateRoom:
            case RoomOp::JoinRoom: {
                const bool create = *op == RoomOp::CreateRoom;
                const RoomOp failed = create ? RoomOp::CreateFailed : RoomOp::JoinFailed;
                const auto name = in.Text();
                const auto maxPlayers = in.I32();
                if (!name || !maxPlayers || name->empty() || *maxPlayers < 1 || *maxPlayers > kMaxRoomPlayers) {
                    Send(peer, RoomWriter(failed).I32(vendor::kRoomInvalidOperation).Text("bad room request"));
                    return;
                }
                if (!player.Room.empty()) {
                    Send(peer, RoomWriter(failed).I32(vendor::kRoomInvalidOperation).Text("already in a room"));
                    return;
                }
                auto room = Rooms.find(*name);
                if (create) {
                    if (room != Rooms.end()) {
                        Send(peer, RoomWriter(failed).I32(vendor::kRoomAlreadyExists).Text("A game with the specified id already exist."));
                        return;
                    }
                    room = Rooms.emplace(*name, Room{*maxPlayers, 1, {}}).first;
                } else {
                    if (room == Rooms.end()) {
                        Send(peer, RoomWriter(failed).I32(vendor::kRoomNotFound).Text("Game does not exist"));
                        return;
                    }
                    if (static_cast<int>(room->second.Players.size()) >= room->second.MaxPlayers) {
                        Send(peer, RoomWriter(failed).I32(vendor::kRoomFull).Text("Game full"));
                        return;
                    }
                }
                player.Room = *name;
                player.Actor = room->second.NextActor++;
                for (ENetPeer* other : room->second.Players)
                    Send(other, RoomWriter(RoomOp::PlayerEntered).I32(player.Actor).Text(player.UserId));
                room->second.Players.push_back(peer);
                Send(peer, RoomWriter(create ? RoomOp::RoomCreated : RoomOp::RoomJoined).I32(player.Actor));
                return;
            }
            case RoomOp::LeaveRoom:
                if (player.Room.empty()) {
                    Send(peer, RoomWriter(RoomOp::Error).Text("not in a room"));
                    return;
                }
                LeaveRoom(peer);
                Send(peer, RoomWriter(RoomOp::RoomLeft));
                return;
            case RoomOp::RaiseEvent: {
                const auto code = in.U8();
                const auto typeCode = in.U8();
                const auto content = in.Block();
                if (!code || !typeCode || !content || player.Room.empty()) {
                    Send(peer, RoomWriter(RoomOp::Error).Text(player.Room.empty() ? "not in a room" : "bad event"));
                    return;
                }
                const auto room = Rooms.find(player.Room);
                if (room == Rooms.end()) return;
                RoomWriter out(RoomOp::Event);
                out.U8(*code).I32(player.Actor).Text(player.UserId).U8(*typeCode).Block(content->data(), content->size());
                for (ENetPeer* other : room->second.Players)
                    if (other != peer) Send(other, out, reliable);
                return;
            }
            default: Send(peer, RoomWriter(RoomOp::Error).Text("unknown operation")); return;
        }
    }

    void LeaveRoom(ENetPeer* peer) {
        auto found = Players.find(peer);
        if (found == Players.end() || found->second.Room.empty()) return;
        Player& player = found->second;
        auto room = Rooms.find(player.Room);
        if (room != Rooms.end()) {
            auto& list = room->second.Players;
            std::erase(list, peer);
            for (ENetPeer* other : list) Send(other, RoomWriter(RoomOp::PlayerLeft).I32(player.Actor).Text(player.UserId));
            if (list.empty()) Rooms.erase(room);
        }
        player.Room.clear();
        player.Actor = 0;
    }
};

RoomServer::RoomServer(const ServiceSigner& signer, std::int64_t imAppId, std::string roomAppId, Clock clock)
    : m_Impl(std::make_unique<Impl>(signer, imAppId, std::move(roomAppId), std::move(clock))) {}

RoomServer::~RoomServer() { Stop(); }

bool RoomServer::Start(int port, const std::string& host) {
    static const bool initialised = enet_initialize() == 0;
    if (!initialised || m_Impl->Host || port < 0 || port > 65535) return false;
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, host.c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(port);
    m_Impl->Host = enet_host_create(&address, kMaxPeers, 2, 0, 0);
    if (!m_Impl->Host) return false;
    ENetAddress bound{};
    if (enet_socket_get_address(m_Impl->Host->socket, &bound) != 0) {
        enet_host_destroy(m_Impl->Host);
        m_Impl->Host = nullptr;
        return false;
    }
    m_Impl->Port = bound.port;
    m_Impl->Running = true;
    m_Impl->Thread = std::thread([this] { m_Impl->Loop(); });
    return true;
}

void RoomServer::Stop() {
    m_Impl->Running = false;
    if (m_Impl->Thread.joinable()) m_Impl->Thread.join();
    if (m_Impl->Host) {
        enet_host_destroy(m_Impl->Host);
        m_Impl->Host = nullptr;
    }
    m_Impl->Players.clear();
    m_Impl->Rooms.clear();
}

int RoomServer::GetPort() const { return m_Impl->Port; }

}  // namespace dirudu
