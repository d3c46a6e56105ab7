/*
 * Runs a real relay on a local port and checks what its members see, through engines or through
 * plain sockets that speak the wire format by hand. A test signs a token, joins with it and polls
 * until the expected event turns up as text in the peer's list. Relay and engines share one test
 * clock in the relay fixtures, so token expiry is reached by adding seconds instead of waiting.
 * The last test turns this round: it plays the relay itself and sends malformed frames to an
 * engine.
 */
#include "app/dirudu-services/RtcRelay.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "vendor/net/LengthFrame.h"
#include "vendor/rtc/RtcEngine.h"
#include "vendor/rtc/RtcWire.h"

namespace dirudu {
namespace {

const std::string kAppId = "5f0c1e2d";
const std::string kChannel = "room-1";

// Checks the condition before it steps, so one that already holds costs no step. The ten seconds
// run on the steady clock, not on the test clock, so moving the test time does not change a wait.
// An empty step waits for something that must happen without this thread's help.
template <typename Pred>
bool Eventually(Pred done, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::yield();
    }
    return true;
}

// One engine with the events it was given, as text.
struct Peer {
    // The handlers capture this, and the clock captures now by reference. A peer must therefore
    // stay at its address, and the clock variable must outlive the engine.
    Peer(int port, std::atomic<std::int64_t>& now, std::string account) : Account(std::move(account)) {
        vendor::RtcEngineContext context;
        context.AppId = kAppId;
        context.RelayPort = port;
        context.Clock = [&now] { return now.load(); };
        Engine = std::make_unique<vendor::RtcEngine>(context);
        vendor::RtcEventHandler handler;
        handler.OnJoinChannelSuccess = [this](const std::string&, std::uint32_t uid, int) {
            Uid = uid;
            Events.push_back("joined");
        };
        handler.OnUserJoined = [this](std::uint32_t uid, int) { Events.push_back("userJoined " + std::to_string(uid)); };
        handler.OnUserOffline = [this](std::uint32_t uid, int reason) {
            Events.push_back("userOffline " + std::to_string(uid) + " " + std::to_string(reason));
        };
        handler.OnError = [this](int code, const std::string&) { Events.push_back("error " + std::to_string(code)); };
        handler.OnConnectionLost = [this] { Events.push_back("connectionLost"); };
        handler.OnRequestToken = [this] { Events.push_back("requestToken"); };
        handler.OnTokenPrivilegeWillExpire = [this](const std::string&) { Events.push_back("tokenWillExpire"); };
        handler.OnUserMuteAudio = [this](std::uint32_t uid, bool muted) {
            Events.push_back("muteAudio " + std::to_string(uid) + " " + (muted ? "1" : "0"));
        };
        Engine->SetEventHandler(handler);
        Engine->EnableVideo();
        Engine->SetExternalVideoSource(true);
        Engine->SetExternalAudioSource(true, vendor::kRtcSampleRate, 1);
        Engine->SetExternalAudioSink(true, vendor::kRtcSampleRate, 1);
    }
    // Compares the whole text and leaves the event in the list. An earlier event therefore
    // satisfies a later wait for the same text, unless Events is cleared in between.
    bool Has(const std::string& event) const { return std::find(Events.begin(), Events.end(), event) != Events.end(); }
    bool WaitFor(const std::string& event) {
        return Eventually([&] { return Has(event); }, [&] { Engine->Poll(); });
    }
    // An error event ends the wait at once, so a refused join returns false without using up the
    // ten seconds. Errors already in the list count too, so a refused peer needs its Events
    // cleared before a second try.
    bool Join(const std::string& token, const std::string& channel = kChannel) {
        Engine->JoinChannelWithUserAccount(token, channel, Account);
        return Eventually([&] { return Has("joined") || std::any_of(Events.begin(), Events.end(), [](const std::string& e) {
                                           return e.starts_with("error");
                                       }); },
                          [&] { Engine->Poll(); }) &&
               Has("joined");
    }

