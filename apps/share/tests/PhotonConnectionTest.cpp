/*
 * Tests the connection that carries observer messages between two players, first its envelope
 * format and message pool alone, then whole sessions against a room server on loopback. A session
 * connects, creates or joins a room and then exchanges messages, each step waiting for the
 * completion of the one before. Handlers and completions run on the connection's service thread,
 * so the tests collect what they see in a locked record and poll it. Message factories are
 * registered for the whole process and therefore set up and removed around each test.
 */
#include "apps/share/observer/PhotonConnection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "app/dirudu-services/ImServer.h"
#include "app/dirudu-services/RoomServer.h"
#include "apps/share/observer/ThirdObserverMessages.h"
#include "engine/app/Application.h"
#include "engine/host/Host.h"

namespace dirudu::observer {
namespace {

constexpr std::int64_t kImAppId = 1400000001;
constexpr const char* kRoomAppId = "2c9d1f4a-5b6e-4d7c-8e9f-0a1b2c3d4e5f";

// Until the condition holds; the limit only ends a hang, far above what a busy machine takes.
bool WaitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asks a last time, in case the condition came true during the final sleep.
    return done();
}

// What a connection's handlers and completions saw, filled on its service thread.
struct Seen {
    std::mutex Lock;
    // The optionals separate an answer of false from no answer yet, which is what the waits look
    // for.
    std::optional<bool> Connected;
    std::optional<std::pair<bool, std::string>> Created;
    std::optional<bool> Joined;
    std::vector<std::pair<std::shared_ptr<IBaseMessage>, std::string>> Messages;
    int Entered = 0;

    // Runs a function under the lock and passes on its result. The mutex is not recursive, so the
    // function must not call With on the same record again.
    template <typename F>
    auto With(F f) {
        std::lock_guard lock(Lock);
        return f();
    }
};

class PhotonConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Port 0 lets the system choose a free one, which Settings later reads back from the
        // server.
        ASSERT_TRUE(m_Server.Start(0));
        // Ids 1, 2, 3 and 6 are registered. Id 5 is left out, and the tests use it as the unknown
        // one.
        m_Factories = {std::make_shared<CommonMessageFactory<SyncCameraParameterMessage>>(1),
                       std::make_shared<CommonMessageFactory<SyncViewerAndTargetPoseMessage>>(2),
                       std::make_shared<CommonMessageFactory<SyncOnlyViewerPoseMessage>>(3),
                       std::make_shared<CommonMessageFactory<StopSessionMessage>>(6)};
        for (const auto& factory : m_Factories) PhotonConnection::RegisterMessageFactory(factory);
    }
    void TearDown() override {
        for (const auto& factory : m_Factories) {
            // The registry is static, so a factory left in it would still be there for the next
            // test.
            PhotonConnection::UnRegisterMessageFactory(factory);
            factory->Dispose();
        }
    }

    PhotonSettings Settings(const std::string& userId, bool validSig = true) const {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        // The invalid variant is a genuine signature for another name: for wearer it signs
        // wearerx. It therefore fails on the user it belongs to and not on its form or its expiry.
        const std::string sig = m_Signer.Sign(ImServer::SignedFields(kImAppId, validSig ? userId : userId + "x"), now + 3600);
        return {kRoomAppId, "127.0.0.1:" + std::to_string(m_Server.GetPort()), userId, sig};
    }

    // The handlers keep a reference to the record, so the connection has to be disposed while the
    // record still exists.
    void Watch(PhotonConnection& connection, Seen& seen) {
        connection.AddRecvMessageHandler([&seen](const std::shared_ptr<IBaseMessage>& message, const std::string& sender) {
            seen.With([&] { seen.Messages.emplace_back(message, sender); });
            return true;
        });
        connection.SetOnPlayerEnterEvent([&seen] { seen.With([&] { ++seen.Entered; }); });
    }

    // True only if the completion came in time and reported success; a timeout and a refusal both
    // give false.
    bool Connect(PhotonConnection& connection, Seen& seen) {
        connection.Connect([&seen](bool ok) { seen.With([&] { seen.Connected = ok; }); });
        return WaitFor([&] { return seen.With([&] { return seen.Connected.has_value(); }); }) && *seen.Connected;
    }

    ServiceSigner m_Signer{"photon-test-secret"};
    RoomServer m_Server{m_Signer, kImAppId, kRoomAppId};
    std::vector<std::shared_ptr<IMessageFactory>> m_Factories;
};

