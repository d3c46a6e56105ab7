/*
 * Runs the share client's token, login signature and channel query calls against loopback servers
 * and checks what their callbacks receive. The helpers start a call and then wait through the
 * fixture's Until for the callback, so a test reads like a plain function call. A granted token is
 * proved by verifying it with the services' signer or by joining the relay with it. A failure
 * reaches the asynchronous callers as empty strings or an empty optional, while the synchronous
 * query returns false without calling back. Captured log lines are also searched for keys and
 * secrets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraServer.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/time/Time.h"
#include "framework/tests/http/HttpTestServer.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::sharetest {
namespace {

// The flag tells a refusal, which answers with two empty strings, from a callback that has not run
// yet.
struct TokenAnswer {
    bool done = false;
    std::string channel, token;
};

class AgoraServerTest : public ShareServicesFixture {
protected:
    TokenAnswer AskToken(const std::string& bearer, const std::string& channel) {
        TokenAnswer answer;
        AgoraServer::Instance().GetAgoraJoinChannelToken(bearer, channel, [&](const std::string& name, const std::string& token) {
            answer = {true, name, token};
        });
        // The callback writes through a reference to the local answer, so the wait has to end
        // before the function returns its copy.
        EXPECT_TRUE(Until([&] { return answer.done; })) << channel;
        return answer;
    }
    std::optional<std::string> AskSignature(const std::string& bearer) {
        // Empty means no answer so far; a refusal still sets it, to an empty string.
        std::optional<std::string> signature;
        AgoraServer::Instance().GetLoginIMSig(bearer, [&](const std::string& sig) { signature = sig; });
        EXPECT_TRUE(Until([&] { return signature.has_value(); }));
        return signature;
    }
};

TEST_F(AgoraServerTest, TokensAndSignaturesComeForTheBearerAndFailuresAnswerNulls) {
    const std::string own = Phone().Account().Token();
    const TokenAnswer granted = AskToken(own, "abcdefghij");
    EXPECT_EQ(granted.channel, "abcdefghij");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The signed fields are rebuilt here from app id, channel and account, so a token made for
    // another channel or user does not verify. The account was not passed to AskToken; it can only
    // follow from the bearer.
    EXPECT_EQ(m_Vendor.Signer().Verify(granted.token, RtcRelay::TokenFields(kSoundAppId, "abcdefghij", "zv-10001"), now),
              ServiceSigner::Check::Valid);
    const std::optional<std::string> signature = AskSignature(own);
    ASSERT_TRUE(signature);
    EXPECT_EQ(m_Vendor.Signer().Verify(*signature, ImServer::SignedFields(1400000001, "zv-10001"), now),
              ServiceSigner::Check::Valid);

    // An empty or unknown bearer: the server refuses and the callers get nulls.
    for (const std::string& bearer : {std::string(), std::string("not-a-token")}) {
        const TokenAnswer refused = AskToken(bearer, "abcdefghij");
        // The channel comes back empty although abcdefghij was asked for, so a caller cannot match
        // a failure to its request by name.
        EXPECT_EQ(refused.channel, "") << bearer;
        EXPECT_EQ(refused.token, "") << bearer;
        // Comparing the optional with a string also fails when no answer came, since an empty
        // optional is not equal to an empty string.
        EXPECT_EQ(AskSignature(bearer), std::string()) << bearer;
    }
    // Two bearers were refused, each through both calls, so each call has at least two error
    // lines.
    EXPECT_GE(Log().CountContaining(engine::LogType::Error, "[share] AsyncGetAgoraJoinChannelToken:"), 2);
    EXPECT_GE(Log().CountContaining(engine::LogType::Error, "[share] AsyncGetLoginIMSig:"), 2);

    // The replies are logged without their secrets.
    EXPECT_GE(LinesWith("[share] token:"), 2);
    EXPECT_EQ(LinesWith(granted.token), 0);
    EXPECT_EQ(LinesWith(*signature), 0);
    EXPECT_EQ(LinesWith(own), 0);
}

TEST_F(AgoraServerTest, NamesOtherThanTenSmallLettersAreRefusedWithoutARequest) {
    // Counts the asynchronous answers: seven names with two such calls each make 14. Nothing waits
    // between the calls and the check, so the callbacks must run inside the calls themselves.
    int answers = 0;
    // The lengths are chosen so that a length check alone is not enough: the names with J, the
    // quote and the slashes have exactly ten characters. The one with é has nine letters but ten
    // bytes in UTF-8. Only the second and third non-empty limits, nine and eleven letters, fail by
    // length.
    for (const std::string& name : {std::string(), std::string("abcdefghi"), std::string("abcdefghijk"),
                                   std::string("abcdefghiJ"), std::string("abc\"efghij"), std::string("abcde/../j"),
                                   std::string("abcdéfghi")}) {
        AgoraServer::Instance().GetAgoraJoinChannelToken(Phone().Account().Token(), name,
                                                         [&](const std::string& channel, const std::string& token) {
                                                             ++answers;
                                                             EXPECT_EQ(channel, "");
                                                             EXPECT_EQ(token, "");
                                                         });
        AgoraServer::Instance().ExistChannel(kSoundAppId, name,
                                             [&](const std::string& channel, const std::optional<AgoraChannelUserHttpsBack>& reply) {
                                                 ++answers;
                                                 EXPECT_EQ(channel, "");
                                                 EXPECT_FALSE(reply);
                                             });
        // The synchronous form reports the bad name by its return value. Its callback would raise
        // the count above 14 if it ran.
        EXPECT_FALSE(AgoraServer::Instance().ExistChannel(kSoundAppId, "sender", name,
                                                          [&](const std::string&, const AgoraChannelUserHttpsBack&) { ++answers; }));
    }
    // Answered at once, before any frame.
    EXPECT_EQ(answers, 14);
    EXPECT_EQ(AgoraServer::IsValidChannelName("qwertyuiop"), true);
}

TEST_F(AgoraServerTest, TheChannelQueryTellsWhoIsInAChannelInBothForms) {
    // A member in the relay's channel.
    TokenAnswer friendToken = AskToken(kFriendToken, "roomroomro");
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    vendor::RtcEngine member(context);
    bool joined = false;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { joined = true; };
    member.SetEventHandler(handler);
    // Zero only says that the request was taken. The join is reported later through the handler,
    // which needs the Poll calls in the loop.
    ASSERT_EQ(member.JoinChannelWithUserAccount(friendToken.token, "roomroomro", kFriendId), 0);
    ASSERT_TRUE(Until([&] {
        member.Poll();
        return joined;
    }));

    struct Case {
        std::string channel;
        bool exists;
    };
    // One channel has the member joined above and the other has nobody, so the same checks cover a
    // filled and an empty user list.
    for (const Case& c : {Case{"roomroomro", true}, Case{"emptyempty", false}}) {
        std::string asked;
        std::optional<AgoraChannelUserHttpsBack> reply;
        bool answered = false;
        AgoraServer::Instance().ExistChannel(kSoundAppId, c.channel,
                                             [&](const std::string& name, const std::optional<AgoraChannelUserHttpsBack>& r) {
                                                 asked = name;
                                                 reply = r;
                                                 answered = true;
                                             });
        ASSERT_TRUE(Until([&] { return answered; }));
        EXPECT_EQ(asked, c.channel) << "so a caller can tell stale answers";
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->success);
        EXPECT_EQ(reply->data.channel_exist, c.exists) << c.channel;
        EXPECT_EQ(reply->data.users, c.exists ? std::vector<std::string>{kFriendId} : std::vector<std::string>{});

        int calls = 0;
        const int frame = engine::Time::frameCount();
        // The result tells whether the query was answered, not whether the channel exists:
        // emptyempty also returns true, with channel_exist false in the reply. The first name is
        // handed back to the callback unchanged.
        EXPECT_TRUE(AgoraServer::Instance().ExistChannel(kSoundAppId, "zv-10009", c.channel,
                                                         [&](const std::string& sender, const AgoraChannelUserHttpsBack& r) {
                                                             ++calls;
                                                             EXPECT_EQ(sender, "zv-10009");
                                                             EXPECT_EQ(r.data.channel_exist, c.exists);
                                                         }));
        EXPECT_EQ(calls, 1) << "the call returns after its callback";
        // The same frame number shows that the call waits by blocking and does not run frames
        // meanwhile.
        EXPECT_EQ(engine::Time::frameCount(), frame);
    }

    // Wrong REST credentials: the asynchronous form fails with nulls.
    SetRow(SharedSettings::k_AgoraCustomerSecret, "a wrong secret");
    // The changed row takes a while to show in the settings. A query sent before that could still
    // use the working secret and succeed.
    ASSERT_TRUE(Until([] { return SharedSettings::AgoraCustomerSecret() == "a wrong secret"; }));
    std::optional<std::string> asked;
    AgoraServer::Instance().ExistChannel(kSoundAppId, "roomroomro",
                                         [&](const std::string& name, const std::optional<AgoraChannelUserHttpsBack>& r) {
                                             asked = name;
                                             EXPECT_FALSE(r);
                                         });
    ASSERT_TRUE(Until([&] { return asked.has_value(); }));
    // Unlike the successful answers above, a failed one does not repeat the channel name.
    EXPECT_EQ(*asked, "");
    EXPECT_EQ(LinesWith("a wrong secret"), 0);
    EXPECT_EQ(LinesWith(kRestSecret), 0);
}

// The request forms, as a plain server sees them.
TEST_F(AgoraServerTest, HeadersAndBodiesAndTheSynchronousQueryTimesOut) {
    httptest::TestServer plain;
    std::string tokenBody;
    plain.server().Post("/api/thirdparty-sign/v1/rest/agora/sign", [&](const httplib::Request& request, httplib::Response& response) {
        // The body is kept before the reply is filled in, so it is complete once the client has
        // its answer.
        tokenBody = request.body;
        response.set_content(R"({"code":200,"success":false,"data":{"agoraToken":"would-be-token"}})", "application/json");
    });
    // The path ends with the channel asked for below, so that query alone meets the stalled route.
    plain.AddStall("/dev/v1/channel/user/d1r0d0a9e5c24f6b/stallstall");
    plain.Start();
    SetRow(SharedSettings::k_Domain, plain.Url(""));
    // Both calls below build their addresses from this setting, so it has to show the plain server
    // first.
    ASSERT_TRUE(Until([&] { return SharedSettings::Domain() == plain.Url(""); }));

    // success false, though a token came: nulls.
    const TokenAnswer answer = AskToken("the-bearer", "abcdefghij");
    EXPECT_EQ(answer.channel, "");
    EXPECT_EQ(answer.token, "");
    EXPECT_EQ(plain.LastHeaders().find("Authorization")->second, "Bearer the-bearer");
    EXPECT_EQ(nlohmann::json::parse(tokenBody), (nlohmann::json{{"channelName", "abcdefghij"}}));
    EXPECT_EQ(LinesWith("would-be-token"), 0);

    const auto started = std::chrono::steady_clock::now();
    int calls = 0;
    // No reply comes, so the call holds this thread until its own time limit and then returns
    // false.
    EXPECT_FALSE(AgoraServer::Instance().ExistChannel(kSoundAppId, "sender", "stallstall",
                                                      [&](const std::string&, const AgoraChannelUserHttpsBack&) { ++calls; }));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(calls, 0);
    // The lower bound proves that the call really waited for the limit, with half a second of
    // tolerance. The upper bound leaves five seconds for a slow machine.
    EXPECT_GE(waited, AgoraServer::kSyncQueryTimeoutSeconds - 0.5);
    EXPECT_LT(waited, AgoraServer::kSyncQueryTimeoutSeconds + 5.0);
    // "Basic " + base64("rest-key-of-the-test:rest-secret-of-the-test")
    EXPECT_EQ(plain.LastHeaders().find("Authorization")->second,
              "Basic cmVzdC1rZXktb2YtdGhlLXRlc3Q6cmVzdC1zZWNyZXQtb2YtdGhlLXRlc3Q=");
    // Exactly one line: a timeout is reported once and not again for the callback that was
    // skipped.
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[Error][share] ExistChannel error:"), 1);
    plain.Stop();
}

}  // namespace
}  // namespace dirudu::sharetest
