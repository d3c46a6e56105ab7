/*
 * Tests the search for a streaming server over UDP on loopback: a search sends "FIND-SERVER", and
 * the callbacks get either the end point from an acceptable reply or a failure at the time-out. A
 * fake responder on its own thread plays the server and can hold its answer back, while the test
 * thread runs frames until the callbacks have been called. The searcher is a single instance for
 * the process, so the server it keeps and its static time-out outlast a test unless they are put
 * back. The choice of hosts that may answer is tested separately as plain address arithmetic, and
 * the last test searches for a real StreamViewer.
 */
#include "sdk/extensions/streaming/LocalServerSearcher.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "sdk/extensions/tests/support/StreamingFixture.h"

namespace dirudu {
namespace {

// A server on 127.0.0.1 that answers each "FIND-SERVER" with the text it is given, or holds the
// answer until Answer() when told to wait.
class FakeResponder {
public:
    // Port 0 lets the system pick a free port, which Port() then reports.
    FakeResponder() : m_Socket(m_Io, {asio::ip::make_address("127.0.0.1"), 0}) {
        // A blocking receive would keep Serve() from seeing m_Stop, and the destructor's join
        // would hang.
        m_Socket.non_blocking(true);
        // Started in the body, not the initializer list: m_Stop, m_Lock and the reply fields are
        // declared after m_Thread and must be constructed before Serve() reads them.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~FakeResponder() {
        m_Stop = true;
        // The thread uses the socket and the lock, so it has to end before the members are
        // destroyed.
        m_Thread.join();
    }
    int Port() const { return m_Socket.local_endpoint().port(); }
    void SetReply(std::string text, bool hold = false) {
        // Text and hold flag change under one lock, so a request never meets the new text with the
        // old flag.
        std::lock_guard lock(m_Lock);
        m_Reply = std::move(text);
        m_Hold = hold;
    }
    int Requests() const { return m_Requests; }
    asio::ip::udp::endpoint Asker() {
        // Serve() raises the request count just before it stores the sender, but under this same
        // lock, so a caller that has seen Requests() grow gets that request's end point.
        std::lock_guard lock(m_Lock);
        return m_Asker;
    }
    // Sends the held reply to the last asker.
    void Answer() {
        std::lock_guard lock(m_Lock);
        // Only a flag is set here; Serve() does the sending on its next pass.
        m_Answer = true;
    }

private:
    void Serve() {
        std::array<char, 64> buffer{};
        while (!m_Stop) {
            asio::error_code error;
            asio::ip::udp::endpoint from;
            const std::size_t n = m_Socket.receive_from(asio::buffer(buffer), from, 0, error);
            std::lock_guard lock(m_Lock);
            if (!error && std::string(buffer.data(), n) == "FIND-SERVER") {
                ++m_Requests;
                m_Asker = from;
                if (!m_Hold) m_Socket.send_to(asio::buffer(m_Reply), from, 0, error);
            }
            // Checked on every pass, with or without a new datagram, because the held answer is
            // released long after its request came in.
            if (m_Answer) {
                m_Answer = false;
                m_Socket.send_to(asio::buffer(m_Reply), m_Asker, 0, error);
            }
            // Keeps the loop from spinning while idle; a pass that has just received or sent
            // something goes straight on to the next.
            if (error == asio::error::would_block) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    asio::io_context m_Io;
    asio::ip::udp::socket m_Socket;
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Requests{0};
    std::mutex m_Lock;
    std::string m_Reply;                 // under m_Lock
    bool m_Hold = false;                 // under m_Lock
    bool m_Answer = false;               // under m_Lock
    asio::ip::udp::endpoint m_Asker;     // under m_Lock
};

class LocalServerSearcherTest : public testing::StreamingFixture {
protected:
    void SetUp() override {
        StreamingFixture::SetUp();
        StreamingSettings::SetBroadcastTarget("127.0.0.1", Responder.Port());
    }
    void TearDown() override {
        // The time-out is static, so a shortened one would carry over into later tests.
        LocalServerSearcher::TimeoutWaittingTime = m_TimeOut;
        StreamingFixture::TearDown();
    }
    // For searches that must time out; the searches answered in time keep the usual one.
    void ShortTimeOut() { LocalServerSearcher::TimeoutWaittingTime = 0.5f; }
    void UsualTimeOut() { LocalServerSearcher::TimeoutWaittingTime = m_TimeOut; }
    // Searches and runs until it is answered; the answer and the seconds it took.
    std::pair<ServerInfoResult, float> SearchOnce() {
        // Results gathers the answers of the whole test, so a new one is recognised by the growing
        // size.
        const std::size_t before = Results.size();
        const float start = engine::Time::time();
        LocalServerSearcher::Instance().Search([this](ServerInfoResult result) { Results.push_back(result); });
        EXPECT_TRUE(RunUntil([&] { return Results.size() > before; }, 10.0f));
        // Without an answer, back() would give an earlier search's result or read an empty vector,
        // so a default result is returned.
        return {Results.size() > before ? Results.back() : ServerInfoResult{}, engine::Time::time() - start};
    }

    FakeResponder Responder;
    std::vector<ServerInfoResult> Results;

private:
    // Read when the fixture is constructed, before a test can shorten the time-out.
    const float m_TimeOut = LocalServerSearcher::TimeoutWaittingTime;
};

TEST_F(LocalServerSearcherTest, TwoSearchesBeforeTheReplyGetTheSameEndPointInTheirOrder) {
    Responder.SetReply("127.0.0.1:6000");
    std::vector<std::pair<int, ServerInfoResult>> results;
    LocalServerSearcher::Instance().Search([&](ServerInfoResult result) { results.emplace_back(1, result); });
    LocalServerSearcher::Instance().Search([&](ServerInfoResult result) { results.emplace_back(2, result); });
    ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }, 2.0f));
    // Longer than the usual time-out of 3 s, so a time-out that still found the callbacks would
    // call them again here.
    RunSeconds(3.5f);
    ASSERT_EQ(results.size(), 2u) << "each callback once, the time-out after finds none";
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(results[i].first, i + 1);
        EXPECT_TRUE(results[i].second.isSuccess);
        EXPECT_EQ(results[i].second.endPoint, (IPEndPoint{"127.0.0.1", 6000}));
    }
    // Each search sends its own request, and both replies are accepted and logged although each
    // callback runs once.
    EXPECT_EQ(Responder.Requests(), 2);
    EXPECT_EQ(ZVLines(engine::LogType::Log, "Info", "[LocalServerSearcher] Chose the server 127.0.0.1"), 2);
}