TEST_F(PhotonConnectionTest, EnvelopeIsBigEndianIdThenPayload) {
    PhotonMessage envelope;
    envelope.id = 6;
    // Serialize advances the index past what it writes, so afterwards it is the length of the
    // payload.
    int index = 0;
    ASSERT_TRUE(StopSessionMessage().Serialize(envelope.buffer, index));
    envelope.count = index;
    std::vector<std::uint8_t> out;
    EXPECT_EQ(PhotonConnection::SerializePhotonMessage(out, envelope), 8u);
    // The first four bytes are the envelope's id with the high byte first. The payload after them
    // is the message's own and has its low byte first, so the 6 stands at opposite ends of the two
    // halves. Four and four bytes make the 8 returned.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 0, 6, 6, 0, 0, 0}));

    const auto message = PhotonConnection::DeserializePhotonMessage(out.data(), out.size());
    ASSERT_TRUE(message);
    EXPECT_EQ(message->ID(), 6);
}

TEST_F(PhotonConnectionTest, UnknownIdIsLoggedAndDropped) {
    engine::Host host;
    std::vector<std::string> lines;
    const auto token = engine::Application::logMessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
    // Read with the high byte first, the id is 5, for which no factory is registered.
    const std::vector<std::uint8_t> bytes = {0, 0, 0, 5, 5, 0, 0, 0};
    EXPECT_EQ(PhotonConnection::DeserializePhotonMessage(bytes.data(), bytes.size()), nullptr);
    // The handler writes to a local list, so it is removed before the test can end.
    engine::Application::logMessageReceived().Unsubscribe(token);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[PhotonConnection] DeserializePhotonMessage cannot create message: 5"),
              lines.end());
}

// Counts how often the pool releases an object for good, as opposed to keeping it idle.
struct Counted : StopSessionMessage {
    void Release() override { ++Released; }
    static inline int Released = 0;
};

TEST_F(PhotonConnectionTest, PoolKeepsAtMostThirtyIdle) {
    Counted::Released = 0;  // the count is the process's, and a repeated run counts again
    ObjectPool<Counted> pool;
    // The pool has room for 30, so the last of the 31 is released at once.
    for (int i = 0; i < 31; ++i) pool.RecycleObject(std::make_unique<Counted>());
    EXPECT_EQ(pool.IdleCount(), 30u);
    EXPECT_EQ(Counted::Released, 1);
    auto first = pool.RequestObject();
    EXPECT_EQ(pool.IdleCount(), 29u);
    pool.Destroy();
    EXPECT_EQ(pool.IdleCount(), 0u);
    // One was released on overflow and 29 on Destroy. The object still held in first is not the
    // pool's at that moment and is not counted.
    EXPECT_EQ(Counted::Released, 30);
}

TEST_F(PhotonConnectionTest, WrongSignatureFailsConnect) {
    PhotonConnection connection(Settings("wearer", false));
    Seen seen;
    EXPECT_FALSE(Connect(connection, seen));
    // Nobody disconnects here: after a refused sign-in the service loop has to end by itself.
    EXPECT_TRUE(WaitFor([&] { return !connection.IsServiceRunning(); }));
    connection.Dispose();
}