    std::string Account;
    std::unique_ptr<vendor::RtcEngine> Engine;
    std::vector<std::string> Events;
    std::uint32_t Uid = 0;
};

class RtcRelayTest : public ::testing::Test {
protected:
    explicit RtcRelayTest(RtcRelay::Options options = {}) : m_Relay(m_Signer, options) {}
    void SetUp() override {
        m_Relay.SetClock([this] { return m_Now.load(); });
        ASSERT_TRUE(m_Relay.Start());
    }
    std::string Token(const std::string& account, const std::string& channel = kChannel, std::int64_t life = 3600,
                      const std::string& appId = kAppId) const {
        // The signed expiry is an absolute time: with the clock at 1'700'000'000 and a life of
        // 3600 it is 1'700'003'600. A life of 0 ends at the current second, which the relay
        // already counts as expired.
        return m_Signer.Sign(RtcRelay::TokenFields(appId, channel, account), m_Now + life);
    }
    std::unique_ptr<Peer> Joined(const std::string& account) {
        auto peer = std::make_unique<Peer>(m_Relay.GetPort(), m_Now, account);
        // A fatal assertion needs a function that returns void, so a failed join is only recorded
        // here and the peer is returned all the same.
        EXPECT_TRUE(peer->Join(Token(account))) << account;
        return peer;
    }

