/*
 * Runs a real ImServer on a local port against real clients and checks what gets stored, stamped,
 * delivered, refused and revoked. The fixture owns a movable clock, a signer and the server,
 * starts the server before each test, and hands out users that are already logged in. A User sends
 * through its client and then polls until the completion has filled a slot or five seconds have
 * gone, while its listener collects incoming batches. Most tests leave B offline first, so that
 * kept messages can be examined at its login. Two derived fixtures shrink the server's limits to
 * make their effects quick to reach.
 */
#include "app/dirudu-services/ImServer.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "vendor/im/ImClient.h"
#include "vendor/net/LengthFrame.h"

namespace dirudu {
namespace {

constexpr std::int64_t kAppId = 1400000001;

// One user's client with what its completions and listener saw.
struct User {
    struct Done {
        // Starts at -1 so that a send whose completion never came still reads as a failure to the
        // caller.
        int Code = -1;
        std::string Desc;
        std::string Data;
    };

    // The listener captures this, so a User must stay at one address once built; LoggedIn
    // therefore keeps it on the heap and hands out the pointer.
    User(int port, std::string id) : Id(std::move(id)) {
        vendor::ImConfig config;
        config.ServerPort = port;
        Client.Init(kAppId, config);
        Client.SetRecvNewMsgCallback([this](const std::vector<vendor::ImMessage>& messages, const std::string&) {
            Deliveries.push_back(messages);
        });
    }
    // The slot is captured by reference and has to outlive the completion. Neither the slot nor
    // Deliveries is locked, which holds only as long as the client calls back on the thread that
    // polls it.
    vendor::ImClient::Completion Record(std::optional<Done>& slot) {
        return [&slot](int code, const std::string& desc, const std::string& data, const std::string&) {
            slot = Done{code, desc, data};
        };
    }
    // Polls until the completion came (or a few seconds passed, which fails the caller's checks).
    void PollFor(const std::optional<Done>& slot) { PollUntil([&] { return slot.has_value(); }); }
    template <typename Pred>
    void PollUntil(Pred done) {
        // Time is taken from the steady clock, not from the fixture's m_Now, so moving the test's
        // clock by hours neither ends nor prolongs a wait. The condition is tested before the
        // first poll, so one that already holds returns at once.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Client.Poll();
            std::this_thread::yield();
        }
    }
    int Login(const std::string& sig) {
        std::optional<Done> done;
        Client.Login(Id, sig, Record(done));
        PollFor(done);
        // Returns -1 when no completion arrived, which lets a caller tell a silent server from one
        // that refused.
        return done ? done->Code : -1;
    }
    Done Send(const std::string& to, const vendor::ImMessage& message) {
        std::optional<Done> done;
        Client.MsgSendNewMsg(to, vendor::ImConvType::C2C, message, nullptr, Record(done));
        PollFor(done);
        return done.value_or(Done{});
    }

    std::string Id;
    vendor::ImClient Client;
    std::vector<std::vector<vendor::ImMessage>> Deliveries;
};

vendor::ImMessage Text(const std::string& text) {
    vendor::ImMessage message;
    message.Elems.push_back({vendor::ImElemType::Text, text});
    // Gives each message a second payload beside the text, so that a test can check it reaches the
    // receiver unchanged.
    message.CloudCustomData = "IM local custom data";
    return message;
}

class ImServerTest : public ::testing::Test {
protected:
    // Options go into the server's constructor, so a derived fixture has to pass its limits up
    // through here; the default argument serves the plain tests.
    explicit ImServerTest(ImServer::Options options = {}) : m_Server(m_Signer, options) {}

    void SetUp() override {
        // The clock is installed before Start, so no request can be stamped with another time.
        // Only the three ids added next are known to the server, which is why a send to any other
        // name can be tested as unknown.
        m_Server.SetClock([this] { return m_Now.load(); });
        for (const char* id : {"A", "B", "C"}) m_Server.AddUser(id, std::string("user ") + id);
        ASSERT_TRUE(m_Server.Start());
    }
    // Signs for one hour from the current test time. After a test moves m_Now further than that, a
    // new login needs a new signature, so the tests call this again instead of keeping the string.
    std::string Sig(const std::string& userId, std::int64_t appId = kAppId) const {
        return m_Signer.Sign(ImServer::SignedFields(appId, userId), m_Now + 3600);
    }
    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
    // caller gets a user even when the login failed.
    std::unique_ptr<User> LoggedIn(const std::string& id) {
        auto user = std::make_unique<User>(m_Server.GetPort(), id);
        EXPECT_EQ(user->Login(Sig(id)), vendor::kImOk) << id;
        return user;
    }

