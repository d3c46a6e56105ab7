#include "app/dirudu-services/RoomServer.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/dirudu-services/ImServer.h"
#include "vendor/rooms/RoomClient.h"
#include "vendor/rooms/RoomWire.h"

namespace dirudu {
namespace {

constexpr std::int64_t kImAppId = 1400000001;
constexpr const char* kRoomAppId = "7f1c2a3e-0b4d-4c6e-9a8f-1d2e3f405162";
constexpr std::uint8_t kBytesType = 201;

// A custom type of plain bytes, to see what the server relays.
void RegisterBytesType() {
    static const bool done = vendor::RoomClient::RegisterType(
        kBytesType,
        [](std::vector<std::uint8_t>& out, const void* object) {
            const auto& bytes = *static_cast<const std::vector<std::uint8_t>*>(object);
            out.insert(out.end(), bytes.begin(), bytes.end());
            return bytes.size();
        },
        [](const std::uint8_t* data, std::size_t length) -> std::shared_ptr<void> {
            return std::make_shared<std::vector<std::uint8_t>>(data, data + length);
        });
    (void)done;
}

struct Player : vendor::IRoomCallbacks {
    Player() { Client.SetCallbacks(this); }

    void OnConnectedToMaster() override { Master = true; }
    void OnDisconnected(vendor::RoomDisconnectCause cause) override { Cause = cause; }
    void OnCustomAuthenticationFailed(const std::string& message) override { AuthFailure = message; }
    void OnCreatedRoom() override { Created = true; }
    void OnCreateRoomFailed(int code, const std::string&) override { CreateFailed = code; }
    void OnJoinedRoom() override { Joined = true; }
    void OnJoinRoomFailed(int code, const std::string&) override { JoinFailed = code; }
    void OnPlayerEnteredRoom(int actor, const std::string& userId) override { Entered.emplace_back(actor, userId); }
    void OnPlayerLeftRoom(int actor, const std::string& userId) override { Left.emplace_back(actor, userId); }
    void OnEvent(const vendor::RoomEvent& event) override { Events.push_back(event); }

    vendor::RoomClient Client;
    bool Master = false;
    std::optional<vendor::RoomDisconnectCause> Cause;
    std::optional<std::string> AuthFailure;
    bool Created = false;
    bool Joined = false;
    std::optional<int> CreateFailed;
    std::optional<int> JoinFailed;
    std::vector<std::pair<int, std::string>> Entered;
    std::vector<std::pair<int, std::string>> Left;
    std::vector<vendor::RoomEvent> Events;
};

class RoomServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterBytesType();
        ASSERT_TRUE(m_Server.Start(0));
    }

    std::string Sign(const std::string& userId) const {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        return m_Signer.Sign(ImServer::SignedFields(kImAppId, userId), now + 3600);
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_Server.GetPort()); }

    // Services every player until `done` holds or a few seconds pass.
    static bool Pump(const std::vector<Player*>& players, const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            for (Player* player : players) player->Client.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    bool ConnectAs(Player& player, const std::string& userId) {
        if (!player.Client.Connect(kRoomAppId, Address(), "cn", {userId, Sign(userId)})) return false;
        return Pump({&player}, [&] { return player.Master || player.Cause.has_value(); }) && player.Master;
    }

    ServiceSigner m_Signer{"room-test-secret"};
    // The authentication deadline's clock, moved by the tests alone.
    std::atomic<std::int64_t> m_NowMs{0};
    RoomServer m_Server{m_Signer, kImAppId, kRoomAppId,
                        [this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_NowMs.load())); }};
};

