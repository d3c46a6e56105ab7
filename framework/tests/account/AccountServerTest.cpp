#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/host/Host.h"
#include "framework/account/AccountServer.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/account/Auth0UserData.h"
#include "framework/account/AuthingUserData.h"
#include "framework/tests/http/HttpTestServer.h"

namespace dirudu {
namespace {

const std::string k_Token = "tok-secret-42";

class Recorder : public ICurrentUserDataListener {
public:
    void GetCurrentUserDataCallback(AccountUserDataPtr userData) override {
        ++calls;
        last = userData;
    }
    int calls = 0;
    AccountUserDataPtr last;
};

// A fixture account service on 127.0.0.1 answering the four endpoints with the bodies a test sets.
class AccountServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            m_Authorization = request.get_header_value("Authorization");
            m_Query = request.has_param("phone") ? request.get_param_value("phone") : "";
            m_RawTarget = request.target;
            m_Body = request.body;
            m_ContentType = request.get_header_value("Content-Type");
            response.status = m_Status;
            response.set_content(m_Answer, "application/json");
        };
        m_Http.server().Get("/api/user-profile/v1/rest/current/user/info", answer);
        m_Http.server().Get("/api/management-user/v1/rest/user-proxy/current/user", answer);
        m_Http.server().Get("/api/user-profile/v1/rest/user/iphone", answer);
        m_Http.server().Post("/api/management-user/v1/rest/user-proxy/user/query", answer);
        m_Http.Start();
        m_Server = std::make_unique<AccountServer>([] { return k_Token; });
        m_Server->SetServiceSettings([this] { return m_Http.Url(""); }, [this] { return m_Mainland; });
        m_Server->AddCurrentUserDataListener(&m_Listener);
        m_Server->AddCurrentUserDataListener(&m_Listener);
    }
    void TearDown() override {
        m_Server.reset();
        m_Http.Stop();
    }

    template <class F>
    bool RunUntil(F done) {
        // The request completes on a worker thread: step frames until it is seen, within a
        // generous deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) m_Host.Step(1.0f / 60.0f);
        return done();
    }
    AccountUserDataPtr CurrentUser() {
        bool done = false;
        AccountUserDataPtr answer;
        m_Server->GetCurrentUserData([&](AccountUserDataPtr user) {
            done = true;
            answer = user;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return answer;
    }
    AccountUserDataPtr Lookup(const std::string& condition) {
        bool done = false;
        AccountUserDataPtr answer;
        m_Server->GetUserData(condition, [&](const std::string& c, AccountUserDataPtr user) {
            done = true;
            EXPECT_EQ(c, condition);
            answer = user;
        });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return answer;
    }

    engine::Host m_Host;
    httptest::TestServer m_Http;
    std::unique_ptr<AccountServer> m_Server;
    Recorder m_Listener;
    bool m_Mainland = true;
    std::mutex m_Mutex;
    int m_Status = 200;
    std::string m_Answer, m_Authorization, m_Query, m_RawTarget, m_Body, m_ContentType;
};

TEST_F(AccountServerTest, UrlsFollowTheServiceForm) {
    EXPECT_EQ(m_Server->getCurrentUserUrl(), m_Http.Url("/api/user-profile/v1/rest/current/user/info"));
    EXPECT_EQ(m_Server->getUserDataUrl(), m_Http.Url("/api/user-profile/v1/rest/user/iphone"));
    m_Mainland = false;
    EXPECT_EQ(m_Server->getCurrentUserUrl(), m_Http.Url("/api/management-user/v1/rest/user-proxy/current/user"));
    EXPECT_EQ(m_Server->getUserDataUrl(), m_Http.Url("/api/management-user/v1/rest/user-proxy/user/query"));
}

TEST_F(AccountServerTest, MainlandCurrentUserIsTheRecordWhateverSuccessSays) {
    m_Answer = R"({"code":500,"msg":"x","success":false,"data":{"id":"u7","phone":"+8613800000000","zelvoImageId":3,
                  "zelvo2DPortraitUrl":"p2","zelvoBirth":946684800000}})";
    auto user = CurrentUser();
    ASSERT_NE(user, nullptr);
    auto authing = std::dynamic_pointer_cast<AuthingUserData>(user);
    ASSERT_NE(authing, nullptr);
    EXPECT_EQ(authing->UserId(), "u7");
    EXPECT_EQ(authing->Account(), "+8613800000000");
    EXPECT_EQ(authing->Picture(), "p2");
    EXPECT_EQ(authing->zelvoBirth, 946684800000);
    EXPECT_EQ(m_Authorization, "Bearer " + k_Token);
    // The callback, then each listener once.
    EXPECT_EQ(m_Listener.calls, 1);
    EXPECT_EQ(m_Listener.last, user);
}

TEST_F(AccountServerTest, FailuresAnswerNone) {
    struct Case {
        const char* name;
        bool mainland;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"HTTP error", true, 500, R"({"data":{"id":"u"}})"},
        {"not JSON", true, 200, "<html>"},
        {"mainland without data", true, 200, R"({"success":true})"},
        {"overseas without data", false, 200, R"({"success":true})"},
        {"overseas without user_metadata", false, 200, R"({"success":true,"data":{"user_id":"a"}})"},
        {"wrong type", true, 200, R"({"data":{"id":5}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Mainland = c.mainland;
        m_Status = c.status;
        m_Answer = c.body;
        m_Listener.last = std::make_shared<AccountUserData>();
        EXPECT_EQ(CurrentUser(), nullptr);
        EXPECT_EQ(m_Listener.last, nullptr);
    }
}

