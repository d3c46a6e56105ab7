#include "sdk/extensions/streaming/NetworkSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "sdk/extensions/streaming/NetWorkBehaviour.h"
#include "sdk/extensions/streaming/NetWorkClient.h"
#include "sdk/extensions/tests/support/StreamingFixture.h"

namespace dirudu {
namespace {

using testing::Bytes;
using testing::RawPeer;

class NetworkSessionTest : public testing::StreamingFixture {
protected:
    // HeartBeat is taken from here on: as a second Register is ignored, a test that called Record
    // for HeartBeat would record nothing.
    void SetUp() override {
        StreamingFixture::SetUp();
        // The peer's heartbeat answers count, as a client's handler would count them.
        NetworkSession::Register(MessageType::HeartBeat, [](const Bytes*) { NetworkSession::Received = true; });
    }
    // The handlers made by Record refer to vectors of the test body, which are gone by now, so
    // they are removed before the base class takes down the rest. One left registered would also
    // be kept in place of the next test's handler for that type.
    void TearDown() override {
        for (MessageType type : {MessageType::Connected, MessageType::Disconnect, MessageType::HeartBeat, MessageType::EnterRoom,
                                 MessageType::ExitRoom, MessageType::UpdateCameraParam, MessageType::MessageSynchronization})
            NetworkSession::UnRegister(type);
        StreamingFixture::TearDown();
    }
    // Waits for both ends, since one side can see the connection before the other and a test
    // writes from the peer straight afterwards. A false result means the wait ran out.
    bool ConnectTo(RawPeer& peer) {
        NetworkSession::Connect(std::string("127.0.0.1"), peer.Port());
        return RunUntil([&] { return NetworkSession::CurState() == ClientState::Connected && peer.Connected(); });
    }
    // Records each payload a type's handler gets (nullopt for a local event).
    void Record(MessageType type, std::vector<std::optional<Bytes>>& into) {
        // The handler holds a reference to the caller's vector, so that vector has to live as long
        // as frames are run.
        NetworkSession::Register(type, [&into](const Bytes* data) {
            into.push_back(data ? std::optional<Bytes>(*data) : std::nullopt);
        });
    }