TEST_F(PhotonConnectionTest, WearerAndObserverExchangeMessagesInATwoPlayerRoom) {
    PhotonConnection wearer(Settings("wearer"));
    PhotonConnection observer(Settings("observer"));
    PhotonConnection third(Settings("third"));
    Seen wearerSeen, observerSeen, thirdSeen;
    Watch(wearer, wearerSeen);
    Watch(observer, observerSeen);
    ASSERT_TRUE(Connect(wearer, wearerSeen));

    // Connecting again answers at once without a second loop.
    bool again = false;
    // The completion runs inside the call this time, so a plain bool without the lock is enough.
    EXPECT_TRUE(wearer.Connect([&](bool ok) { again = ok; }));
    EXPECT_TRUE(again);

    wearer.CreateRoom("channel-7", [&](bool ok, const std::string& room) { wearerSeen.With([&] { wearerSeen.Created = {ok, room}; }); });
    ASSERT_TRUE(WaitFor([&] { return wearerSeen.With([&] { return wearerSeen.Created.has_value(); }); }));
    EXPECT_EQ(*wearerSeen.Created, std::make_pair(true, std::string("channel-7")));

    ASSERT_TRUE(Connect(observer, observerSeen));
    observer.JoinRoom("channel-7", [&](bool ok) { observerSeen.With([&] { observerSeen.Joined = ok; }); });
    ASSERT_TRUE(WaitFor([&] { return observerSeen.With([&] { return observerSeen.Joined.has_value(); }); }));
    EXPECT_TRUE(*observerSeen.Joined);
    // The creator is told of the observer only; its own entry into the room does not count.
    EXPECT_TRUE(WaitFor([&] { return wearerSeen.With([&] { return wearerSeen.Entered == 1; }); }));

    ASSERT_TRUE(Connect(third, thirdSeen));
    third.JoinRoom("channel-7", [&](bool ok) { thirdSeen.With([&] { thirdSeen.Joined = ok; }); });
    ASSERT_TRUE(WaitFor([&] { return thirdSeen.With([&] { return thirdSeen.Joined.has_value(); }); }));
    // The wearer and the observer already fill the room, so the third gets an answer, but a
    // refusal.
    EXPECT_FALSE(*thirdSeen.Joined);

    EXPECT_TRUE(observer.SendMessage(StopSessionMessage()));
    ASSERT_TRUE(observer.SendMessage(SyncCameraParameterMessage(60.0f, 1.7777778f, 1920, 1080)));
    const engine::Pose viewer{{1, 2, 3}, engine::Quaternion::identity};
    ASSERT_TRUE(observer.SendMessage(SyncOnlyViewerPoseMessage(viewer)));
    // Sending returns before the other side has the message, so the test waits for all three. The
    // checks below rely on them arriving in the order sent.
    ASSERT_TRUE(WaitFor([&] { return wearerSeen.With([&] { return wearerSeen.Messages.size() == 3; }); }));
    wearerSeen.With([&] {
        EXPECT_EQ(wearerSeen.Messages[0].first->ID(), 6);
        const auto* camera = dynamic_cast<SyncCameraParameterMessage*>(wearerSeen.Messages[1].first.get());
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->resolutionX, 1920);
        EXPECT_EQ(camera->resolutionY, 1080);
        const auto* pose = dynamic_cast<SyncOnlyViewerPoseMessage*>(wearerSeen.Messages[2].first.get());
        ASSERT_NE(pose, nullptr);
        EXPECT_EQ(pose->viewerPose.position.z, 3.0f);
        for (const auto& [message, sender] : wearerSeen.Messages) EXPECT_EQ(sender, "observer");
    });
    // The sender does not get its own messages back.
    EXPECT_TRUE(observerSeen.With([&] { return observerSeen.Messages.empty(); }));

    // A handled message goes back into its pool once let go.
    auto pool = ObjectPoolManager::Get<ObjectPool<SyncCameraParameterMessage>>();
    const std::size_t idle = pool->IdleCount();
    // The record holds the last reference to the messages. Only one of the three is a camera
    // message, so its pool grows by exactly one.
    wearerSeen.With([&] { wearerSeen.Messages.clear(); });
    EXPECT_EQ(pool->IdleCount(), idle + 1);

    for (PhotonConnection* connection : {&third, &observer, &wearer}) {
        connection->Disconnect();
        connection->Dispose();
        EXPECT_FALSE(connection->IsServiceRunning());
        // A disposed connection refuses to send by returning false.
        EXPECT_FALSE(connection->SendMessage(StopSessionMessage()));
    }
}

