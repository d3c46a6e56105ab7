/*
 * Runs the country lookup end to end against a services server on this machine, with either its
 * shipped routes or ones a test adds. StartAgainst points the settings at the server, and
 * WaitForAnswer runs frames until CountryGetter reports an answer. The getter is reached through
 * Instance and the region is a static of YoutubeManager, so both carry over between steps. Tests
 * that loop over cases therefore call TearDown and SetUp between them to begin a new run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/media/data/CountryGetter.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/app/Application.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu {
namespace {

// The maker's check-IP endpoint answers without the application's header.
RouteOptions BareCheckIp() {
    RouteOptions options;
    // Public opens the route to requests without that header, and CountryGetter's request is one
    // of them.
    options.Public = true;
    return options;
}

class CountryGetterTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ZVFrame::SetSessionStatus(SessionState::Running);
    }
    void TearDown() override {
        // A lookup can move this static region, and the tests change the session and the
        // reachability, so each is put back for the next test.
        YoutubeManager::Region = "US";
        ZVFrame::SetSessionStatus(SessionState::UnInitialized);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        SettingsFixture::TearDown();
    }
    // The phone's companion settings point the services domain at the server.
    void StartAgainst(ServicesServer& server, bool mainland = false) {
        ASSERT_TRUE(server.Start());
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", server.GetBaseUrl());
        Phone().Control().SetCompanionSetting("isMainland", mainland ? "true" : "false");
        ASSERT_TRUE(SharedSettings::Instance());
    }
    bool WaitForAnswer(bool& isTvCountry) {
        // The question doubles as the trigger: the first call sends the request if none was sent,
        // and later calls only look for the answer. The flag holds what the last call wrote.
        return httptest::RunFramesUntil(Host(), [&] { return CountryGetter::Instance().TryCheckCountryUS(isTvCountry); },
                                        std::chrono::seconds(10));
    }
};

TEST_F(CountryGetterTest, TheShippedServicesAnswerTheCountryAndTheTvFlagFollowsTheEdition) {
    for (bool mainland : {false, true}) {
        ServicesServer server;
        ASSERT_TRUE(server.LoadRoutes());
        StartAgainst(server, mainland);
        CountryGetter& getter = CountryGetter::Instance();
        EXPECT_FALSE(getter.IsSendRequest()) << "a new run starts without a request";

        // Starts as the opposite of the expected value. With mainland false it begins as false and
        // must be true after the first question, which proves that the flag is written even when
        // the call returns false.
        bool isTvCountry = mainland;
        EXPECT_FALSE(getter.TryCheckCountryUS(isTvCountry)) << "the first question only sends the request";
        EXPECT_TRUE(getter.IsSendRequest());
        EXPECT_EQ(isTvCountry, !mainland);
        EXPECT_EQ(getter.url, server.GetBaseUrl() + "/v1/checkip");

        ASSERT_TRUE(WaitForAnswer(isTvCountry));
        EXPECT_EQ(isTvCountry, !mainland);
        ASSERT_TRUE(getter.CountryData());
        EXPECT_EQ(getter.CountryData()->msg, "success");
        EXPECT_EQ(getter.CountryData()->data.country, "US");
        // Ends this run and begins another, so the second edition meets a getter that has sent
        // nothing. The test framework's own TearDown later closes the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(CountryGetterTest, TheLookupWaitsForTheSessionAndThenForTheNetwork) {
    ServicesServer server;
    ASSERT_TRUE(server.LoadRoutes());
    StartAgainst(server);
    ZVFrame::SetSessionStatus(SessionState::UnInitialized);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    CountryGetter& getter = CountryGetter::Instance();
    // Sent while both the session and the network are missing. The two are then supplied one at a
    // time, with frames in between, to show that each alone holds the lookup back.
    getter.SendCountryRequest();
    bool isTvCountry = false;

    Host().RunFrames(30);
    EXPECT_FALSE(getter.TryCheckCountryUS(isTvCountry));
    // Initialized is enough for the lookup; the session need not be Running.
    ZVFrame::SetSessionStatus(SessionState::Initialized);
    Host().RunFrames(30);
    EXPECT_FALSE(getter.TryCheckCountryUS(isTvCountry)) << "still no network";
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(WaitForAnswer(isTvCountry));
}

TEST_F(CountryGetterTest, AFailedLookupIsLoggedAndOnlyANewRequestAsksAgain) {
    ServicesServer server(m_Folder.string());  // no routes yet: every path is unknown
    StartAgainst(server);
    CountryGetter& getter = CountryGetter::Instance();
    bool isTvCountry = false;
    getter.SendCountryRequest();
    ASSERT_TRUE(httptest::RunFramesUntil(Host(), [&] {
        return Log().Count(engine::LogType::Error, "[bicycle] get countryData fail! response.IsSuccess ==false!") == 1;
    }));
    // Gives a wrongly repeated request some frames to show itself.
    Host().RunFrames(10);
    EXPECT_FALSE(getter.TryCheckCountryUS(isTvCountry)) << "asking again does not resend";
    EXPECT_TRUE(getter.LookupFailed()) << "those who wait learn that no answer comes";

    // The route is added while the server runs. It answers with success but a broken body, so this
    // time the reading fails and not the request.
    server.AddRoute("GET", "/v1/checkip", [](const ServiceRequest&, ServiceResponse& response) {
        response.Body = "{ not json";
    }, BareCheckIp());
    getter.SendCountryRequest();
    EXPECT_FALSE(getter.LookupFailed()) << "a new request is waited for again";
    ASSERT_TRUE(WaitForAnswer(isTvCountry)) << "an answer that cannot be read still counts as arrived";
    EXPECT_FALSE(getter.LookupFailed());
    // Arrived and readable are two different things: the wait above ended with true, yet there is
    // no country data and one parse error is logged.
    EXPECT_FALSE(getter.CountryData());
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[bicycle] 解析国家错误:"), 1);
}


// CountryGetter moves the region only to a TV country; the data service's own lookup takes any.
TEST_F(CountryGetterTest, ATvCountryBecomesTheRegionAndTheDataServiceTakesAnyCountry) {
    // Each case starts from the region US. JP is a TV country with a "success" message, so both
    // lookups take it. FR is no TV country, so only the data service moves the region. DE is a TV
    // country, but its message is "busy": CountryGetter then leaves US in place, while the data
    // service takes DE all the same.
    const struct {
        const char* country;
        const char* msg;
        const char* byGetter;   // the region after CountryGetter's lookup
        const char* byService;  // after the data service's lookup of the same answer
    } cases[] = {
        {"JP", "success", "JP", "JP"},
        {"FR", "success", "US", "FR"},
        {"DE", "busy", "US", "DE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        ServicesServer server(m_Folder.string());
        const std::string answer = std::string(R"({"code":200,"msg":")") + c.msg + R"(","data":{"country":")" + c.country + R"("}})";
        std::vector<std::string> headers;  // the "Application" header of each lookup, in order
        server.AddRoute("GET", CountryGetter::CheckIpPath,
                        [answer, &headers](const ServiceRequest& request, ServiceResponse& response) {
                            headers.push_back(request.GetHeader("Application"));
                            response.Body = answer;
                        },
                        BareCheckIp());
        StartAgainst(server);
        YoutubeManager::Region = "US";
        // A value no lookup returns, so the empty text expected below must have been written by
        // the call.
        std::string code = "unset";
        EXPECT_FALSE(CountryGetter::Instance().TryGetCountryByIp(code));
        EXPECT_EQ(code, "") << "none before the answer";
        ASSERT_TRUE(httptest::RunFramesUntil(Host(), [&] { return CountryGetter::Instance().TryGetCountryByIp(code); },
                                             std::chrono::seconds(10)));
        EXPECT_EQ(code, c.country);
        EXPECT_EQ(YoutubeManager::Region, c.byGetter);

        // Creating the data service is enough to start its own country lookup. The region checked
        // after it therefore shows the second lookup's effect on top of the first.
        auto proxy = std::make_unique<LiveInfoProxy>();
        ASSERT_TRUE(httptest::RunFramesUntil(Host(), [&] { return proxy->PendingRequestCount() == 0; },
                                             std::chrono::seconds(10)));
        EXPECT_EQ(YoutubeManager::Region, c.byService);
        // The order is fixed because CountryGetter's answer has arrived before the data service is
        // created.
        EXPECT_EQ(headers, (std::vector<std::string>{"", "dirudu-space"}))
            << "CountryGetter sends no header of its own; the data service's text requester sends the application's";
        // The data service goes while the settings and the session it was created under still
        // stand.
        proxy.reset();
        TearDown();
        SetUp();
    }
    for (const char* tv : {"US", "JP", "KR", "GB", "ES", "DE"}) EXPECT_TRUE(CountryGetter::GetIsTvCountry(tv)) << tv;
    // The match is exact: lower case "us" and the longer "USA" are refused along with the empty
    // text.
    for (const char* other : {"us", "CN", "", "USA"}) EXPECT_FALSE(CountryGetter::GetIsTvCountry(other)) << other;
}

}  // namespace
}  // namespace dirudu