    // Atomic because the server may read the clock from its own threads while a test moves it. It
    // stands before m_Server, so it is built earlier and destroyed later than the server whose
    // clock lambda reads it. m_Signer comes first for the same reason, as the server is
    // constructed with it.
    std::atomic<std::int64_t> m_Now{1'700'000'000};
    ServiceSigner m_Signer{"test secret"};
    ImServer m_Server;
};

TEST_F(ImServerTest, AMessageToAnOfflineUserArrivesAtItsLoginOldestFirstWithTheOriginalServerTime) {
    auto a = LoggedIn("A");
    const std::int64_t sentAt = m_Now;
    EXPECT_EQ(a->Send("B", Text("first")).Code, vendor::kImOk);
    m_Now += 60;
    EXPECT_EQ(a->Send("B", Text("second")).Code, vendor::kImOk);

    m_Now += 3 * 3600;
    auto b = LoggedIn("B");
    b->PollUntil([&] { return !b->Deliveries.empty(); });
    // Both kept messages must come in a single batch, in the order sent. Their stamps are the
    // times of sending, 60 seconds apart, and not the time of the login three hours later.
    ASSERT_EQ(b->Deliveries.size(), 1u);
    const auto& kept = b->Deliveries[0];
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Elems.at(0).Text, "first");
    EXPECT_EQ(kept[0].ServerTime, sentAt);
    EXPECT_EQ(kept[1].Elems.at(0).Text, "second");
    EXPECT_EQ(kept[1].ServerTime, sentAt + 60);
    EXPECT_EQ(kept[0].Sender, "A");
    // A conversation is named after the other party: the receiver B sees A here, while the
    // sender's own copy of a message names B.
    EXPECT_EQ(kept[0].ConvId, "A");
    EXPECT_NE(kept[0].MsgId, kept[1].MsgId);
    // The client's view of the server time is allowed two seconds of drift, unlike the message
    // stamps, which must match exactly.
    EXPECT_NEAR(static_cast<double>(b->Client.GetServerTime()), static_cast<double>(m_Now.load()), 2.0);