TEST_F(PhotonConnectionTest, DisposeWhileMessagesStreamStopsTheLoopBeforeItReturns) {
    PhotonConnection wearer(Settings("wearer"));
    PhotonConnection observer(Settings("observer"));
    Seen wearerSeen, observerSeen;
    Watch(wearer, wearerSeen);
    ASSERT_TRUE(Connect(wearer, wearerSeen));
    wearer.CreateRoom("stream", [&](bool ok, const std::string& room) { wearerSeen.With([&] { wearerSeen.Created = {ok, room}; }); });
    ASSERT_TRUE(WaitFor([&] { return wearerSeen.With([&] { return wearerSeen.Created.has_value(); }); }));
    ASSERT_TRUE(Connect(observer, observerSeen));
    observer.JoinRoom("stream", [&](bool ok) { observerSeen.With([&] { observerSeen.Joined = ok; }); });
    // Waits for a successful join and not just for an answer, as the stream below needs both
    // players in the room.
    ASSERT_TRUE(WaitFor([&] { return observerSeen.With([&] { return observerSeen.Joined.value_or(false); }); }));

    std::atomic<bool> sending{true};
    // Sends from a thread of its own, so messages keep arriving while the wearer is being
    // disposed.
    std::thread sender([&] {
        const SyncOnlyViewerPoseMessage pose(engine::Pose::identity);
        while (sending.load()) {
            observer.SendMessage(pose);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Five messages show that the stream is running, so Dispose really meets a busy loop.
    ASSERT_TRUE(WaitFor([&] { return wearerSeen.With([&] { return wearerSeen.Messages.size() >= 5; }); }));
    wearer.Dispose();
    EXPECT_FALSE(wearer.IsServiceRunning());
    // Read after Dispose has returned. From then on no handler may run, so this number must stay
    // the same although the observer is still sending.
    const std::size_t received = wearerSeen.With([&] { return wearerSeen.Messages.size(); });
    // Four service periods give a loop that had survived enough time to deliver something.
    std::this_thread::sleep_for(PhotonConnection::kServicePeriod * 4);
    EXPECT_EQ(wearerSeen.With([&] { return wearerSeen.Messages.size(); }), received);
    sending = false;
    // The thread uses the observer, so it has to end before the observer is disposed.
    sender.join();
    observer.Dispose();
}

TEST_F(PhotonConnectionTest, OtherEventCodesAndUnknownIdsReachNoHandler) {
    PhotonConnection wearer(Settings("wearer"));
    Seen seen;
    Watch(wearer, seen);
    ASSERT_TRUE(Connect(wearer, seen));
    wearer.CreateRoom("room-x", [&](bool ok, const std::string& room) { seen.With([&] { seen.Created = {ok, room}; }); });
    ASSERT_TRUE(WaitFor([&] { return seen.With([&] { return seen.Created.has_value(); }); }));

    // A bare room client stands in for the phone, raising events of its own choosing.
    struct Phone : vendor::IRoomCallbacks {
        void OnConnectedToMaster() override { Master = true; }
        void OnJoinedRoom() override { Joined = true; }
        // Plain flags are enough here: the callbacks run inside Service, which the test calls on
        // its own thread.
        bool Master = false;
        bool Joined = false;
    } phone;
    vendor::RoomClient client;
    client.SetCallbacks(&phone);
    const PhotonSettings settings = Settings("observer");
    ASSERT_TRUE(client.Connect(settings.AppId, settings.NameServer, "cn", {settings.UserId, settings.UserSig}));
    ASSERT_TRUE(WaitFor([&] { client.Service(); return phone.Master; }));
    ASSERT_TRUE(client.JoinRoom("room-x", 2));
    ASSERT_TRUE(WaitFor([&] { client.Service(); return phone.Joined; }));

    // The id is passed separately from the message, so an envelope can carry an id that does not
    // belong to its payload.
    auto envelopeOf = [](const IBaseMessage& message, int id) {
        PhotonMessage envelope;
        envelope.id = id;
        int index = 0;
        message.Serialize(envelope.buffer, index);
        envelope.count = index;
        return envelope;
    };
    const PhotonMessage stop = envelopeOf(StopSessionMessage(), 6);
    const PhotonMessage unknown = envelopeOf(StopSessionMessage(), 5);
    const PhotonMessage camera = envelopeOf(SyncCameraParameterMessage(50.0f, 1.0f, 640, 640), 1);
    // The first event has a known message under another event code, the second the right code with
    // an unregistered id. Only the third has both right. It goes last, so that its arrival shows
    // the connection still works after the other two.
    ASSERT_TRUE(client.RaiseEvent(11, PhotonConnection::kMessageTypeCode, &stop, true));
    ASSERT_TRUE(client.RaiseEvent(10, PhotonConnection::kMessageTypeCode, &unknown, true));
    ASSERT_TRUE(client.RaiseEvent(10, PhotonConnection::kMessageTypeCode, &camera, true));
    ASSERT_TRUE(WaitFor([&] {
        client.Service();
        return seen.With([&] { return !seen.Messages.empty(); });
    }));
    // Leaves time for an event that should have been dropped to turn up late; the size check below
    // would then find more than one message.
    std::this_thread::sleep_for(PhotonConnection::kServicePeriod * 3);
    seen.With([&] {
        ASSERT_EQ(seen.Messages.size(), 1u);
        EXPECT_EQ(seen.Messages[0].first->ID(), 1);
        EXPECT_EQ(seen.Messages[0].second, "observer");
    });
    client.Disconnect();
    client.Service();
    wearer.Dispose();
}

}  // namespace
}  // namespace dirudu::observer
