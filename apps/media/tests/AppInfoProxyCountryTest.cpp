/*
 * Checks how a guarded widget's permission is settled by a country lookup against a local HTTP
 * server. StartCountryService sets up the route, the settings and the session; Register then
 * creates the proxy, whose registration starts the check. The tests drive engine time frame by
 * frame and compare three things: the state TvState reads, the refresh events counted on the bus,
 * and the questions the server received. The probe is set before the proxy is registered, and
 * listeners are added between StartCountryService, which fetches the bus, and Register, so that no
 * refresh is missed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "apps/media/data/CountryGetter.h"
#include "apps/media/MediaCountryService.h"
#include "engine/time/Time.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/net/CountryService.h"
#include "framework/net/INetworkProbe.h"
#include "framework/net/ServicesHostProbe.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu {
namespace {

using State = AppInfoProxy::WidgetUsePermissionState;

// Answers every ping at once (connected) or never.
class FixedProbe : public INetworkProbe {
public:
    explicit FixedProbe(bool connected) : m_Connected(connected) {}
    std::unique_ptr<INetworkPing> BeginPing() override { return std::make_unique<Ping>(m_Connected); }

private:
    struct Ping : INetworkPing {
        explicit Ping(bool done) : m_Done(done) {}
        bool isDone() const override { return m_Done; }
        bool m_Done;
    };
    bool m_Connected;
};

// The widget region permission of the app list, decided by the media centre's country service
// registered with the framework as at start-up.
class AppInfoProxyCountryTest : public testing::SettingsFixture {
protected:
    static constexpr const char* kFacade = "AppInfoProxyCountryTest";

    void SetUp() override {
        SettingsFixture::SetUp();
        // The state list is static and outlives the fixture. It is copied here and put back in
        // TearDown, so a permission settled in one test does not decide the next one.
        m_SavedStates = AppInfoProxy::m_WidgetUsePermissionStateDict;
        CountryService::Register(std::make_shared<MediaCountryService>());
    }
    void TearDown() override {
        // The bus and the core are tested first because a test can stop early, before
        // StartCountryService has fetched the bus or Register has created the core.
        if (m_Bus) m_Bus->clean();
        if (mvc::Facade::HasCore(kFacade)) mvc::Facade::RemoveCore(kFacade);
        m_Server.Stop();
        CountryService::Register(nullptr);
        ServicesHostProbe::SetDefault(nullptr);
        ZVFrame::SetSessionStatus(SessionState::UnInitialized);
        AppInfoProxy::m_WidgetUsePermissionStateDict = m_SavedStates;
        DataAnalysisManager::Reset();
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }

    // A country service answering with the status; the session is up.
    void StartCountryService(bool mainland) {
        // The handler reads the status anew for each request, so a test can let the service fail
        // and recover while it runs. The body names US in either case: with status 500 only the
        // status makes the lookup fail, and the two editions differ only by the isMainland
        // setting.
        m_Server.server().Get("/v1/checkip", [this](const httplib::Request&, httplib::Response& response) {
            response.status = m_Status.load();
            response.set_content(R"({"code":200,"msg":"success","data":{"country":"US"}})", "application/json");
        });
        m_Server.Start();
        Start(true);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        m_Bus = EventCenter::Instance();
        ASSERT_TRUE(m_Bus);
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Phone().Control().SetCompanionSetting("isMainland", mainland ? "true" : "false");
        ASSERT_TRUE(SharedSettings::Instance());
        // The session comes up last, when the domain and the edition are already set, so a lookup
        // that waits for the session finds both.
        ZVFrame::SetSessionStatus(SessionState::Running);
    }
    std::shared_ptr<AppInfoProxy> Register() {
        auto proxy = std::make_shared<AppInfoProxy>();
        mvc::Facade::GetInstance(kFacade)->RegisterProxy(proxy);
        return proxy;
    }
    // Returns an index into m_Counters for use with Count; the first listener gets 0. The handler
    // shares ownership of its counter, so the number stays valid for as long as either the bus or
    // the fixture holds it. m_Bus must be set before the call.
    int CountEvents(const char* name) {
        auto count = std::make_shared<int>(0);
        m_Bus->AddEventListener(name, EventCenter::Handler([count](const std::any&, const EventCenter::Args&) { ++*count; }));
        m_Counters.push_back(count);
        return static_cast<int>(m_Counters.size()) - 1;
    }
    int Count(int counter) const { return *m_Counters.at(static_cast<std::size_t>(counter)); }
    static State TvState() {
        // Starts as Allow, so a refusal read here must have been written by
        // CheckWidgetUsePermission.
        State state = State::Allow;
        AppInfo tv(APPType::MRWidget, "TV", "LiveWindowWidgetContent", std::string());
        AppInfoProxy::CheckWidgetUsePermission(&tv, false, state);
        return state;
    }
    void RunTo(float seconds) {
        while (engine::Time::time() < seconds) Host().RunFrames(1);
    }
    // Waits, without running frames, until the service has received the questions.
    bool WaitForHits(const std::string& path, int hits) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Returns true at the asked number or more. A test that must rule out extra questions
        // therefore compares Hits exactly as well.
        while (m_Server.Hits(path) < hits)
            if (std::chrono::steady_clock::now() > deadline) return false;
            else std::this_thread::yield();
        return true;
    }

    httptest::TestServer m_Server;
    std::atomic<int> m_Status{200};
    engine::Ref<EventCenter> m_Bus;
    std::vector<std::shared_ptr<int>> m_Counters;
    std::vector<std::pair<std::string, State>> m_SavedStates;
};

// The parameter is the edition: true for mainland, false for overseas.
class CountryAnswer : public AppInfoProxyCountryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CountryAnswer, SetsTheGuardedWidgetOnceFromTheEdition) {
    const bool mainland = GetParam();
    ServicesHostProbe::SetDefault(std::make_shared<FixedProbe>(true));
    StartCountryService(mainland);
    const int refreshes = CountEvents(AppInfoProxy::Event_Refresh_Permission_State);
    // Before an answer the widget is refused for the network's sake, in both editions; this is the
    // state the lookup has to change.
    ASSERT_EQ(TvState(), State::Not_Allow_NetworkProblem);

    auto proxy = Register();
    EXPECT_TRUE(proxy->HasRequested()) << "registration starts the check";
    // Asks a second time while the check from the registration is under way. The log line and the
    // refresh must still come only once.
    proxy->RequestWidgetUsePermission();
    ASSERT_TRUE(httptest::RunFramesUntil(Host(), [&] { return proxy->IsResultReceived(); }));
    // The server says US both times. The mainland edition still ends with a refusal and logs
    // False, so the edition decides and not the country in the answer.
    EXPECT_EQ(TvState(), mainland ? State::Not_Allow_OnlySupprotInUS : State::Allow);
    EXPECT_EQ(Log().Count(engine::LogType::Log, mainland ? "OnReceiveWidgetUsePermissionState: False"
                                                         : "OnReceiveWidgetUsePermissionState: True"),
              1);
    Host().RunFrames(700);  // past another round of polls
    EXPECT_EQ(Count(refreshes), 1) << "one refresh for the one guarded widget, once";
}

INSTANTIATE_TEST_SUITE_P(CountryEditions, CountryAnswer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Mainland" : "Overseas"; });

// The marks lie around rounds of about ten seconds of engine time: one question by 1.0 and still
// one at 9.9, a second by 10.6 and a third by 20.6.
TEST_F(AppInfoProxyCountryTest, WithoutAnAnswerTheWidgetStaysRefusedAndAConnectedNetworkAsksAgainEveryRound) {
    ServicesHostProbe::SetDefault(std::make_shared<FixedProbe>(true));
    m_Status = 500;
    StartCountryService(false);
    const int refreshes = CountEvents(AppInfoProxy::Event_Refresh_Permission_State);
    auto proxy = Register();
    const std::string path = CountryGetter::CheckIpPath;

    // Questions are counted as the service receives them; it may take a while in real time, so
    // the frames stop at each mark until the questions sent by then have arrived.
    RunTo(1.0f);
    EXPECT_TRUE(WaitForHits(path, 1)) << "the connected network asks at once";
    RunTo(9.9f);
    EXPECT_TRUE(WaitForHits(path, 1));
    // The wait above is already content with one hit or more; this line is what shows that no
    // second question came before the round ended.
    EXPECT_EQ(m_Server.Hits(path), 1) << "the polls themselves do not ask again";
    RunTo(10.6f);
    EXPECT_TRUE(WaitForHits(path, 2)) << "a new round checks the network, which asks again";
    RunTo(20.6f);
    EXPECT_TRUE(WaitForHits(path, 3));
    EXPECT_EQ(m_Server.Hits(path), 3);
    EXPECT_FALSE(proxy->IsResultReceived());
    EXPECT_EQ(TvState(), State::Not_Allow_NetworkProblem);
    // A failed lookup changes no state, so it must not announce a refresh either.
    EXPECT_EQ(Count(refreshes), 0);

    m_Status = 200;  // the service comes back: the next round's question is answered
    // The limit leaves room for the rest of the current round, since the next question is only
    // sent when a new one begins.
    ASSERT_TRUE(httptest::RunFramesUntil(Host(), [&] { return proxy->IsResultReceived(); }, std::chrono::seconds(40)));
    EXPECT_EQ(TvState(), State::Allow);
    EXPECT_EQ(Count(refreshes), 1);
}

TEST_F(AppInfoProxyCountryTest, WithoutARegisteredServiceNoAnswerArrivesAndTheMissingServiceIsLoggedOnce) {
    // Takes back what SetUp registered. The probe below still reports a connected network, so the
    // missing service is the only reason for the lack of an answer.
    CountryService::Register(nullptr);
    ServicesHostProbe::SetDefault(std::make_shared<FixedProbe>(true));
    StartCountryService(false);
    auto proxy = Register();
    RunTo(3.0f);
    EXPECT_FALSE(proxy->IsResultReceived());
    EXPECT_EQ(TvState(), State::Not_Allow_NetworkProblem);
    EXPECT_EQ(m_Server.Hits(CountryGetter::CheckIpPath), 0);
    // Three seconds of frames have passed by now, and the warning must not be repeated with the
    // polls.
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Warning, "[CountryService] No country service is registered"), 1);
}

}  // namespace
}  // namespace dirudu