TEST_F(RoomServerTest, RefusesWrongSignatureOrApplication) {
    struct Case {
        std::string AppId;
        std::string Sig;
    };
    const std::vector<Case> cases = {
        {kRoomAppId, Sign("someone-else")},
        {kRoomAppId, "123.deadbeef"},
        {"00000000-0000-0000-0000-000000000000", Sign("alice")},
    };
    for (const auto& c : cases) {
        Player player;
        ASSERT_TRUE(player.Client.Connect(c.AppId, Address(), "cn", {"alice", c.Sig}));
        ASSERT_TRUE(Pump({&player}, [&] { return player.Cause.has_value(); }));
        EXPECT_FALSE(player.Master);
        EXPECT_TRUE(player.AuthFailure.has_value());
        EXPECT_EQ(*player.Cause, vendor::RoomDisconnectCause::CustomAuthenticationFailed);
        EXPECT_FALSE(player.Client.CreateRoom("room", 2));
    }
}

TEST_F(RoomServerTest, TwoPlayerRoomRelaysEventsInOrderWithTheSender) {
    Player host, guest, third;
    ASSERT_TRUE(ConnectAs(host, "wearer"));
    ASSERT_TRUE(ConnectAs(guest, "observer"));
    ASSERT_TRUE(ConnectAs(third, "intruder"));

    ASSERT_TRUE(host.Client.CreateRoom("channel-1", 2));
    ASSERT_TRUE(Pump({&host}, [&] { return host.Created && host.Joined; }));
    EXPECT_EQ(host.Client.LocalActor(), 1);

    Player twin;
    ASSERT_TRUE(ConnectAs(twin, "twin"));
    ASSERT_TRUE(twin.Client.CreateRoom("channel-1", 2));
    ASSERT_TRUE(Pump({&twin}, [&] { return twin.CreateFailed.has_value(); }));
    EXPECT_EQ(*twin.CreateFailed, vendor::kRoomAlreadyExists);

    ASSERT_TRUE(guest.Client.JoinRoom("channel-1", 2));
    ASSERT_TRUE(Pump({&host, &guest}, [&] { return guest.Joined && !host.Entered.empty(); }));
    EXPECT_EQ(guest.Client.LocalActor(), 2);
    EXPECT_EQ(host.Entered.front(), std::make_pair(2, std::string("observer")));

    ASSERT_TRUE(third.Client.JoinRoom("channel-1", 2));
    ASSERT_TRUE(Pump({&third}, [&] { return third.JoinFailed.has_value(); }));
    EXPECT_EQ(*third.JoinFailed, vendor::kRoomFull);
    EXPECT_FALSE(third.Joined);

    for (std::uint8_t i = 0; i < 20; ++i) {
        const std::vector<std::uint8_t> bytes = {i, static_cast<std::uint8_t>(i * 3)};
        ASSERT_TRUE(guest.Client.RaiseEvent(10, kBytesType, &bytes, true));
    }
    ASSERT_TRUE(Pump({&host, &guest}, [&] { return host.Events.size() == 20; }));
    for (std::uint8_t i = 0; i < 20; ++i) {
        const auto& event = host.Events[i];
        EXPECT_EQ(event.Code, 10);
        EXPECT_EQ(event.SenderActor, 2);
        EXPECT_EQ(event.SenderUserId, "observer");
        ASSERT_EQ(event.Content.TypeCode, kBytesType);
        const auto& bytes = *std::static_pointer_cast<std::vector<std::uint8_t>>(event.Content.Object);
        EXPECT_EQ(bytes, (std::vector<std::uint8_t>{i, static_cast<std::uint8_t>(i * 3)}));
    }
    EXPECT_TRUE(guest.Events.empty());  // not echoed to the sender

    guest.Client.Disconnect();
    ASSERT_TRUE(Pump({&host, &guest}, [&] { return guest.Cause.has_value() && !host.Left.empty(); }));
    EXPECT_EQ(*guest.Cause, vendor::RoomDisconnectCause::DisconnectByClientLogic);
    EXPECT_EQ(host.Left.front(), std::make_pair(2, std::string("observer")));
}

