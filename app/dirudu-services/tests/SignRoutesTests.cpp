/*
 * Checks the sign-in routes end to end: an account's bearer token is posted over HTTP, and the
 * signature that comes back is verified directly, used to log in to the messaging server, or used
 * to join a channel on the relay. SetUp starts only the HTTP server; tests that need the messaging
 * server or the relay start m_Vendor themselves. Time is the system clock here, and the waits for
 * a login or a join end after five seconds.
 */
#include "app/dirudu-services/VendorServices.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "framework/account/AgoraHttpsPostData.h"
#include "vendor/im/ImClient.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu {
namespace {

constexpr std::int64_t kImAppId = 1400000001;
const std::string kSoundAppId = "5f0c1e2d";
const std::string kCurrentMainland = "/api/user-profile/v1/rest/current/user/info";

struct Account {
    const char* token;
    const char* userId;
    const char* email;
};
const Account kAccounts[] = {
    {"token-of-a-0001", "zv-10001", "demo@dirudu.example"},
    {"token-of-b-0002", "zv-10002", "friend@dirudu.example"},
    {"token-of-c-0003", "zv-10003", "guest@dirudu.example"},
};

// The shipped routes with the sign-in routes and the three accounts, on 127.0.0.1.
class SignRoutesTest : public ::testing::Test {
protected:
    static VendorServices::Options Settings() {
        VendorServices::Options options;
        options.SigningSecret = "signing secret of the test";
        options.ImAppId = kImAppId;
        options.SoundAppId = kSoundAppId;
        return options;
    }
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Http.LoadRoutes(&error)) << error;
        // Accounts and routes are added before Start, so no request can meet a half-filled server.
        for (const Account& account : kAccounts) m_Vendor.AddAccount(m_Http, account.token, account.userId, account.email);
        m_Vendor.AddRoutes(m_Http);
        ASSERT_TRUE(m_Http.Start());
    }
    httplib::Result Post(const std::string& path, const std::string& token, const std::string& body = {}) {
        httplib::Client client(m_Http.GetBaseUrl());
        httplib::Headers headers;
        // An empty token sends no Authorization header at all, which is a different case from
        // sending a wrong one.
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        return client.Post(path.c_str(), headers, body, "application/json");
    }
    // Reads the answer through the framework's envelope parser, so an envelope that it cannot read
    // fails here too. Gives an empty string when there is no data or no such member; a member that
    // is not a string makes value throw.
    static std::string DataMember(const httplib::Result& answer, const char* name) {
        const auto envelope = AgoraHttpsPostData<nlohmann::json>::Parse(
            nlohmann::json::parse(answer->body), [](const nlohmann::json& data) { return data; });
        EXPECT_TRUE(envelope.success);
        EXPECT_EQ(envelope.code, 200);
        return envelope.data ? envelope.data->value(name, "") : std::string();
    }

    ServicesServer m_Http;
    VendorServices m_Vendor{Settings()};
};

TEST_F(SignRoutesTest, EachAccountTokenSignsForItsOwnUserAndOthersAreRefused) {
    const ServiceSigner& signer = m_Vendor.Signer();
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    for (const Account& account : kAccounts) {
        httplib::Client client(m_Http.GetBaseUrl());
        auto current = client.Get(kCurrentMainland.c_str(), {{"Authorization", std::string("Bearer ") + account.token}});
        ASSERT_TRUE(current);
        EXPECT_EQ(nlohmann::json::parse(current->body)["data"].value("id", ""), account.userId);

        auto im = Post(VendorServices::kImSignPath, account.token);
        ASSERT_TRUE(im);
        ASSERT_EQ(im->status, 200) << account.userId;
        const std::string sig = DataMember(im, "userSig");
        // The same signature is checked with the account's own id and with one that no account
        // has, to show that it covers the user id. The channel token is treated likewise with
        // room-7 and room-8.
        EXPECT_EQ(signer.Verify(sig, ImServer::SignedFields(kImAppId, account.userId), now), ServiceSigner::Check::Valid);
        EXPECT_EQ(signer.Verify(sig, ImServer::SignedFields(kImAppId, "zv-10009"), now), ServiceSigner::Check::Invalid);

        auto channel = Post(VendorServices::kChannelTokenPath, account.token, R"({"channelName":"room-7"})");
        ASSERT_TRUE(channel);
        ASSERT_EQ(channel->status, 200);
        const std::string token = DataMember(channel, "agoraToken");
        EXPECT_EQ(signer.Verify(token, RtcRelay::TokenFields(kSoundAppId, "room-7", account.userId), now),
                  ServiceSigner::Check::Valid);
        EXPECT_EQ(signer.Verify(token, RtcRelay::TokenFields(kSoundAppId, "room-8", account.userId), now),
                  ServiceSigner::Check::Invalid);
        // expireAt is text in the answer and must lie after the time read at the start of the
        // test.
        EXPECT_GT(std::stoll(DataMember(channel, "expireAt")), now);
    }

    // No token, A's token with another number, and A's token short of its last character: neither
    // a near match nor a prefix is accepted. The body is valid, so the 401 comes from the token.
    for (const std::string& wrong : {std::string(), std::string("token-of-a-0002"), std::string("token-of-a-000")}) {
        for (const char* path : {VendorServices::kImSignPath, VendorServices::kChannelTokenPath}) {
            auto refused = Post(path, wrong, R"({"channelName":"room-7"})");
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->status, 401) << path << " '" << wrong << "'";
            // The default is true, so an answer without a success member fails the check.
            EXPECT_FALSE(nlohmann::json::parse(refused->body).value("success", true));
        }
    }
}

