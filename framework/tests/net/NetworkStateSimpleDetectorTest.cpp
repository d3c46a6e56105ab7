/*
 * Checks how the detector turns a ping that may or may not be answered into a single true or false
 * for its callbacks. Most tests give it a scripted probe that counts pings and looks, so the
 * polling can be checked exactly as the host steps its frames. The last two use the real probe,
 * against a local server and against an address where no answer comes. The detector moves on only
 * while the host runs frames, apart from the first look, which happens inside the check call.
 */
#include "framework/net/NetworkStateSimpleDetector.h"
#include "framework/net/ServicesHostProbe.h"

#include <gtest/gtest.h>

#include "../http/HttpTestServer.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"
#include "foundation/tests/support/LoopbackPort.h"

namespace dirudu {
namespace {

// Answers its pings at a given look (0: at the first), or never (-1); counts the looks.
class ScriptedProbe : public INetworkProbe {
public:
    explicit ScriptedProbe(int answerAtLook) : m_AnswerAtLook(answerAtLook) {}

    std::unique_ptr<INetworkPing> BeginPing() override {
        ++pings;
        return std::make_unique<Ping>(*this);
    }

    int pings = 0;
    int looks = 0;

private:
    // A ping counts its looks in the probe that made it, so the number carries over from one ping
    // to the next, and the probe must outlive its pings.
    class Ping : public INetworkPing {
    public:
        explicit Ping(ScriptedProbe& probe) : m_Probe(probe) {}
        bool isDone() const override {
            // The look is numbered before the count goes up. With an answer at look 3, looks 0, 1
            // and 2 say no and look 3 says yes, which leaves the count at 4.
            const int look = m_Probe.looks++;
            return m_Probe.m_AnswerAtLook >= 0 && look >= m_Probe.m_AnswerAtLook;
        }

    private:
        ScriptedProbe& m_Probe;
    };
    int m_AnswerAtLook;
};

class NetworkStateSimpleDetectorTest : public ::testing::Test {
protected:
    engine::Host m_Host;
    testing::LogCapture m_Log;
};

TEST_F(NetworkStateSimpleDetectorTest, AnUnansweredProbeReportsFalseAfterTwentyTwoLooks) {
    auto probe = std::make_shared<ScriptedProbe>(-1);
    NetworkStateSimpleDetector detector(probe);
    EXPECT_FLOAT_EQ(NetworkStateSimpleDetector::MaxPingTime(), 2.0f);
    std::vector<bool> results;
    float reportedAt = -1.0f;
    detector.CheckNetworkConnected(Delegate<void(bool)>([&](bool connected) {
        results.push_back(connected);
        reportedAt = engine::Time::time();
    }));
    EXPECT_TRUE(detector.isChecking());
    m_Host.RunFrames(200);  // a little over 3 s
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(probe->looks, 22);
    // The report comes about 0.2 s after the limit that MaxPingTime gives, at the last of the 22
    // looks. The result list holds one entry although the frames run on for about another second.
    EXPECT_NEAR(reportedAt, 2.2f, 0.05f);
    EXPECT_FALSE(detector.isChecking());
}

TEST_F(NetworkStateSimpleDetectorTest, AnAnsweredProbeReportsTrueAtTheLookThatSeesIt) {
    auto probe = std::make_shared<ScriptedProbe>(3);
    NetworkStateSimpleDetector detector(probe);
    std::vector<bool> results;
    detector.CheckNetworkConnected(Delegate<void(bool)>([&](bool connected) { results.push_back(connected); }));
    m_Host.RunFrames(60);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(probe->looks, 4);
}

TEST_F(NetworkStateSimpleDetectorTest, CallbacksAreKeptAndCalledOncePerResult) {
    auto probe = std::make_shared<ScriptedProbe>(0);
    NetworkStateSimpleDetector detector(probe);
    int first = 0;
    int second = 0;
    const Delegate<void(bool)> firstCallback([&](bool) { ++first; });
    detector.CheckNetworkConnected(firstCallback);
    // The probe answers at its first look, which runs when the probe starts.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(probe->pings, 1);

    auto slow = std::make_shared<ScriptedProbe>(5);
    NetworkStateSimpleDetector slowDetector(slow);
    // The delegate is named so that the very same callback can be passed to both checks.
    const Delegate<void(bool)> slowCallback([&](bool) { ++second; });
    slowDetector.CheckNetworkConnected(slowCallback);
    slowDetector.CheckNetworkConnected(slowCallback);
    m_Host.RunFrames(60);
    EXPECT_EQ(slow->pings, 1) << "one probe for both checks";
    EXPECT_EQ(second, 1) << "the same callback is listed once";

    // A later check starts a new probe and calls the earlier callbacks again.
    int third = 0;
    slowDetector.CheckNetworkConnected(Delegate<void(bool)>([&](bool) { ++third; }));
    m_Host.RunFrames(60);
    // The first ping used looks 0 to 5, so the second begins at look 6 and is answered at once.
    // The slow callback stays listed and goes from 1 to 2, while the new one is called once.
    EXPECT_EQ(slow->pings, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 1);
}

TEST_F(NetworkStateSimpleDetectorTest, ReleasedProbesReportNothingAndNullCallbacksAreRefused) {
    auto probe = std::make_shared<ScriptedProbe>(-1);
    NetworkStateSimpleDetector detector(probe);
    int calls = 0;
    detector.CheckNetworkConnected(Delegate<void(bool)>([&](bool) { ++calls; }));
    m_Host.RunFrames(10);
    detector.DestroyCurrentPing();
    // These frames last longer than an unanswered probe needs to report false, so a count of 0
    // shows that the release cancelled the report.
    m_Host.RunFrames(200);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(detector.isChecking());

    detector.CheckNetworkConnected(Delegate<void(bool)>());
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "Callback can not be null!"), 1);
    // The refused check starts no probe: the count still stands at the one from the first check.
    EXPECT_EQ(probe->pings, 1);
}