    // Handed over once: a second login finds nothing kept.
    b->Deliveries.clear();
    EXPECT_EQ(b->Login(Sig("B")), vendor::kImOk);
    // A logged in more than three hours ago by the test's clock, with a signature good for one
    // hour. The send still succeeds, so the expiry matters at login and not for a session already
    // open.
    EXPECT_EQ(a->Send("B", Text("live")).Code, vendor::kImOk);
    b->PollUntil([&] { return !b->Deliveries.empty(); });
    ASSERT_EQ(b->Deliveries.size(), 1u);
    EXPECT_EQ(b->Deliveries[0].at(0).Elems.at(0).Text, "live");
}

TEST_F(ImServerTest, TheReceiverSeesTheLoggedInSenderTimeAndIdWhateverTheSenderClaims) {
    auto a = LoggedIn("A");
    auto b = LoggedIn("B");
    // Sender, time and id are all filled with false values; the server has to overwrite each of
    // them, yet leave the custom data as it was.
    vendor::ImMessage forged = Text("hello");
    forged.Sender = "C";
    forged.ServerTime = 1;
    forged.MsgId = "forged";
    const User::Done sent = a->Send("B", forged);
    ASSERT_EQ(sent.Code, vendor::kImOk);

    b->PollUntil([&] { return !b->Deliveries.empty(); });
    ASSERT_EQ(b->Deliveries.size(), 1u);
    const vendor::ImMessage& got = b->Deliveries[0].at(0);
    EXPECT_EQ(got.Sender, "A");
    EXPECT_EQ(got.ServerTime, m_Now.load());
    EXPECT_NE(got.MsgId, "forged");
    EXPECT_EQ(got.CloudCustomData, "IM local custom data");

    // The completion's data is the stamped message, seen from the sender.
    vendor::ImMessage echoed;
    ASSERT_TRUE(vendor::FromJson(nlohmann::json::parse(sent.Data), echoed));
    EXPECT_EQ(echoed.MsgId, got.MsgId);
    EXPECT_EQ(echoed.Sender, "A");
    EXPECT_EQ(echoed.ConvId, "B");
}

TEST_F(ImServerTest, LoginsWithoutAValidSignatureFailAndLeaveTheClientUnableToSend) {
    const std::int64_t now = m_Now;
    const struct {
        const char* name;
        std::string sig;
    } cases[] = {
        {"another user's", Sig("B")},
        {"another application's", Sig("A", kAppId + 1)},
        {"expired", m_Signer.Sign(ImServer::SignedFields(kAppId, "A"), now)},
        {"another secret's", ServiceSigner("other").Sign(ImServer::SignedFields(kAppId, "A"), now + 60)},
        {"unsigned expiry", std::to_string(now + 60)},
        {"garbage", "x.y"},
    };
    for (const auto& c : cases) {
        User a(m_Server.GetPort(), "A");
        const int code = a.Login(c.sig);
        EXPECT_NE(code, vendor::kImOk) << c.name;
        // A refusal must be an answer: -1 would mean that the wait ran out with no completion at
        // all.
        EXPECT_NE(code, -1) << c.name << ": no completion";
        EXPECT_NE(a.Send("B", Text("hi")).Code, vendor::kImOk) << c.name;
    }
}

TEST_F(ImServerTest, ASendToAnUnknownUserCompletesWithANonZeroCode) {
    auto a = LoggedIn("A");
    const User::Done sent = a->Send("nobody", Text("hi"));
    EXPECT_EQ(sent.Code, vendor::kImUnknownUser);
    // The same connection goes on working after the refusal, and C, known but offline, is a valid
    // receiver.
    EXPECT_EQ(a->Send("C", Text("hi")).Code, vendor::kImOk);
}

TEST_F(ImServerTest, FramesThatAreNotJsonOrNestTooDeeplyAreRefusedAndTheConnectionStaysUsable) {
    asio::io_context io;
    asio::ip::tcp::socket raw(io);
    raw.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_Server.GetPort())});
    // Sends one frame and waits for one frame back: the header is read first, because its length
    // says how large the body buffer must be. If the server closes the connection, the asio calls
    // throw and the test fails, so each round also proves that the socket is still open.
    const auto exchange = [&](const std::string& payload) {
        asio::write(raw, asio::buffer(vendor::EncodeFrame(payload)));
        unsigned char header[vendor::kFrameHeaderBytes];
        asio::read(raw, asio::buffer(header));
        std::string body(vendor::DecodeFrameLength(header), '\0');
        asio::read(raw, asio::buffer(body));
        return nlohmann::json::parse(body);
    };
    // Three kinds of bad payload: text that is no JSON, 2000 arrays nested in each other, and
    // valid JSON that is an array where an object is wanted.
    for (const std::string& bad : {std::string("not json"), std::string(2000, '['), std::string("[1,2]")}) {
        const nlohmann::json answer = exchange(bad);
        EXPECT_EQ(answer.value("op", ""), "error") << bad.substr(0, 10);
        EXPECT_EQ(answer.value("code", 0), vendor::kImBadRequest) << bad.substr(0, 10);
    }
    // Logging in over the same socket shows that the three refusals did no lasting harm. The 7 has
    // to come back, since it ties an answer to its request.
    const nlohmann::json login = exchange(
        nlohmann::json{{"op", "login"}, {"seq", 7}, {"appId", kAppId}, {"userId", "C"}, {"userSig", Sig("C")}}.dump());
    EXPECT_EQ(login.value("code", -1), vendor::kImOk);
    EXPECT_EQ(login.value("seq", 0), 7);

    auto a = LoggedIn("A");
    EXPECT_EQ(a->Send("C", Text("still served")).Code, vendor::kImOk);
    // C sends nothing this time, so the frame read here is one that the server pushed of its own
    // accord.
    const nlohmann::json delivered = [&] {
        unsigned char header[vendor::kFrameHeaderBytes];
        asio::read(raw, asio::buffer(header));
        std::string body(vendor::DecodeFrameLength(header), '\0');
        asio::read(raw, asio::buffer(body));
        return nlohmann::json::parse(body);
    }();
    EXPECT_EQ(delivered.value("op", ""), "messages");
}

class ImServerSmallStoreTest : public ImServerTest {
protected:
    static ImServer::Options Small() {
        ImServer::Options options;
        options.MaxKeptPerUser = 3;
        options.MaxKeptSeconds = 100;
        return options;
    }
    ImServerSmallStoreTest() : ImServerTest(Small()) {}
};

TEST_F(ImServerSmallStoreTest, KeptMessagesAreBoundedByCountAndAge) {
    auto a = LoggedIn("A");
    // By B's login this message is 110 seconds old, past the limit of 100. The next three are 60
    // seconds old and the last is new, which makes four within the age limit; the count of three
    // then leaves the newest three.
    a->Send("B", Text("too old"));
    m_Now += 50;
    for (const char* text : {"dropped", "kept 1", "kept 2"}) a->Send("B", Text(text));
    m_Now += 60;
    a->Send("B", Text("kept 3"));

    auto b = LoggedIn("B");
    b->PollUntil([&] { return !b->Deliveries.empty(); });
    ASSERT_EQ(b->Deliveries.size(), 1u);
    std::vector<std::string> texts;
    for (const auto& message : b->Deliveries[0]) texts.push_back(message.Elems.at(0).Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept 1", "kept 2", "kept 3"}));
}

class ImServerSmallQueueTest : public ImServerTest {
protected:
    static constexpr std::size_t kBound = 256 * 1024;
    static ImServer::Options Small() {
        ImServer::Options options;
        options.MaxQueuedBytes = kBound;
        return options;
    }
    ImServerSmallQueueTest() : ImServerTest(Small()) {}
    // A connection that reads nothing once it is open, with little room for what comes.
    std::unique_ptr<asio::ip::tcp::socket> Deaf(asio::io_context& io) {
        auto raw = std::make_unique<asio::ip::tcp::socket>(io);
        raw->open(asio::ip::tcp::v4());
        // Set before connecting, because TCP agrees on its window scaling during the handshake. A
        // small buffer here makes the unread data back up into the server's queue sooner.
        raw->set_option(asio::socket_base::receive_buffer_size(4096));
        raw->connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_Server.GetPort())});
        return raw;
    }
};

