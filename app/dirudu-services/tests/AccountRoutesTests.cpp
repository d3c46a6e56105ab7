/*
 * Drives the account endpoints of a ServicesServer over real HTTP, first with a bare client and
 * then through the framework's AccountManager and AccountServer. The bare tests send hand-built
 * headers and bodies and check status codes and the JSON envelope, and one plain test feeds
 * LoadRoutes route files it must reject. The last fixture joins server, simulated phone and
 * account manager. The bearer token is the state they share: until a test hands the server a
 * token, account requests answer 401. The account client answers through callbacks, so those tests
 * wait with RunUntil on a flag the callback sets.
 */
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/tests/support/ShippedRoutesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/LogType.h"
#include "engine/tests/support/TempFolder.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountServer.h"
#include "framework/account/Auth0UserData.h"
#include "framework/account/AuthingUserData.h"
#include "framework/events/CallbackUtil.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/app/AccountService.h"

namespace dirudu {
namespace {

// The two forms differ in shape: the mainland lookup takes its condition from the query and puts
// one object under data, while the overseas lookup takes a JSON body and puts an array there.
const std::string k_CurrentMainland = "/api/user-profile/v1/rest/current/user/info";
const std::string k_LookupMainland = "/api/user-profile/v1/rest/user/iphone";
const std::string k_CurrentOverseas = "/api/management-user/v1/rest/user-proxy/current/user";
const std::string k_LookupOverseas = "/api/management-user/v1/rest/user-proxy/user/query";

// The shipped fixtures and routes, served on 127.0.0.1.
class AccountRoutesTest : public testing::ShippedRoutesFixture {
protected:
    // The client lives for one request, so no connection or header carries over between cases. The
    // result is false when no response came, so callers assert on it before they dereference it.
    httplib::Result Get(const std::string& target, const httplib::Headers& headers) {
        httplib::Client client(m_Server.GetBaseUrl());
        return client.Get(target.c_str(), headers);
    }
    // The body is labelled application/json even when the text is not JSON, which lets the lookup
    // cases reach the handler with broken input.
    httplib::Result Post(const std::string& path, const httplib::Headers& headers, const std::string& body) {
        httplib::Client client(m_Server.GetBaseUrl());
        return client.Post(path.c_str(), headers, body, "application/json");
    }
    static httplib::Headers Bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

};

TEST_F(AccountRoutesTest, OnlyTheGivenBearerTokenIsServedAndRefusalsAnswerTheEnvelope) {
    // No token given yet: even an empty bearer is refused.
    auto early = Get(k_CurrentMainland, Bearer(""));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->status, 401);

    // The near misses below differ from this token in the last character, by one character less or
    // by one more, so a comparison of prefixes would let one of them through.
    m_Server.SetBearerToken("9f2c41d0aa");
    struct Case {
        const char* name;
        httplib::Headers headers;
        int status;
    };
    const Case cases[] = {
        {"no authorization", {}, 401},
        {"the Application header is not a token", {{"Application", "dirudu-space"}}, 401},
        {"wrong token", Bearer("9f2c41d0ab"), 401},
        {"token prefix only", Bearer("9f2c41d0a"), 401},
        {"token with more after it", Bearer("9f2c41d0aaa"), 401},
        {"other scheme", {{"Authorization", "Basic 9f2c41d0aa"}}, 401},
        {"scheme without space", {{"Authorization", "Bearer9f2c41d0aa"}}, 401},
        {"the token", Bearer("9f2c41d0aa"), 200},
    };
    for (const auto& c : cases) {
        // Both forms run through the same rows because they are separate routes with their own
        // access setting.
        for (const auto& path : {k_CurrentMainland, k_CurrentOverseas}) {
            auto answer = Get(path, c.headers);
            ASSERT_TRUE(answer) << c.name;
            EXPECT_EQ(answer->status, c.status) << c.name << " " << path;
            // parse throws on text that is not JSON, so a refusal with a plain text body fails
            // here too.
            const auto body = nlohmann::json::parse(answer->body);
            ASSERT_TRUE(body.is_object()) << c.name;
            EXPECT_TRUE(body.contains("code") && body.contains("msg") && body.contains("data") && body.contains("success"))
                << c.name << ": " << answer->body;
            // The envelope has to agree with the HTTP status: success is true with 200 and false
            // with 401.
            EXPECT_EQ(body["success"].get<bool>(), c.status == 200) << c.name;
            if (c.status != 200) {
                EXPECT_EQ(body["code"], 401) << c.name;
                EXPECT_TRUE(body["data"].is_null()) << c.name;
                EXPECT_EQ(answer->body.find("9f2c41d0aa"), std::string::npos) << "a refusal never echoes the token";
            }
        }
    }