TEST_F(LocalServerSearcherTest, AReplyThatIsNotOneEndPointOfItsSenderFailsAfterTheTimeOut) {
    // The process's searcher keeps the last server it took, from whichever test: one taken here
    // first must stay, whatever the refused replies name.
    Responder.SetReply("127.0.0.1:6123");
    ASSERT_TRUE(SearchOnce().first.isSuccess);
    // Every search below must wait the time-out out: a short one (a loopback reply comes within
    // milliseconds) keeps the eight from running 24 s of frames.
    ShortTimeOut();
    // In order: a part too many, two hosts other than the sender, an empty text, a port that is no
    // number, a port above 65535, a name in place of an address, and a missing port.
    for (const std::string reply : {"127.0.0.1:6000:1", "10.20.30.40:6000", "127.0.0.2:6000", "", "127.0.0.1:port",
                                    "127.0.0.1:70000", "localhost:6000", "127.0.0.1:"}) {
        Responder.SetReply(reply);
        const auto [result, seconds] = SearchOnce();
        EXPECT_FALSE(result.isSuccess) << reply;
        EXPECT_FALSE(result.endPoint.has_value()) << reply;
        // Taking longer than the time-out shows that a refused reply does not end the search
        // early.
        EXPECT_GT(seconds, LocalServerSearcher::TimeoutWaittingTime) << reply;
    }
    EXPECT_EQ(ZVLines(engine::LogType::Warning, "Warning",
                      "[LocalServerSearcher] Refused the server info 10.20.30.40:6000 from 127.0.0.1: it names another host"),
              1);
    EXPECT_EQ(LocalServerSearcher::Instance().LocalServer(), std::optional<IPEndPoint>(IPEndPoint{"127.0.0.1", 6123}));
}

TEST_F(LocalServerSearcherTest, AnAnswerFromAHostTheSearchDidNotGoToIsRefused) {
    // Aimed at 127.0.0.1; another loopback address answers first, naming itself.
    Responder.SetReply("127.0.0.1:6000", true);
    LocalServerSearcher::Instance().Search([this](ServerInfoResult result) { Results.push_back(result); });
    ASSERT_TRUE(RunUntil([&] { return Responder.Requests() > 0; }, 10.0f));
    asio::io_context io;
    asio::ip::udp::socket intruder(io, {asio::ip::make_address("127.0.0.2"), 0});
    // The claim names its own sender, so it passes the check for naming another host and can be
    // refused only because the search was not aimed there.
    const std::string claim = "127.0.0.2:" + std::to_string(intruder.local_endpoint().port());
    intruder.send_to(asio::buffer(claim), Responder.Asker());
    const std::string refused = "[LocalServerSearcher] Refused the server info " + claim +
                                " from 127.0.0.2: the search did not go there";
    ASSERT_TRUE(RunUntil([&] { return ZVLines(engine::LogType::Warning, "Warning", refused) == 1; }, 10.0f));
    // The refusal must leave the search waiting, neither answered nor failed.
    EXPECT_TRUE(Results.empty());
    // The asked host's answer is still taken.
    Responder.Answer();
    // The answer has to arrive before the usual time-out, which is why this test does not shorten
    // it.
    ASSERT_TRUE(RunUntil([&] { return !Results.empty(); }, 10.0f));
    EXPECT_EQ(Results[0].endPoint, (IPEndPoint{"127.0.0.1", 6000}));
    EXPECT_EQ(LocalServerSearcher::Instance().LocalServer(), (IPEndPoint{"127.0.0.1", 6000}));
}