    // Declared before the relay, so it is destroyed after it; the relay's clock reads it until
    // then. It is atomic because the test moves it while the relay and the engines may be reading
    // it.
    std::atomic<std::int64_t> m_Now{1'700'000'000};
    ServiceSigner m_Signer{"relay test secret"};
    RtcRelay m_Relay;
};

TEST_F(RtcRelayTest, AJoinWithoutAValidTokenIsRefusedWithAnErrorEvent) {
    const struct {
        const char* name;
        std::string token;
        int code;
    } cases[] = {
        {"another channel's", Token("A", "room-2"), vendor::kRtcErrInvalidToken},
        {"another account's", Token("B"), vendor::kRtcErrInvalidToken},
        {"another application's", Token("A", kChannel, 3600, "other-app"), vendor::kRtcErrInvalidToken},
        {"another secret's", ServiceSigner("x").Sign(RtcRelay::TokenFields(kAppId, kChannel, "A"), m_Now + 60),
         vendor::kRtcErrInvalidToken},
        {"expired", Token("A", kChannel, 0), vendor::kRtcErrTokenExpired},
        {"garbage", "1.2", vendor::kRtcErrInvalidToken},
    };
    for (const auto& c : cases) {
        // A new peer for each case, since an error left in the list would end the next Join early.
        // The last check shows that a refused join leaves no empty channel behind.
        Peer a(m_Relay.GetPort(), m_Now, "A");
        EXPECT_FALSE(a.Join(c.token)) << c.name;
        EXPECT_TRUE(a.Has("error " + std::to_string(c.code))) << c.name;
        EXPECT_FALSE(m_Relay.QueryChannel(kAppId, kChannel).Exists) << c.name;
    }
}

// Times from the start: at 0 the token has 100 s left and no warning comes, at +70 it has 30 s
// left and the warning comes, at +100 it has run out. The renewal made then lasts to +1100: at
// +600 there are 500 s left and no warning, at +1075 there are 25 s left and a new one.
TEST_F(RtcRelayTest, TheTokenWarnsBeforeItExpiresAndARenewalKeepsTheUid) {
    auto a = std::make_unique<Peer>(m_Relay.GetPort(), m_Now, "A");
    ASSERT_TRUE(a->Join(Token("A", kChannel, 100)));  // expires at +100
    const std::uint32_t uid = a->Uid;
    a->Engine->Poll();
    EXPECT_FALSE(a->Has("tokenWillExpire"));
    m_Now += 70;
    EXPECT_TRUE(a->WaitFor("tokenWillExpire"));
    EXPECT_FALSE(a->Has("requestToken"));
    m_Now += 30;
    EXPECT_TRUE(a->WaitFor("requestToken"));

    // A token for something else is refused and changes nothing; a fresh one is taken.
    EXPECT_EQ(a->Engine->RenewToken(Token("A", "room-2")), 0);
    EXPECT_TRUE(a->WaitFor("error " + std::to_string(vendor::kRtcErrInvalidToken)));
    EXPECT_EQ(a->Engine->RenewToken(Token("A", kChannel, 1000)), 0);  // expires at +1100
    // Without this the first warning would still be listed: the check for silence below would
    // fail, and the last wait would pass at once.
    a->Events.clear();
    // B's arrival shows that A is still a member after its expiry and the refused renewal: A hears
    // of B, and B finds A under the old uid.
    auto b = Joined("B");
    EXPECT_TRUE(a->WaitFor("userJoined " + std::to_string(b->Uid)));
    EXPECT_TRUE(b->Has("userJoined " + std::to_string(uid)));
    EXPECT_EQ(a->Engine->GetLocalUid(), uid);
    // The renewed token's expiry counts, with its warning again.
    m_Now += 500;
    for (int i = 0; i < 20; ++i) a->Engine->Poll();
    EXPECT_FALSE(a->Has("tokenWillExpire"));
    m_Now += 475;
    EXPECT_TRUE(a->WaitFor("tokenWillExpire"));
}

TEST_F(RtcRelayTest, MembersSeeEachOtherComeAndGoOnlyThroughPoll) {
    auto a = Joined("A");
    auto b = Joined("B");
    EXPECT_NE(a->Uid, b->Uid);
    EXPECT_TRUE(a->WaitFor("userJoined " + std::to_string(b->Uid)));
    EXPECT_TRUE(b->Has("userJoined " + std::to_string(a->Uid)));

    // The relay has told A that B left, but A hears it only when it polls. B leaves with pictures
    // still on their way: the leave follows them.
    const std::size_t heard = a->Events.size();
    std::mt19937 random(3);
    std::vector<std::uint8_t> noise(640 * 480 * 4);
    for (int i = 0; i < 4; ++i) {
        for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
        b->Engine->PushVideoFrame(noise.data(), 640, 480);
    }
    b->Engine->LeaveChannel();
    // The empty step matters: polling A here would deliver the event and spoil the next check,
    // which needs A's list unchanged although the relay has already dropped B.
    ASSERT_TRUE(Eventually([&] { return m_Relay.QueryChannel(kAppId, kChannel).Accounts.size() == 1; }, [] {}));
    EXPECT_EQ(a->Events.size(), heard);
    // The last number is the reason: 0 after the member's own leave, 1 further down after the
    // relay has cut the user.
    EXPECT_TRUE(a->WaitFor("userOffline " + std::to_string(b->Uid) + " 0"));

    auto c = Joined("C");
    EXPECT_TRUE(a->WaitFor("userJoined " + std::to_string(c->Uid)));
    ASSERT_TRUE(m_Relay.CutUser(kAppId, kChannel, "C"));
    EXPECT_TRUE(a->WaitFor("userOffline " + std::to_string(c->Uid) + " 1"));
    EXPECT_TRUE(c->WaitFor("connectionLost"));

    auto d = Joined("D");
    ASSERT_TRUE(m_Relay.DissolveChannel(kAppId, kChannel));
    EXPECT_TRUE(a->WaitFor("error 123"));
    EXPECT_TRUE(d->WaitFor("error 123"));
    EXPECT_FALSE(m_Relay.QueryChannel(kAppId, kChannel).Exists);
}

// The glasses' disconnect listeners leave the channel from their own thread while the main thread
// goes on polling the engine (ThreadSanitizer sees the two meet without the engine's lock).
TEST_F(RtcRelayTest, AMemberLeavesFromAnotherThreadWhileItsMainThreadPolls) {
    auto a = Joined("A");
    auto b = Joined("B");
    ASSERT_TRUE(a->WaitFor("userJoined " + std::to_string(b->Uid)));
    std::thread listener([&b] { EXPECT_EQ(b->Engine->LeaveChannel(), 0); });
    b->Engine->Poll();
    // An EXPECT and not an ASSERT: returning early would destroy a thread that is still joinable,
    // which terminates the process. The thread also holds b by reference, so it has to be joined
    // before b goes.
    EXPECT_TRUE(Eventually([&] { return m_Relay.QueryChannel(kAppId, kChannel).Accounts.size() == 1; },
                           [&] { b->Engine->Poll(); }));
    listener.join();
    EXPECT_TRUE(a->WaitFor("userOffline " + std::to_string(b->Uid) + " 0"));
}

TEST_F(RtcRelayTest, PicturesArriveWithinJpegToleranceAndSoundIsMixedOrSilent) {
    auto a = Joined("A");
    auto b = Joined("B");
    ASSERT_TRUE(b->WaitFor("userJoined " + std::to_string(a->Uid)));

    std::int16_t pulled[vendor::kRtcSamplesPer20Ms];
    // Filled with a value other than zero, so the zeros checked below must have been written by
    // the call: with no sound received it delivers silence, not an error or an untouched buffer.
    std::fill(std::begin(pulled), std::end(pulled), std::int16_t{7});
    EXPECT_EQ(b->Engine->PullAudioFrame(pulled, vendor::kRtcSamplesPer20Ms), 0);
    EXPECT_TRUE(std::all_of(std::begin(pulled), std::end(pulled), [](std::int16_t s) { return s == 0; }));

    const int width = 96, height = 64;
    std::vector<std::uint8_t> picture(width * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &picture[(y * width + x) * 4];
            // A gradual slope survives JPEG with small errors, unlike noise. The first channel
            // runs from 0 to 95 * 255 / 96 = 252 across the width, the second from 0 to 63 * 255 /
            // 64 = 251 down the height.
            p[0] = static_cast<std::uint8_t>(x * 255 / width);
            p[1] = static_cast<std::uint8_t>(y * 255 / height);
            p[2] = 128;
            p[3] = 255;
        }
    ASSERT_EQ(a->Engine->PushVideoFrame(picture.data(), width, height), 0);
    std::vector<std::uint8_t> got;
    int gotWidth = 0, gotHeight = 0;
    ASSERT_TRUE(Eventually([&] { return b->Engine->GetRemoteVideoFrame(a->Uid, got, gotWidth, gotHeight); }, [] {}));
    EXPECT_EQ(gotWidth, width);
    EXPECT_EQ(gotHeight, height);
    ASSERT_EQ(got.size(), picture.size());
    double difference = 0;
    // The mean includes alpha, which JPEG does not carry, so the receiver has to fill in 255.
    // Zeros there would add 255 / 4 = 63.75 to the mean, far above the limit of 6.
    for (std::size_t i = 0; i < got.size(); ++i) difference += std::abs(int(got[i]) - int(picture[i]));
    EXPECT_LT(difference / got.size(), 6.0);

    // Two speakers are heard together; 20 ms pushed in pieces arrive whole.
    auto c = Joined("C");
    ASSERT_TRUE(b->WaitFor("userJoined " + std::to_string(c->Uid)));
    const std::uint64_t before = b->Engine->GetStats().RxBytes;
    std::vector<std::int16_t> tone(vendor::kRtcSamplesPer20Ms, 1000);
    a->Engine->PushAudioFrame(tone.data(), 100);
    a->Engine->PushAudioFrame(tone.data() + 100, vendor::kRtcSamplesPer20Ms - 100);
    std::fill(tone.begin(), tone.end(), std::int16_t{-300});
    c->Engine->PushAudioFrame(tone.data(), vendor::kRtcSamplesPer20Ms);
    // One frame from each speaker, at two bytes a sample plus the media header. Pulling before
    // both are in could give 1000 or -300 alone instead of the sum, 1000 - 300 = 700.
    const std::uint64_t twoFrames = 2 * (vendor::kRtcMediaHeaderBytes + 2 * vendor::kRtcSamplesPer20Ms);
    ASSERT_TRUE(Eventually([&] { return b->Engine->GetStats().RxBytes >= before + twoFrames; }, [] {}));
    std::int16_t mixed[vendor::kRtcSamplesPer20Ms];
    EXPECT_EQ(b->Engine->PullAudioFrame(mixed, vendor::kRtcSamplesPer20Ms), 0);
    EXPECT_TRUE(std::all_of(std::begin(mixed), std::end(mixed), [](std::int16_t s) { return s == 700; })) << mixed[0];
}

TEST_F(RtcRelayTest, ASlowReceiverGetsTheNewestThreePicturesOfThoseItMissed) {
    auto a = Joined("A");
    asio::io_context io;
    asio::ip::tcp::socket slow(io);
    slow.open(asio::ip::tcp::v4());
    // Set between open and connect because TCP settles its window scaling during the handshake. A
    // small buffer makes the pictures back up in the relay instead of in this socket.
    slow.set_option(asio::socket_base::receive_buffer_size(16 * 1024));
    slow.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_Relay.GetPort())});
    // Blocks until one whole frame is in: the fixed-size header gives the payload length, and the
    // payload starts with the byte that tells its kind.
    const auto read = [&] {
        unsigned char header[vendor::kFrameHeaderBytes];
        asio::read(slow, asio::buffer(header));
        std::string frame(vendor::DecodeFrameLength(header), '\0');
        asio::read(slow, asio::buffer(frame));
        return frame;
    };
    const nlohmann::json join = {{"op", "join"}, {"appId", kAppId}, {"channel", kChannel}, {"account", "S"}, {"token", Token("S")}};
    asio::write(slow, asio::buffer(vendor::EncodeFrame(std::string(1, vendor::kRtcControl) + join.dump())));
    ASSERT_EQ(nlohmann::json::parse(read().substr(1)).value("op", ""), "joined");

    // Noise compresses badly: the pictures pile up far beyond what the sockets hold.
    constexpr int kPictures = 40;
    std::mt19937 random(7);
    for (int i = 0; i < kPictures; ++i) {
        // The width serves as the picture's number: the first is 600 wide and the last 639, so the
        // receiver can tell from the size which ones it got.
        const int width = 600 + i, height = 480;
        std::vector<std::uint8_t> noise(width * height * 4);
        for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
        ASSERT_EQ(a->Engine->PushVideoFrame(noise.data(), width, height), 0);
    }
    a->Engine->MuteLocalAudioStream(true);  // a notice behind the pictures, never dropped

    std::vector<int> widths;
    for (;;) {
        const std::string frame = read();
        if (frame[0] == vendor::kRtcControl) {
            if (nlohmann::json::parse(frame.substr(1)).value("op", "") == "mute") break;
            continue;
        }
        ASSERT_EQ(frame[0], vendor::kRtcVideo);
        // The width is sent high byte first: 639 arrives as 2 and 127, and 2 * 256 + 127 = 639.
        // The casts keep a byte above 127 from turning negative where char is signed.
        widths.push_back((static_cast<unsigned char>(frame[5]) << 8) | static_cast<unsigned char>(frame[6]));
    }
    // This has to be fatal, because end() - 3 below is valid only with three or more entries.
    ASSERT_GE(widths.size(), 3u);
    EXPECT_LT(widths.size(), static_cast<std::size_t>(kPictures)) << "nothing was dropped";
    // Sorted and without equal neighbours means strictly rising: pictures may be missing, but none
    // is repeated or overtaken.
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_TRUE(std::adjacent_find(widths.begin(), widths.end()) == widths.end());
    const std::vector<int> newest(widths.end() - 3, widths.end());
    EXPECT_EQ(newest, (std::vector<int>{600 + kPictures - 3, 600 + kPictures - 2, 600 + kPictures - 1}));
}