    // GoogleTest builds a new fixture object for each test, so a peer and what it has collected
    // are not shared between tests.
    RawPeer Peer;
};

TEST_F(NetworkSessionTest, AFrameWithoutPayloadReachesItsHandlerAsAnEmptyArray) {
    std::vector<std::optional<Bytes>> got;
    Record(MessageType::UpdateCameraParam, got);
    ASSERT_TRUE(ConnectTo(Peer));
    // Length 4, low byte first, counts the header itself, so nothing is left for a payload; type 6
    // is UpdateCameraParam.
    Peer.Write({0x04, 0x00, 0x06, 0x00});
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    ASSERT_TRUE(got[0].has_value()) << "a frame's payload is never the null of a local event";
    EXPECT_TRUE(got[0]->empty());
}

TEST_F(NetworkSessionTest, AFrameArrivingInThreeWritesIsReadWhole) {
    std::vector<std::optional<Bytes>> got;
    Record(MessageType::MessageSynchronization, got);
    ASSERT_TRUE(ConnectTo(Peer));
    Bytes payload = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string json = R"({"success":true})";
    payload.insert(payload.end(), json.begin(), json.end());
    // The payload is 8 bytes plus 16 of JSON, so the frame has 4 + 24 = 28 bytes. The cuts at 2
    // and 11 give writes of 2, 9 and 17 bytes: the length field alone, then the type with 7
    // payload bytes, then the rest.
    const Bytes frame = NetworkSession::Pack(MessageType::MessageSynchronization, &payload);
    // Through the header's middle, then through the payload's.
    Peer.Write(Bytes(frame.begin(), frame.begin() + 2));
    // The pause lets the session read the first part by itself; without it the writes could arrive
    // joined and the test would prove nothing.
    RunSeconds(0.1f);
    Peer.Write(Bytes(frame.begin() + 2, frame.begin() + 11));
    RunSeconds(0.1f);
    EXPECT_TRUE(got.empty());
    Peer.Write(Bytes(frame.begin() + 11, frame.end()));
    ASSERT_TRUE(RunUntil([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(*got[0], payload);
    EXPECT_EQ(NetworkSession::CurState(), ClientState::Connected);
    EXPECT_EQ(Warnings("Receive msg package head erro"), 0);
}

TEST_F(NetworkSessionTest, ASecondRegisterKeepsTheFirstHandler) {
    std::vector<std::optional<Bytes>> first, second;
    Record(MessageType::UpdateCameraParam, first);
    Record(MessageType::UpdateCameraParam, second);
    EXPECT_EQ(Warnings("Regist the same msg type."), 1);
    ASSERT_TRUE(ConnectTo(Peer));
    Peer.Write({0x04, 0x00, 0x06, 0x00});
    ASSERT_TRUE(RunUntil([&] { return !first.empty(); }));
    EXPECT_TRUE(second.empty());
}

TEST_F(NetworkSessionTest, FramesAreWrittenInTheirOrderAndNothingQueuedBeforeTheConnectIsSent) {
    Peer.AnswerHeartbeats();
    // Type 5 must be missing from the peer's frames below, which shows that this entry was dropped
    // and not merely delayed.
    NetworkSession::Enqueue(MessageType::ExitRoom, nullptr);
    ASSERT_TRUE(ConnectTo(Peer));
    NetworkSession::Enqueue(MessageType::EnterRoom, nullptr);
    NetworkSession::Enqueue(MessageType::UpdateCameraParam, nullptr);
    // One heartbeat at the start and one about a second later fit into 1.5 s, hence the lower
    // bound of two further down.
    RunSeconds(1.5f);
    const std::vector<Bytes> frames = Peer.Frames();
    const Bytes heartBeat = {0x04, 0x00, 0x03, 0x00};
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), heartBeat) << "the first heartbeat goes out as the session starts";
    // Heartbeats may fall anywhere between the queued frames, so they are taken out before the
    // order is compared.
    std::vector<Bytes> others;
    for (const Bytes& frame : frames)
        if (frame != heartBeat) others.push_back(frame);
    EXPECT_EQ(others, (std::vector<Bytes>{{0x04, 0x00, 0x04, 0x00}, {0x04, 0x00, 0x06, 0x00}}));
    EXPECT_GE(frames.size() - others.size(), 2u) << "a heartbeat a second";
    EXPECT_EQ(NetworkSession::CurState(), ClientState::Connected) << "answered heartbeats keep the session";
}

TEST_F(NetworkSessionTest, AConnectionEndingInsideAFrameEndsTheSessionWithDisconnect) {
    std::vector<std::optional<Bytes>> disconnects;
    Record(MessageType::Disconnect, disconnects);
    ASSERT_TRUE(ConnectTo(Peer));
    // Half a header: the length announces 16 bytes, but the type never comes before the connection
    // closes.
    Peer.Write({0x10, 0x00});
    Peer.Close();
    ASSERT_TRUE(RunUntil([&] { return NetworkSession::CurState() == ClientState::None; }));
    ASSERT_EQ(disconnects.size(), 1u);
    // The session raises this Disconnect itself, so its handler gets null and not an empty
    // payload.
    EXPECT_FALSE(disconnects[0].has_value());
    EXPECT_EQ(Warnings("Receive msg package head erro"), 1);
}

TEST_F(NetworkSessionTest, ADisconnectFrameFromTheServerClosesTheBehaviourAfterItsExit) {
    Peer.AnswerHeartbeats();
    // CheckServerAvailable is given an address without a port, so the peer's port has to be in the
    // settings first.
    StreamingSettings::SetSessionPort(Peer.Port());
    NetWorkBehaviour behaviour;
    behaviour.Listen();
    behaviour.CheckServerAvailable("127.0.0.1", [](bool) {});
    ASSERT_TRUE(RunUntil([&] { return behaviour.IsConnected() && Peer.Connected(); }));
    // Type 2 is Disconnect, here as a real frame from the server and not as the local event of the
    // test above.
    Peer.Write({0x04, 0x00, 0x02, 0x00});
    ASSERT_TRUE(RunUntil([&] { return behaviour.IsClosed(); }));
    EXPECT_EQ(NetworkSession::CurState(), ClientState::None);
    // The behaviour can be closed before the peer has read everything, so the frames are looked at
    // once the peer has seen the end.
    ASSERT_TRUE(RunUntil([&] { return Peer.Ended(); }));
    const std::vector<Bytes> frames = Peer.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), (Bytes{0x04, 0x00, 0x05, 0x00})) << "the room's exit is the last frame";
}

}  // namespace
}  // namespace dirudu