TEST(LocalServerSearcherAnswerersTest, ABroadcastIsAnsweredFromTheNetworksItReachedAndAnAddressFromItself) {
    using Network = LocalServerSearcher::Network;
    // Addresses become integers in host order, the form in which masks are applied.
    const auto ip = [](const char* text) { return asio::ip::make_address_v4(text).to_uint(); };
    const std::vector<Network> interfaces = {{ip("127.0.0.1"), ip("255.0.0.0")}, {ip("192.168.1.7"), ip("255.255.255.0")}};
    struct Case {
        const char* target;
        std::vector<Network> answerers;
    };
    for (const Case& c : std::vector<Case>{
             {"255.255.255.255", interfaces},
             {"192.168.1.255", {interfaces[1]}},
             {"127.255.255.255", {interfaces[0]}},
             {"192.168.1.20", {{ip("192.168.1.20"), 0xFFFFFFFFu}}},
             {"127.0.0.1", {{ip("127.0.0.1"), 0xFFFFFFFFu}}},
             {"10.0.0.255", {{ip("10.0.0.255"), 0xFFFFFFFFu}}},
         }) {
        const std::vector<Network> found = LocalServerSearcher::Answerers(ip(c.target), interfaces);
        // A fatal check, because the loop below indexes both lists by the size of one.
        ASSERT_EQ(found.size(), c.answerers.size()) << c.target;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Address, c.answerers[i].Address) << c.target;
            EXPECT_EQ(found[i].Mask, c.answerers[i].Mask) << c.target;
        }
    }
}

TEST_F(LocalServerSearcherTest, AReplyAfterTheTimeOutCallsNothingAndIsKept) {
    Responder.SetReply("127.0.0.1:6123", true);
    ShortTimeOut();
    const auto [result, seconds] = SearchOnce();
    EXPECT_FALSE(result.isSuccess);
    // Put back before the final search, which is meant to be answered in time.
    UsualTimeOut();
    Responder.Answer();
    ASSERT_TRUE(RunUntil([&] { return LocalServerSearcher::Instance().LocalServer().has_value(); }, 5.0f));
    RunSeconds(0.5f);
    EXPECT_EQ(Results.size(), 1u) << "the late reply answers no one";
    EXPECT_EQ(LocalServerSearcher::Instance().LocalServer(), (IPEndPoint{"127.0.0.1", 6123}));
    // A search made later is still answered: the receiver goes on.
    Responder.SetReply("127.0.0.1:6124");
    EXPECT_EQ(SearchOnce().first.endPoint, (IPEndPoint{"127.0.0.1", 6124}));
}

TEST_F(LocalServerSearcherTest, AThrowingCallbackLeavesTheLaterOnesQueuedForTheNextResult) {
    Responder.SetReply("127.0.0.1:6000", true);
    std::vector<bool> results;
    LocalServerSearcher::Instance().Search([](ServerInfoResult) { throw std::runtime_error("first fails"); });
    LocalServerSearcher::Instance().Search([&](ServerInfoResult result) { results.push_back(result.isSuccess); });
    // Gives both requests time to arrive. Answer() then sends a single datagram to the last asker,
    // so one result meets two queued callbacks.
    RunSeconds(0.2f);
    Responder.Answer();
    ASSERT_TRUE(RunUntil([&] { return LocalServerSearcher::Instance().LocalServer().has_value(); }, 2.0f));
    RunSeconds(0.2f);
    EXPECT_TRUE(results.empty()) << "the raise ended with the throw";
    // The next result reaches the one left.
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5.0f));
    // The responder sends nothing more, so the callback left in the queue is reached by the
    // time-out and gets a failure.
    EXPECT_EQ(results, std::vector<bool>{false}) << "the time-out was the next result";
}

TEST_F(LocalServerSearcherTest, TheStreamViewerIsFoundOnLoopback) {
    StreamViewerOptions options;
    options.host = "127.0.0.1";
    options.discoveryPort = 0;
    options.sessionPort = 0;
    options.receiveVideo = false;
    StreamViewer viewer(options);
    ASSERT_TRUE(viewer.Start());
    // The viewer's port is known only after Start(), and this replaces the aim at the fake
    // responder made in SetUp().
    StreamingSettings::SetBroadcastTarget("127.0.0.1", viewer.DiscoveryPort());
    const auto [result, seconds] = SearchOnce();
    ASSERT_TRUE(result.isSuccess);
    EXPECT_EQ(result.endPoint, (IPEndPoint{"127.0.0.1", viewer.SessionPort()}));
    EXPECT_LT(seconds, LocalServerSearcher::TimeoutWaittingTime);
}

}  // namespace
}  // namespace dirudu
