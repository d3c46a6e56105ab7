/*
 * Runs the client side of a streaming session against a real StreamViewer on loopback, through
 * connecting, joining, heartbeats, requests and closing. A test usually starts the viewer, lets
 * Check() connect and wait for the verdict, and then runs frames while comparing the behaviour's
 * state with the lines the viewer recorded. The viewer has to be started before Check(), because
 * starting it sets the session port that the check connects to. Waits are mostly in engine time,
 * but the viewer's answer delay runs in real time.
 */
#include "sdk/extensions/streaming/NetWorkBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "sdk/extensions/streaming/NetWorkClient.h"
#include "sdk/extensions/tests/support/StreamingFixture.h"

namespace dirudu {
namespace {

class NetWorkBehaviourTest : public testing::StreamingFixture {
protected:
    static StreamViewerOptions ViewerOptions(bool joinResult = true) {
        StreamViewerOptions options;
        options.host = "127.0.0.1";
        // Zero lets the system choose free ports, so the chosen session port is read back once the
        // viewer has started.
        options.discoveryPort = 0;
        options.sessionPort = 0;
        options.receiveVideo = false;
        options.joinResult = joinResult;
        return options;
    }
    // Starts the viewer and points the session at it.
    void StartViewer(bool joinResult = true) {
        m_Viewer = std::make_unique<StreamViewer>(ViewerOptions(joinResult));
        ASSERT_TRUE(m_Viewer->Start());
        StreamingSettings::SetSessionPort(m_Viewer->SessionPort());
    }
    // Checks the server with a new behaviour; the callback's answer, once it came.
    std::optional<bool> Check(const std::string& ip = "127.0.0.1") {
        std::optional<bool> answer;
        Behaviour.Listen();
        Behaviour.CheckServerAvailable(ip, [&answer](bool available) { answer = available; });
        // The 15 s bound is well above the five-second connection limit, so a time-out still
        // arrives while answer, captured by reference, is alive. If no callback comes, the result
        // is nullopt, which differs from a reported false.
        RunUntil([&] { return answer.has_value(); }, 15.0f);
        return answer;
    }
    // Counts whole lines that match exactly, and needs StartViewer() to have run, as m_Viewer is
    // null before it.
    int Count(const std::string& line) const {
        const std::vector<std::string> received = m_Viewer->Received();
        return static_cast<int>(std::count(received.begin(), received.end(), line));
    }

    std::unique_ptr<StreamViewer> m_Viewer;
    // Declared after the viewer and so destroyed first, while the viewer still exists.
    NetWorkBehaviour Behaviour;
};

TEST_F(NetWorkBehaviourTest, TheViewerIsJoinedWithinFiveSecondsAndAnsweredHeartbeatsKeepTheSession) {
    StartViewer();
    const float start = engine::Time::time();
    EXPECT_EQ(Check(), std::optional<bool>(true));
    EXPECT_LT(engine::Time::time() - start, NetWorkBehaviour::limitWaittingTime);
    EXPECT_TRUE(Behaviour.IsConnected());
    EXPECT_TRUE(Behaviour.IsJoinSuccess());
    // At one heartbeat a second, this is long enough for the three demanded below.
    RunSeconds(3.0f);
    EXPECT_EQ(NetworkSession::CurState(), ClientState::Connected);
    EXPECT_FALSE(Behaviour.IsClosed());
    EXPECT_EQ(Count("EnterRoom"), 1);
    EXPECT_GE(Count("HeartBeat"), 3);
}

TEST_F(NetWorkBehaviourTest, AViewerThatStopsAnsweringHeartbeatsIsDroppedAboutASecondLater) {
    StartViewer();
    ASSERT_EQ(Check(), std::optional<bool>(true));
    // Lets at least one heartbeat be answered, so the session is known to work before the answers
    // stop.
    RunSeconds(1.5f);
    m_Viewer->SetAnswerHeartbeats(false);
    const float stopped = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return Behaviour.IsClosed(); }, 5.0f));
    // The next heartbeat goes unanswered within a second, and the one after finds it so.
    EXPECT_LE(engine::Time::time() - stopped, 2.0f + 0.1f);
    EXPECT_GE(engine::Time::time() - stopped, 1.0f - 0.1f);
    EXPECT_EQ(Warnings("Heart beat error. disconnect server."), 1);
    EXPECT_EQ(NetworkSession::CurState(), ClientState::None);
    ASSERT_TRUE(RunUntil([&] { return m_Viewer->OpenConnections() == 0; }, 2.0f)) << "the viewer sees the end";
}