    // The other services keep their Application header and ignore bearer tokens.
    auto icon = Get("/api/dirudu/v1/isc/obtain/custom/icon", Bearer("9f2c41d0aa"));
    ASSERT_TRUE(icon);
    // This route wants its own header, and a valid bearer token does not stand in for it, hence
    // 400 and not 401.
    EXPECT_EQ(icon->status, 400);
}

TEST_F(AccountRoutesTest, LookupsAnswerTheUserOfTheConditionOrTheNoUserEnvelope) {
    m_Server.SetBearerToken("tok");
    // %2B is the encoded plus sign. A bare plus in a query is decoded as a space, and the number
    // would no longer match.
    auto found = Get(k_LookupMainland + "?phone=%2B8613800000002", Bearer("tok"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(nlohmann::json::parse(found->body)["data"]["id"], "zv-10002");

    // A number nobody has and a request without the phone parameter both end in an envelope with
    // success false.
    auto unknown = Get(k_LookupMainland + "?phone=%2B1555", Bearer("tok"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(nlohmann::json::parse(unknown->body)["success"], false);
    auto none = Get(k_LookupMainland, Bearer("tok"));
    ASSERT_TRUE(none);
    EXPECT_EQ(nlohmann::json::parse(none->body)["success"], false);

    auto friendByMail = Post(k_LookupOverseas, Bearer("tok"), R"({"condition":"friend@dirudu.example"})");
    ASSERT_TRUE(friendByMail);
    EXPECT_EQ(nlohmann::json::parse(friendByMail->body)["data"][0]["user_id"], "zv-10002");
    // An overseas miss looks different from a mainland one: success stays true and data is an
    // empty array. An unknown address, a condition that is a number, text that is not JSON and an
    // empty body all end there.
    for (const std::string body : {R"({"condition":"nobody@dirudu.example"})", R"({"condition":7})", "not json", ""}) {
        auto missing = Post(k_LookupOverseas, Bearer("tok"), body);
        ASSERT_TRUE(missing) << body;
        EXPECT_EQ(missing->status, 200) << body;
        const auto answer = nlohmann::json::parse(missing->body);
        EXPECT_EQ(answer["success"], true) << body;
        EXPECT_TRUE(answer["data"].is_array() && answer["data"].empty()) << body;
    }
    // The condition would match a user, so the 401 shows that access is decided before the lookup
    // result is given out.
    auto refused = Post(k_LookupOverseas, Bearer("other"), R"({"condition":"friend@dirudu.example"})");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
}

TEST(AccountRoutesFile, RefusesUnknownAccessFormsSelectsAndMissFixturesOutsideTheFolder) {
    const engine::testing::TempFolder temporary;
    const std::filesystem::path& folder = temporary.path;
    // In order: an unknown access name, an access value that is not a string, a select that does
    // not read the query, a select without a parameter name, a miss fixture that climbs out of the
    // folder, and a miss fixture that is not a string.
    const std::string refused[] = {
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","auth":"basic"}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","auth":true}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","select":"header:phone"}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","select":"query:"}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","select":"query:p","missFixture":"../b.json"}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"a.json","missFixture":7}]})",
    };
    for (const auto& document : refused) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the server reads it. Opening it again truncates the previous document.
        std::ofstream(folder / "routes.json", std::ios::binary) << document;
        ServicesServer server(folder.string());
        std::string error;
        EXPECT_FALSE(server.LoadRoutes(&error)) << document;
        EXPECT_FALSE(error.empty()) << document;
    }
}

// The framework's account server against the shipped routes, with the token the simulated
// phone's account service issues to the account manager.
class AccountRoundTripTest : public testing::SettingsFixture {
protected:
    // Base set-up and Start() run before the phone is asked for its token, and the services are
    // listening before the manager that calls them exists.
    void SetUp() override {
        SettingsFixture::SetUp();
        Start();
        CallbackUtil::Init();
        std::string error;
        ASSERT_TRUE(m_Services.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Services.Start());
        // The server accepts whatever token the phone issued, so no token value is fixed in these
        // tests.
        m_Services.SetBearerToken(Phone().Account().Token());
        m_Manager = std::make_unique<AccountManager>();
        // The phone's companion rows name the signed-in user; no shared settings run here.
        m_Manager->SetUserIdSource([] { return std::string("zv-10001"); }, [] {});
        // Address and region are handed over as functions that read the fixture, so a later change
        // of m_Mainland takes effect without building a new manager.
        m_Manager->accountServer().SetServiceSettings([this] { return m_Services.GetBaseUrl(); },
                                                      [this] { return m_Mainland; });
    }
    void TearDown() override {
        // The manager goes first because its settings functions refer to m_Services, which is
        // stopped after it.
        m_Manager.reset();
        m_Services.Stop();
        SettingsFixture::TearDown();
    }

    // Turns the asynchronous lookup into a blocking one. A null result means no user was found or
    // the wait ran out; the second case is also recorded as a failure.
    AccountUserDataPtr Lookup(AccountServer& server, const std::string& condition) {
        bool done = false;
        AccountUserDataPtr answer;
        server.GetUserData(condition, [&](const std::string& asked, AccountUserDataPtr user) {
            EXPECT_EQ(asked, condition);
            done = true;
            answer = user;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }, 5000));
        return answer;
    }

    ServicesServer m_Services;
    // Selects the mainland or overseas form for the manager's account server; a test may flip it
    // midway.
    bool m_Mainland = true;
    std::unique_ptr<AccountManager> m_Manager;
};

TEST_F(AccountRoundTripTest, TheSignedInManagerGetsItsProfileAndLooksUsersUpInBothForms) {
    int profiles = 0;
    AccountUserDataPtr last;
    // The listener is registered before Init so that the first profile cannot arrive unheard.
    m_Manager->AddUserDataListener(AccountManager::UserDataCallback([&](AccountUserDataPtr user) {
        ++profiles;
        last = user;
    }));
    m_Manager->Init();
    ASSERT_TRUE(RunUntil([&] { return profiles == 1; }, 5000));
    // The concrete type tells which form was parsed: AuthingUserData for mainland, Auth0UserData
    // for overseas.
    auto mainland = std::dynamic_pointer_cast<AuthingUserData>(last);
    ASSERT_NE(mainland, nullptr);
    EXPECT_EQ(mainland->UserId(), "zv-10001");
    EXPECT_EQ(mainland->Account(), "+8613800000001");
    EXPECT_EQ(m_Manager->accountState(), AccountState::UserDataSuc);

    auto& server = m_Manager->accountServer();
    auto found = Lookup(server, "+8613800000002");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->NickName(), "Friend");
    EXPECT_EQ(Lookup(server, "+8613899999999"), nullptr);