TEST_F(AccountServerTest, OverseasCurrentUserAndLookupMapTheUserObject) {
    m_Mainland = false;
    m_Answer = R"({"code":0,"success":true,"data":{"user_id":"auth0|1","picture":"pic","name":"Ann","nickname":"an",
                  "email":"a@b.c","user_metadata":{"zelvo2DPortraitUrl":"2d","zelvo3DPortraitUrl":"3d","birth":1}}})";
    auto user = std::dynamic_pointer_cast<Auth0UserData>(CurrentUser());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->UserId(), "auth0|1");
    EXPECT_EQ(user->Account(), "a@b.c");
    EXPECT_EQ(user->Name(), "Ann");
    EXPECT_EQ(user->NickName(), "an");
    EXPECT_EQ(user->Picture(), "pic");
    EXPECT_EQ(user->Avatar2DUrl(), "2d");
    EXPECT_EQ(user->Avatar3DUrl(), "3d");
    EXPECT_EQ(user->UserName(), "");

    // The condition goes as the one JSON string member, quotes and all.
    m_Answer = R"({"success":true,"data":[]})";
    const std::string condition = "a\"b\\c@d.e";
    EXPECT_EQ(Lookup(condition), nullptr);
    auto sent = nlohmann::json::parse(m_Body);
    EXPECT_EQ(sent, (nlohmann::json{{"condition", condition}}));
    EXPECT_EQ(m_ContentType, "application/json");
    EXPECT_EQ(m_Authorization, "Bearer " + k_Token);

    m_Answer = R"({"success":false,"data":[{"user_id":"x","user_metadata":{}}]})";
    EXPECT_EQ(Lookup("x@y.z"), nullptr);
    m_Answer = R"({"success":true,"data":[{"user_id":"x","user_metadata":{}}]})";
    auto found = Lookup("x@y.z");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->UserId(), "x");
    // Lookups do not tell the listeners.
    EXPECT_EQ(m_Listener.calls, 1);
}

TEST_F(AccountServerTest, MainlandLookupPercentEncodesThePhoneNumber) {
    m_Answer = R"({"success":true,"data":{"id":"u9"}})";
    auto found = Lookup("+86 138&x=1");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->UserId(), "u9");
    EXPECT_EQ(m_RawTarget, "/api/user-profile/v1/rest/user/iphone?phone=%2B86%20138%26x%3D1");
    EXPECT_EQ(m_Query, "+86 138&x=1");
    m_Answer = R"({"success":false,"data":{"id":"u9"}})";
    EXPECT_EQ(Lookup("+1"), nullptr);
}

TEST(AccountRecordsTest, ChannelUserRoundTripKeepsTheRecordType) {
    auto auth0 = std::make_shared<Auth0UserData>();
    auth0->user_id = "a";
    auth0->picture = "b";
    auth0->name = "c";
    auth0->nickname = "d";
    auth0->username = "e";
    auth0->email = "f";
    auth0->zelvo2DPortraitUrl = "g";
    auth0->zelvo3DPortraitUrl = "h";
    AgoraChannelUserData member{auth0, 4000000000u, true};
    nlohmann::ordered_json written;
    member.GetObjectData(written);
    EXPECT_EQ(written.dump().substr(0, 22), R"({"userData":{"user_id")");
    auto back = AgoraChannelUserData::FromJson(nlohmann::json::parse(written.dump()));
    auto read = std::dynamic_pointer_cast<Auth0UserData>(back.userData);
    ASSERT_NE(read, nullptr);
    nlohmann::ordered_json again;
    read->GetObjectData(again);
    nlohmann::ordered_json original;
    auth0->GetObjectData(original);
    EXPECT_EQ(again, original);
    EXPECT_EQ(back.uid, 4000000000u);
    EXPECT_TRUE(back.isChannelOwner);

    // Another user's values that merely mention "user_id" do not switch the record type.
    auto authing = std::make_shared<AuthingUserData>();
    authing->id = "i";
    authing->zelvoNickname = "user_id";
    authing->zelvoBirth = 12;
    AgoraChannelUserData other{authing, 7, false};
    nlohmann::ordered_json otherJson;
    other.GetObjectData(otherJson);
    auto otherBack = AgoraChannelUserData::FromJson(nlohmann::json::parse(otherJson.dump()));
    auto readAuthing = std::dynamic_pointer_cast<AuthingUserData>(otherBack.userData);
    ASSERT_NE(readAuthing, nullptr);
    EXPECT_EQ(readAuthing->zelvoNickname, "user_id");
    EXPECT_EQ(readAuthing->zelvoBirth, 12);
    EXPECT_EQ(otherBack.uid, 7u);
    EXPECT_FALSE(otherBack.isChannelOwner);

    EXPECT_THROW(AgoraChannelUserData::FromJson(nlohmann::json::parse(R"({"userData":[1]})")), std::invalid_argument);
}

TEST(AccountRecordsTest, AuthingPictureWritesTheImageNumber) {
    AuthingUserData data;
    data.zelvo2DPortraitUrl = "url";
    data.SetPicture("12");
    EXPECT_EQ(data.zelvoImageId, 12);
    EXPECT_EQ(data.Picture(), "url");
    data.SetPicture("12a");
    EXPECT_EQ(data.zelvoImageId, 0);
    nlohmann::ordered_json written;
    data.GetObjectData(written);
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ(std::next(written.begin()).key(), "zelvoImageId");
}

}  // namespace
}  // namespace dirudu