TEST_F(NetWorkBehaviourTest, AnUnansweredRequestGetsSuccessFalseAndItsLateAnswerIsDropped) {
    StartViewer();
    ASSERT_EQ(Check(), std::optional<bool>(true));
    m_Viewer->SetRequestAnswerDelay(0.6);  // real seconds: well after the 0.3 s the request waits
    std::vector<nlohmann::json> answers;
    Behaviour.SendMsg({{"useAudio", false}}, [&answers](nlohmann::json answer) { answers.push_back(std::move(answer)); }, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 2.0f));
    // The time-out completes the request with an answer made on the client side, so the callback
    // is called even though the viewer has not replied.
    EXPECT_EQ(answers[0], nlohmann::json({{"success", false}}));
    EXPECT_EQ(Log.CountStartingWith(engine::LogType::Warning, "[Warning][NetWorkBehaviour] Send msg timeout, id:"), 1);
    // By now the request's id is no longer bound, so its answer ends in this warning. The test
    // waits for the warning itself because the viewer's delay is not measured in engine time.
    ASSERT_TRUE(RunUntil(
        [&] {
            return Log.CountStartingWith(engine::LogType::Warning, "[Warning][NetWorkBehaviour] can not find the msgid bind event:") == 1;
        },
        10.0f));
    RunSeconds(0.2f);
    EXPECT_EQ(answers.size(), 1u) << "the late answer completes nothing";
    // The request reached the viewer once; the time-out did not send it again.
    EXPECT_EQ(Count(R"(MessageSynchronization {"useAudio":false})"), 1);
}

TEST_F(NetWorkBehaviourTest, RequestsMadeInOneMillisecondGetTheirOwnIdsAndAnswers) {
    std::uint64_t last = NetWorkBehaviour::NextRequestId();
    // A thousand calls take far less than a thousand milliseconds, so ids taken from the clock
    // alone would repeat.
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t next = NetWorkBehaviour::NextRequestId();
        ASSERT_GT(next, last);
        last = next;
    }
    StartViewer();
    ASSERT_EQ(Check(), std::optional<bool>(true));
    std::vector<std::pair<int, nlohmann::json>> answers;
    // Both requests go out with no frame between them, each callback tagging its answer with its
    // own number.
    Behaviour.SendMsg({{"n", 1}}, [&answers](nlohmann::json answer) { answers.emplace_back(1, std::move(answer)); }, 3.0f);
    Behaviour.SendMsg({{"n", 2}}, [&answers](nlohmann::json answer) { answers.emplace_back(2, std::move(answer)); }, 3.0f);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }, 4.0f));
    // Runs past the 3 s that each request may wait, so a time-out left behind by an answered
    // request would show.
    RunSeconds(3.5f);
    ASSERT_EQ(answers.size(), 2u) << "each answer once, and no time-out after it";
    for (const auto& [request, answer] : answers) EXPECT_EQ(answer, nlohmann::json({{"success", true}})) << request;
    // Two entries with different numbers mean that each callback ran once, not one of them twice.
    EXPECT_NE(answers[0].first, answers[1].first);
    EXPECT_EQ(Log.CountStartingWith(engine::LogType::Warning, "[Warning][NetWorkBehaviour]"), 0);
}

TEST_F(NetWorkBehaviourTest, CloseWritesTheRoomExitBeforeTheConnectionEnds) {
    StartViewer();
    ASSERT_EQ(Check(), std::optional<bool>(true));
    Behaviour.Close();
    EXPECT_TRUE(Behaviour.IsClosed());
    // The client's state is reset as soon as Close() returns, whereas the viewer notices the end
    // later and has to be waited for.
    EXPECT_EQ(NetworkSession::CurState(), ClientState::None);
    ASSERT_TRUE(RunUntil([&] { return m_Viewer->OpenConnections() == 0; }, 2.0f));
    const std::vector<std::string> received = m_Viewer->Received();
    ASSERT_GE(received.size(), 2u);
    // The last two entries give the order: the exit message was read before the connection ended.
    EXPECT_EQ(received[received.size() - 2], "ExitRoom");
    EXPECT_EQ(received.back(), "closed");
}

TEST_F(NetWorkBehaviourTest, ARefusedJoinClosesTheBehaviour) {
    StartViewer(false);
    EXPECT_EQ(Check(), std::optional<bool>(false));
    EXPECT_TRUE(Behaviour.IsClosed());
    EXPECT_EQ(ZVLines(engine::LogType::Warning, "Warning", "Join the room faild."), 1);
    // A refusal is reported through the same line as a join that gets no answer in time.
    EXPECT_EQ(ZVLines(engine::LogType::Log, "Info", "[ObserverView] Join the server TimeOut!"), 1);
}

TEST_F(NetWorkBehaviourTest, NoConnectionInFiveSecondsOrNoAddressReportsFalse) {
    std::optional<bool> none;
    Behaviour.CheckServerAvailable("", [&none](bool available) { none = available; });
    // Without an address, the callback runs inside the call, before a single frame.
    EXPECT_EQ(none, std::optional<bool>(false)) << "at once";

    StreamingSettings::SetSessionPort(testing::SilentLoopbackPort());  // nothing listens there
    const float start = engine::Time::time();
    EXPECT_EQ(Check(), std::optional<bool>(false));
    EXPECT_GT(engine::Time::time() - start, NetWorkBehaviour::limitWaittingTime);
    EXPECT_EQ(ZVLines(engine::LogType::Log, "Info", "[ObserverView] Connect the server TimeOut!"), 1);
    EXPECT_EQ(Log.CountStartingWith(engine::LogType::Warning, "Conncet server faild :"), 1);
    // Differs from a refused join, which does close the behaviour.
    EXPECT_FALSE(Behaviour.IsClosed()) << "a time-out leaves the behaviour open";
}

}  // namespace
}  // namespace dirudu