// A bare ENet peer that connects and asks for a room without authenticating; the refusal shows the
// server has taken it in.
struct SilentPeer {
    SilentPeer() : Host(enet_host_create(nullptr, 1, 2, 0, 0)) {}
    ~SilentPeer() {
        if (Host) enet_host_destroy(Host);
    }
    bool Connect(int port) {
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        return Host && enet_host_connect(Host, &address, 2, 0) != nullptr;
    }
    void Service() {
        ENetEvent event;
        while (enet_host_service(Host, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                vendor::RoomWriter request(vendor::RoomOp::CreateRoom);
                request.Text("room").I32(2);
                const auto& bytes = request.Bytes();
                enet_peer_send(event.peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) Dropped = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Refused = true;
                enet_packet_destroy(event.packet);
            }
        }
    }
    ENetHost* Host;
    bool Refused = false;
    bool Dropped = false;
};

TEST_F(RoomServerTest, PeersThatDoNotAuthenticateInTimeAreDroppedAndFreeTheirPlaces) {
    Player wearer;
    ASSERT_TRUE(ConnectAs(wearer, "wearer"));
    // Every other place is taken by a peer that never authenticates.
    std::vector<std::unique_ptr<SilentPeer>> silent;
    for (int i = 0; i < 63; ++i) {
        silent.push_back(std::make_unique<SilentPeer>());
        ASSERT_TRUE(silent.back()->Connect(m_Server.GetPort()));
    }
    const auto serviceSilent = [&] {
        for (auto& peer : silent) peer->Service();
    };
    const auto all = [&](bool SilentPeer::*flag) {
        return std::all_of(silent.begin(), silent.end(), [&](const auto& peer) { return (*peer).*flag; });
    };
    ASSERT_TRUE(Pump({&wearer}, [&] {
        serviceSilent();
        return all(&SilentPeer::Refused);
    }));

    // Just short of the deadline they are kept; at it they are dropped, the authenticated player is not.
    m_NowMs += std::chrono::duration_cast<std::chrono::milliseconds>(RoomServer::kAuthenticationDeadline).count() - 1;
    ASSERT_TRUE(wearer.Client.JoinRoom("before", 2));
    ASSERT_TRUE(Pump({&wearer}, [&] { return wearer.JoinFailed.has_value(); }));
    serviceSilent();
    EXPECT_FALSE(std::any_of(silent.begin(), silent.end(), [](const auto& peer) { return peer->Dropped; }));
    m_NowMs += 1;
    ASSERT_TRUE(Pump({&wearer}, [&] {
        serviceSilent();
        return all(&SilentPeer::Dropped);
    }));
    ASSERT_TRUE(wearer.Client.CreateRoom("after", 2));
    ASSERT_TRUE(Pump({&wearer}, [&] { return wearer.Created; }));
    EXPECT_FALSE(wearer.Cause.has_value());
    // Their places take a player again.
    Player observer;
    EXPECT_TRUE(ConnectAs(observer, "observer"));
}

TEST_F(RoomServerTest, JoinOfMissingRoomFailsAndUnreachableServerEndsConnect) {
    Player player;
    ASSERT_TRUE(ConnectAs(player, "alice"));
    ASSERT_TRUE(player.Client.JoinRoom("nowhere", 2));
    ASSERT_TRUE(Pump({&player}, [&] { return player.JoinFailed.has_value(); }));
    EXPECT_EQ(*player.JoinFailed, vendor::kRoomNotFound);
    EXPECT_FALSE(player.Client.Connect(kRoomAppId, Address(), "cn", {"alice", Sign("alice")}));  // already connected

    Player lost;
    EXPECT_FALSE(lost.Client.Connect(kRoomAppId, "127.0.0.1", "cn", {"alice", Sign("alice")}));
    EXPECT_FALSE(lost.Client.Connect(kRoomAppId, "127.0.0.1:99999", "cn", {"alice", Sign("alice")}));
}

}  // namespace
}  // namespace dirudu