class RtcRelaySmallQueueTest : public RtcRelayTest {
protected:
    static constexpr std::size_t kBound = 4 * 1024 * 1024;
    // Static because it is called to build the base class, before this object's own part exists.
    static RtcRelay::Options Small() {
        RtcRelay::Options options;
        options.MaxQueuedBytes = kBound;
        return options;
    }
    RtcRelaySmallQueueTest() : RtcRelayTest(Small()) {}
};

TEST_F(RtcRelaySmallQueueTest, AMemberThatNeverReadsLosesItsOldestSoundWhileTheQueueKeepsItsBound) {
    asio::io_context io;
    // Sends the join but leaves the answer unread. The caller reads "joined" before it goes on, so
    // both members are in the channel before sound flows.
    const auto member = [&](const std::string& account, std::size_t receiveBuffer) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io);
        socket->open(asio::ip::tcp::v4());
        socket->set_option(asio::socket_base::receive_buffer_size(static_cast<int>(receiveBuffer)));
        socket->connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(m_Relay.GetPort())});
        const nlohmann::json join = {{"op", "join"}, {"appId", kAppId}, {"channel", kChannel}, {"account", account}, {"token", Token(account)}};
        asio::write(*socket, asio::buffer(vendor::EncodeFrame(std::string(1, vendor::kRtcControl) + join.dump())));
        return socket;
    };
    const auto read = [](asio::ip::tcp::socket& socket) {
        unsigned char header[vendor::kFrameHeaderBytes];
        asio::read(socket, asio::buffer(header));
        std::string frame(vendor::DecodeFrameLength(header), '\0');
        asio::read(socket, asio::buffer(frame));
        return frame;
    };
    auto deaf = member("R", 4096);
    ASSERT_EQ(nlohmann::json::parse(read(*deaf).substr(1)).value("op", ""), "joined");
    auto loud = member("S", 1 << 20);
    ASSERT_EQ(nlohmann::json::parse(read(*loud).substr(1)).value("op", ""), "joined");

    // Sixty frames of a megabyte of sound each, none of them read yet.
    constexpr int kFrames = 60;
    std::size_t peak = 0;
    for (int i = 0; i < kFrames; ++i) {
        // The filler byte is the frame's number, 0 to 59, which the receiver reads back from the
        // last byte.
        std::string sound = vendor::RtcMediaHeader(vendor::kRtcAudio, 0) + std::string(1 << 20, static_cast<char>(i));
        asio::write(*loud, asio::buffer(vendor::EncodeFrame(sound)));
        // Sampled after each write, because the bound of 4 MiB has to hold while the 60 MiB pour
        // in and not just at the end.
        peak = std::max(peak, m_Relay.QueuedBytes());
    }
    const nlohmann::json mute = {{"op", "mute"}, {"kind", "audio"}, {"muted", true}};
    asio::write(*loud, asio::buffer(vendor::EncodeFrame(std::string(1, vendor::kRtcControl) + mute.dump())));
    ASSERT_TRUE(Eventually([&] { return m_Relay.QueuedBytes() > 0; }, [] {}));
    peak = std::max(peak, m_Relay.QueuedBytes());
    EXPECT_LE(peak, kBound);

    // The member is still there: it gets the newest sound and the notice behind it.
    std::vector<int> heard;
    for (;;) {
        const std::string frame = read(*deaf);
        if (frame[0] == vendor::kRtcControl) {
            if (nlohmann::json::parse(frame.substr(1)).value("op", "") == "mute") break;
            continue;
        }
        ASSERT_EQ(frame[0], vendor::kRtcAudio);
        heard.push_back(static_cast<unsigned char>(frame.back()));
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.size(), static_cast<std::size_t>(kFrames)) << "nothing was dropped";
    // Order is kept, and number 59, the last one sent, is the last one heard, so it is older sound
    // that gave way.
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
    EXPECT_EQ(heard.back(), kFrames - 1);
    // Once R has read up to the notice the count must return to zero; a remainder would mean that
    // dropped or sent frames are still counted.
    EXPECT_TRUE(Eventually([&] { return m_Relay.QueuedBytes() == 0; }, [] {}));
}