    // The same account server now has to switch both its endpoints and its parsing to the overseas
    // form.
    m_Mainland = false;
    bool done = false;
    AccountUserDataPtr overseas;
    server.GetCurrentUserData([&](AccountUserDataPtr user) {
        done = true;
        overseas = user;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 5000));
    ASSERT_NE(std::dynamic_pointer_cast<Auth0UserData>(overseas), nullptr);
    EXPECT_EQ(overseas->Account(), "demo@dirudu.example");
    auto friendUser = Lookup(server, "friend@dirudu.example");
    ASSERT_NE(friendUser, nullptr);
    EXPECT_EQ(friendUser->UserId(), "zv-10002");
    EXPECT_EQ(Lookup(server, "nobody@dirudu.example"), nullptr);

    const std::string token = Phone().Account().Token();
    // The three counts are added so that one comparison shows the token was written at none of
    // these log levels.
    EXPECT_EQ(Log().CountContaining(engine::LogType::Log, token) + Log().CountContaining(engine::LogType::Error, token) +
                  Log().CountContaining(engine::LogType::Warning, token),
              0);
}

TEST_F(AccountRoundTripTest, AnotherTokenIsRefusedAndTheClientAnswersNone) {
    // The client goes on sending the phone's token while the server now expects another one, so
    // its requests are refused.
    m_Services.SetBearerToken("not-the-phones-token");
    bool done = false;
    // Starts as a real object, so the null check further down proves that the callback delivered
    // null and did not merely leave the variable untouched.
    AccountUserDataPtr answer = std::make_shared<AccountUserData>();
    AccountServer server([this] { return Phone().Account().Token(); });
    server.SetServiceSettings([this] { return m_Services.GetBaseUrl(); }, [] { return true; });
    server.GetCurrentUserData([&](AccountUserDataPtr user) {
        done = true;
        answer = user;
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 5000));
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(Lookup(server, "+8613800000002"), nullptr);
    EXPECT_GE(Log().CountContaining(engine::LogType::Error, "[AccountManager] error:"), 1);
}

}  // namespace
}  // namespace dirudu