TEST(ServicesHostProbeTest, OnlyAReachableHostAnswers) {
    // The probe's looks follow game time; a real clock gives the request real time to answer.
    engine::HostOptions options;
    options.clock = engine::ClockMode::Real;
    engine::Host host(options);
    httptest::TestServer server;
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) { response.status = 400; });
    server.Start();

    // The address is static and shared by default-made detectors, so it is set before the check
    // and replaced once the answer is in, to keep this server's address out of later tests.
    ServicesHostProbe::SetServicesAddress(server.Url("/"));
    NetworkStateSimpleDetector reachable;
    std::optional<bool> up;
    reachable.CheckNetworkConnected(Delegate<void(bool)>([&](bool connected) { up = connected; }));
    ASSERT_TRUE(httptest::RunFramesUntil(host, [&] { return up.has_value(); }));
    ServicesHostProbe::SetServicesAddress({});
    EXPECT_TRUE(*up) << "any answer of the host counts";
    const auto headers = server.LastHeaders();
    ASSERT_EQ(headers.count("Application"), 1u);
    EXPECT_EQ(headers.find("Application")->second, "dirudu-space");
}

TEST_F(NetworkStateSimpleDetectorTest, AnUnreachableServicesHostNeverAnswers) {
    // The address goes in through the constructor here, so this test needs no change to the shared
    // one.
    NetworkStateSimpleDetector unreachable(std::make_shared<ServicesHostProbe>(testing::SilentLoopbackAddress() + "/"));
    std::optional<bool> down;
    unreachable.CheckNetworkConnected(Delegate<void(bool)>([&](bool connected) { down = connected; }));
    ASSERT_TRUE(httptest::RunFramesUntil(m_Host, [&] { return down.has_value(); }));
    EXPECT_FALSE(*down);
}

}  // namespace
}  // namespace dirudu