TEST_F(SignRoutesTest, AChannelTokenNeedsAChannelName) {
    // The account token is good, so each refusal comes from the body: empty, not JSON, no name, a
    // number as name, an empty name, and arrays where an object is expected.
    for (const char* body : {"", "not json", "{}", R"({"channelName":7})", R"({"channelName":""})", "[[[[[[[[[[]]]]]]]]]]"}) {
        auto answer = Post(VendorServices::kChannelTokenPath, kAccounts[0].token, body);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << body;
        EXPECT_FALSE(nlohmann::json::parse(answer->body).value("success", true)) << body;
    }
}

TEST_F(SignRoutesTest, TheSignatureOfTheSignRouteLogsTheUserInToTheMessagingServer) {
    ASSERT_TRUE(m_Vendor.Start());
    auto im = Post(VendorServices::kImSignPath, kAccounts[1].token);
    ASSERT_TRUE(im);
    vendor::ImClient client;
    vendor::ImConfig config;
    config.ServerPort = m_Vendor.ImPort();
    client.Init(kImAppId, config);
    // Stays empty until the login callback has run. An empty optional equals no code, so a timeout
    // fails the comparison at the end just as a wrong code would.
    std::optional<int> code;
    client.Login(kAccounts[1].userId, DataMember(im, "userSig"),
                 [&](int result, const std::string&, const std::string&, const std::string&) { code = result; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!code && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::yield();
    }
    EXPECT_EQ(code, vendor::kImOk);
}

TEST_F(SignRoutesTest, TheChannelQueryAnswersTheRelaysMembersToBasicCredentialsOnly) {
    ASSERT_TRUE(m_Vendor.Start());
    const std::string path = std::string(VendorServices::kChannelUserPath) + kSoundAppId + "/room-9";
    // Splits the credential at its first colon into name and password. Without a colon, as with
    // the empty string, the request carries no credentials.
    const auto query = [&](const std::string& credential) {
        httplib::Client client(m_Http.GetBaseUrl());
        const std::size_t colon = credential.find(':');
        if (colon != std::string::npos)
            client.set_basic_auth(credential.substr(0, colon).c_str(), credential.substr(colon + 1).c_str());
        return client.Get(path.c_str());
    };
    const std::string credential = m_Vendor.RestCredential();
    for (const std::string& wrong : {std::string(), credential + "x", credential.substr(0, credential.find(':')) + ":"}) {
        auto refused = query(wrong);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 401) << wrong;
    }
    auto empty = query(credential);
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->status, 200);
    // Parsed before comparing, so spacing and key order do not matter. A channel that nobody has
    // joined is a normal answer with 200, not an error.
    EXPECT_EQ(nlohmann::json::parse(empty->body),
              nlohmann::json::parse(R"({"success":true,"data":{"channel_exist":false,"mode":1,"total":0,"users":[]}})"));

    // B joins with the token the sign route gave it.
    auto channel = Post(VendorServices::kChannelTokenPath, kAccounts[1].token, R"({"channelName":"room-9"})");
    ASSERT_TRUE(channel);
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    vendor::RtcEngine engine(context);
    bool joined = false;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { joined = true; };
    engine.SetEventHandler(handler);
    // 0 means only that the join was started; membership is certain once the callback has run.
    ASSERT_EQ(engine.JoinChannelWithUserAccount(DataMember(channel, "agoraToken"), "room-9", kAccounts[1].userId), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!joined && std::chrono::steady_clock::now() < deadline) {
        engine.Poll();
        std::this_thread::yield();
    }
    ASSERT_TRUE(joined);
    // The engine is still in scope, so B is still a member when this query is made. The users come
    // back as account ids, not as the relay's numeric uids.
    auto one = query(credential);
    ASSERT_TRUE(one);
    const auto data = nlohmann::json::parse(one->body)["data"];
    EXPECT_TRUE(data.value("channel_exist", false));
    EXPECT_EQ(data.value("total", 0), 1);
    EXPECT_EQ(data["users"], nlohmann::json::array({kAccounts[1].userId}));
}

}  // namespace
}  // namespace dirudu