TEST(RtcEngineTest, AHostileRelayIsRefusedWithWarningsAndNeverCrashesTheEngine) {
    asio::io_context io;
    // Port 0 lets the system choose a free port. The acceptor is already listening after this
    // line, so the engine can connect before accept is called on this same thread.
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::atomic<std::int64_t> now{1'700'000'000};
    Peer peer(acceptor.local_endpoint().port(), now, "A");
    int warnings = 0;
    vendor::RtcEventHandler handler;
    handler.OnWarning = [&](int, const std::string&) { ++warnings; };
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { peer.Events.push_back("joined"); };
    handler.OnUserJoined = [&](std::uint32_t uid, int) { peer.Events.push_back("userJoined " + std::to_string(uid)); };
    // Replaces the handler that Peer installed, in order to count warnings. The new one does not
    // set peer.Uid, so the uid is read from the engine below.
    peer.Engine->SetEventHandler(handler);
    peer.Engine->JoinChannelWithUserAccount("any", kChannel, "A");
    asio::ip::tcp::socket relay = acceptor.accept();
    const auto send = [&](const std::string& payload) { asio::write(relay, asio::buffer(vendor::EncodeFrame(payload))); };
    const auto control = [](const std::string& json) { return std::string(1, vendor::kRtcControl) + json; };

    send(control(R"({"op":"joined","uid":"seven"})"));
    send(control("not json"));
    send(control(std::string(2000, '[')));
    // A usable answer with bad entries in its list: uid 7 is taken and 8 is announced in spite of
    // "nine" and -1 beside it.
    send(control(R"({"op":"joined","uid":7,"users":[8,"nine",-1]})"));
    // A picture that claims 60000 × 60000 pixels, and one whose JPEG is garbage.
    std::string huge = vendor::RtcMediaHeader(vendor::kRtcVideo, 8) + std::string("\xEA\x60\xEA\x60", 4) + "\xFF\xD8";
    send(huge);
    // The explicit length 4 is needed because the text starts with a zero byte, at which a plain C
    // string would end.
    send(vendor::RtcMediaHeader(vendor::kRtcVideo, 8) + std::string("\x00\x10\x00\x10", 4) + "garbage");
    // Three bytes are no whole number of 16-bit samples, and the frame after this one has a kind
    // byte and nothing else.
    send(vendor::RtcMediaHeader(vendor::kRtcAudio, 8) + "odd");
    send(std::string(1, vendor::kRtcVideo));

    ASSERT_TRUE(Eventually([&] { return peer.Has("userJoined 8") && warnings >= 3; }, [&] { peer.Engine->Poll(); }));
    EXPECT_TRUE(peer.Has("joined"));
    EXPECT_EQ(peer.Engine->GetLocalUid(), 7u);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    // Both pictures must have been counted first, otherwise the false below could simply mean that
    // they had not arrived yet.
    ASSERT_TRUE(Eventually([&] { return peer.Engine->GetStats().RxVideoFrames >= 2; }, [] {}));
    EXPECT_FALSE(peer.Engine->GetRemoteVideoFrame(8, rgba, width, height));
    std::int16_t samples[vendor::kRtcSamplesPer20Ms];
    EXPECT_EQ(peer.Engine->PullAudioFrame(samples, vendor::kRtcSamplesPer20Ms), 0);
}

}  // namespace
}  // namespace dirudu