TEST_F(ImServerSmallQueueTest, APeerThatNeverReadsIsDroppedBeforeItsQueuePassesTheBound) {
    // Before logging in: every unreadable frame is answered, none of the answers is read.
    asio::io_context io;
    auto raw = Deaf(io);
    std::string batch;
    for (int i = 0; i < 10000; ++i) batch += vendor::EncodeFrame("x");
    std::size_t peak = 0;
    asio::error_code error;
    // Ends at the first write error, which is how the closing by the server shows on this side.
    // The 300 rounds, three million frames in all, only keep the loop finite.
    for (int round = 0; round < 300 && !error; ++round) {
        asio::write(*raw, asio::buffer(batch), error);
        peak = std::max(peak, m_Server.QueuedBytes());
    }
    EXPECT_TRUE(error) << "the server never closed the connection";
    EXPECT_LE(peak, kBound);

    // Logged in: another user's messages pile up for it.
    raw = Deaf(io);
    asio::write(*raw, asio::buffer(vendor::EncodeFrame(
                          nlohmann::json{{"op", "login"}, {"appId", kAppId}, {"userId", "C"}, {"userSig", Sig("C")}}.dump())));
    auto a = LoggedIn("A");
    const std::string text(32 * 1024, 'm');
    // The queue also reads 0 before anything has piled up, so an empty queue counts as the drop
    // only after it has once reached half the bound, 128 KiB, or about four of these 32 KiB texts.
    bool high = false, dropped = false;
    peak = 0;
    for (int i = 0; i < 2000 && !dropped; ++i) {
        ASSERT_EQ(a->Send("C", Text(text)).Code, vendor::kImOk);
        const std::size_t queued = m_Server.QueuedBytes();
        peak = std::max(peak, queued);
        high = high || queued >= kBound / 2;
        dropped = high && queued == 0;
    }
    EXPECT_TRUE(dropped) << "the queue was never let go";
    // The total counts the sender's own acknowledgements in flight beside the deaf receiver's queue.
    EXPECT_LE(peak, kBound + 16 * 1024);
    // What came after the drop waits for the next login.
    EXPECT_EQ(a->Send("C", Text("after the drop")).Code, vendor::kImOk);
    auto c = LoggedIn("C");
    c->PollUntil([&] { return !c->Deliveries.empty(); });
    ASSERT_FALSE(c->Deliveries.empty());
    // Earlier texts may have been kept for C as well, so only the newest message of the last batch
    // is compared.
    EXPECT_EQ(c->Deliveries.back().back().Elems.at(0).Text, "after the drop");
}

TEST_F(ImServerTest, ARevokedKeptMessageIsNeverDeliveredAndOnlyItsSenderMayRevokeIt) {
    auto a = LoggedIn("A");
    auto c = LoggedIn("C");
    const User::Done sent = a->Send("B", Text("oops"));
    vendor::ImMessage message;
    ASSERT_TRUE(vendor::FromJson(nlohmann::json::parse(sent.Data), message));

    std::optional<User::Done> byOther;
    c->Client.MsgRevoke("B", vendor::ImConvType::C2C, message, c->Record(byOther));
    c->PollFor(byOther);
    ASSERT_TRUE(byOther);
    // Another user's attempt gets the same answer as a message that does not exist, and the
    // message stays revocable for its sender.
    EXPECT_EQ(byOther->Code, vendor::kImNoSuchMessage);

    std::optional<User::Done> bySender;
    a->Client.MsgRevoke("B", vendor::ImConvType::C2C, message, a->Record(bySender));
    a->PollFor(bySender);
    ASSERT_TRUE(bySender);
    EXPECT_EQ(bySender->Code, vendor::kImOk);

    // Gives B something to wait for. Without it, an empty inbox could mean either that the revoke
    // worked or that the delivery had not come yet.
    a->Send("B", Text("after"));
    auto b = LoggedIn("B");
    b->PollUntil([&] { return !b->Deliveries.empty(); });
    ASSERT_EQ(b->Deliveries.size(), 1u);
    ASSERT_EQ(b->Deliveries[0].size(), 1u);
    EXPECT_EQ(b->Deliveries[0][0].Elems.at(0).Text, "after");
}

}  // namespace
}  // namespace dirudu
