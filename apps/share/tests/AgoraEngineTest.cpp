#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/home/ShareRidingChannel.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/account/AccountManager.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::sharetest {
namespace {

using engine::Ref;

AccountUserDataPtr Profile(const std::string& userId, const std::string& account) {
    auto profile = std::make_shared<AccountUserData>();
    profile->SetUserId(userId);
    profile->SetAccount(account);
    return profile;
}

// What the engine's events said, in order.
struct Recorder {
    std::vector<std::string> lines;
    void Attach(AgoraEngine& share) {
        share.OnInChannelEvent.Add([this](std::uint32_t uid, bool owner, bool join) {
            lines.push_back("in " + std::to_string(uid) + (owner ? " owner" : " guest") + (join ? " join" : " leave"));
        });
        share.OnChannelUserJoinEvent.Add([this](std::uint32_t uid, AccountUserDataPtr user, bool owner, bool self) {
            lines.push_back("join " + std::to_string(uid) + " " + (user ? user->UserId() : "-") + (owner ? " owner" : "") +
                            (self ? " self" : ""));
        });
        share.OnChangeUserLeaveEvent.Add([this](std::uint32_t uid, bool owner) {
            lines.push_back("leave " + std::to_string(uid) + (owner ? " owner" : ""));
        });
    }
};

class AgoraEngineTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
    }
    void TearDown() override {
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }
    // The account manager started as the service module does, and the engine placed.
    void Place(bool startAccounts = true) {
        if (startAccounts) AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        m_Events.Attach(*m_Share);
        Host().RunFrames(1);
    }
    // Through the messaging login, the chain's last link.
    bool ChainReady() {
        return Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; });
    }
    std::optional<bool> Create() {
        std::optional<bool> result;
        m_Share->JoinChannelShareScreen([&](bool ok) { result = ok; });
        EXPECT_TRUE(Until([&] { return result.has_value(); }));
        return result;
    }
    // A channel token for another account, as the sign-in server gives it.
    std::string TokenFor(const std::string& bearer, const std::string& channel) {
        std::string token;
        bool done = false;
        AgoraServer::Instance().GetAgoraJoinChannelToken(bearer, channel, [&](const std::string&, const std::string& t) {
            token = t;
            done = true;
        });
        EXPECT_TRUE(Until([&] { return done; }));
        return token;
    }
    std::unique_ptr<vendor::RtcEngine> Peer() {
        vendor::RtcEngineContext context;
        context.AppId = kSoundAppId;
        context.RelayPort = m_Vendor.RtcPort();
        return std::make_unique<vendor::RtcEngine>(context);
    }
    // Frames, with the peer's events taken each frame, until the condition holds.
    bool UntilWith(vendor::RtcEngine& peer, const std::function<bool()>& condition) {
        return Until([&] {
            peer.Poll();
            return condition();
        });
    }
    // The engine in a channel by its own events, without the service: registered as `self`.
    void InChannelAs(std::uint32_t self, const std::string& ownerAccount) {
        m_Share->SetChannelOwnerAccountId(ownerAccount);
        m_Share->OnLocalUserRegisteredHandler(self, AgoraEngine::LoginUserId);
        m_Share->OnJoinChannelSuccessHandler("abcdefghij", self, 5);
    }
    void RunSeconds(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) Host().Step(0.25f);
    }

    Ref<AgoraEngine> m_Share;
    Recorder m_Events;
};

TEST_F(AgoraEngineTest, TheChainWaitsForALoginAndRestartsWhenTheAccountChanges) {
    SetRow(SharedSettings::k_Auth0UserId, "");
    ASSERT_TRUE(Until([] { return SharedSettings::Auth0UserId().empty(); }));
    Place();
    Host().RunFrames(30);
    EXPECT_EQ(m_Share->InitStep(), ShareInitStep::LoginAuth0);
    EXPECT_FALSE(m_Share->SufficeConditions());
    EXPECT_EQ(m_Share->InitStep(), ShareInitStep::LoginAuth0);
    EXPECT_EQ(m_Share->RtcEngine(), nullptr);

    // Signing in restarts the chain; it passes the token and the own profile.
    SetRow(SharedSettings::k_Auth0UserId, "zv-10001");
    ASSERT_TRUE(ChainReady());
    EXPECT_EQ(AgoraEngine::AccessToken, Phone().Account().Token());
    EXPECT_EQ(AgoraEngine::LoginUserId, "zv-10001");
    EXPECT_EQ(AgoraEngine::MyEmail, "demo@dirudu.example");
    EXPECT_NE(m_Share->RtcEngine(), nullptr);
    EXPECT_TRUE(m_Share->SelfUserData());
    EXPECT_TRUE(m_Share->SufficeConditions());
    EXPECT_EQ(LinesWith("[share] IM Login code=0"), 1);

    // In a channel, signing out leaves it and forgets the account.
    ASSERT_EQ(Create(), true);
    ASSERT_TRUE(m_Share->InRoom());
    SetRow(SharedSettings::k_Auth0UserId, "");
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(m_Share->InitStep(), ShareInitStep::LoginAuth0);
    EXPECT_EQ(AgoraEngine::AccessToken, "");
    EXPECT_EQ(AgoraEngine::LoginUserId, "");
    EXPECT_EQ(m_Share->SelfUserData(), nullptr);
    EXPECT_EQ(AccountManager::Instance().accessToken(), "");

    SetRow(SharedSettings::k_Auth0UserId, "zv-10001");
    ASSERT_TRUE(ChainReady());
    EXPECT_EQ(AgoraEngine::LoginUserId, "zv-10001");
}

TEST_F(AgoraEngineTest, WithTokenAndProfileAtHandOneTryInitPassesSeveralSteps) {
    AccountManager& accounts = AccountManager::Instance();
    accounts.Init();
    ASSERT_TRUE(Until([&] { return accounts.accountUserData() != nullptr; }));
    Place(false);
    // Start's one TryInit went from None past the own profile to the signature request at once.
    EXPECT_EQ(m_Share->InitStep(), ShareInitStep::GetIMSig);
    EXPECT_TRUE(m_Share->SelfUserData() == accounts.accountUserData());
    EXPECT_EQ(m_Share->AppId(), kSoundAppId);
}

TEST_F(AgoraEngineTest, AnOwnerCreatesAChannelFollowsAGuestAndLeavesOnce) {
    Place();
    ASSERT_TRUE(ChainReady());
    ASSERT_EQ(Create(), true);
    const std::string channel = m_Share->ChannelName();
    EXPECT_TRUE(AgoraServer::IsValidChannelName(channel)) << channel;
    EXPECT_TRUE(m_Share->IsHomeowner());
    const std::uint32_t self = m_Share->UId();
    EXPECT_NE(self, 0u);
    EXPECT_EQ(m_Share->ChannelOwnerUid(), self);
    EXPECT_EQ(m_Share->ChannelOwnerAccountId(), "zv-10001");
    EXPECT_EQ(m_Events.lines, (std::vector<std::string>{"in " + std::to_string(self) + " owner join",
                                                         "join " + std::to_string(self) + " zv-10001 owner self"}));
    // Creating again while in the channel: false at once.
    std::optional<bool> again;
    m_Share->JoinChannelShareMicroPhone([&](bool ok) { again = ok; });
    EXPECT_EQ(again, false);

    // A guest comes; its profile arrives by message and the owner sends it the user list.
    std::vector<vendor::ImMessage> received;
    auto guestIm = SignedInPeer(kFriendToken, kFriendId, received);
    auto guest = Peer();
    std::uint32_t guestUid = 0;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t uid, int) { guestUid = uid; };
    guest->SetEventHandler(handler);
    ASSERT_EQ(guest->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    ASSERT_TRUE(UntilWith(*guest, [&] { return guestUid != 0 && m_Share->ChannelUidList().count(guestUid) > 0; }));
    EXPECT_TRUE(m_Share->TryAddOneInChannel(kFriendId));
    m_Share->AddChannelUser(guestUid, Profile(kFriendId, "friend@dirudu.example"), false);
    EXPECT_TRUE(m_Share->WillJoinUserIdList().empty()) << "the guest's reservation is used";
    EXPECT_EQ(m_Share->AgoraUserDataDic().size(), 2u);
    ASSERT_TRUE(UntilWith(*guest, [&] {
        guestIm->Poll();
        return !received.empty();
    }));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Sender, "zv-10001");
    EXPECT_EQ(received[0].CloudCustomData, "IM local custom data");
    ASSERT_EQ(received[0].Elems.size(), 1u);
    const nlohmann::json message = nlohmann::json::parse(received[0].Elems[0].Text);
    EXPECT_EQ(message["msgId"], 10011);
    EXPECT_EQ(message["msgShareType"], 0);
    const nlohmann::json list = nlohmann::json::parse(message["msgBody"].get<std::string>());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["uid"], self);
    EXPECT_EQ(list[0]["isChannelOwner"], true);

    // The guest quits: gone from the tables with a leave event.
    guest->LeaveChannel();
    ASSERT_TRUE(UntilWith(*guest, [&] { return m_Share->AgoraUserDataDic().size() == 1; }));
    EXPECT_EQ(m_Events.lines.back(), "leave " + std::to_string(guestUid));

    int leaves = 0;
    bool leftWith = false;
    m_Share->LeaveChannel([&](bool ok) {
        ++leaves;
        leftWith = ok;
    });
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    Host().RunFrames(5);
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(leftWith);
    EXPECT_EQ(m_Events.lines.back(), "in " + std::to_string(self) + " owner leave");
    EXPECT_EQ(m_Share->ChannelName(), "");
    EXPECT_EQ(m_Share->UId(), 0u);
    EXPECT_EQ(m_Share->ChannelOwnerUid(), 0u);
    EXPECT_EQ(m_Share->ChannelOwnerAccountId(), "");
    EXPECT_FALSE(m_Share->IsHomeowner());
    EXPECT_TRUE(m_Share->AgoraUserDataDic().empty());
    EXPECT_TRUE(m_Share->ChannelUidList().empty());
    // Outside a channel a leave does nothing and never answers.
    m_Share->LeaveChannel([&](bool) { ++leaves; });
    Host().RunFrames(5);
    EXPECT_EQ(leaves, 1);
}

TEST_F(AgoraEngineTest, ATakenNameIsDrawnAgainAndAStaleAnswerFailsTheCreation) {
    Place();
    ASSERT_TRUE(ChainReady());
    // Someone else holds the name the engine will try first.
    const std::string taken = m_Share->GetChannelName();
    auto other = Peer();
    bool otherIn = false;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { otherIn = true; };
    other->SetEventHandler(handler);
    ASSERT_EQ(other->JoinChannelWithUserAccount(TokenFor(kFriendToken, taken), taken, kFriendId), 0);
    ASSERT_TRUE(UntilWith(*other, [&] { return otherIn; }));

    std::optional<bool> result;
    m_Share->JoinChannelShareMicroPhone([&](bool ok) { result = ok; });
    ASSERT_TRUE(UntilWith(*other, [&] { return result.has_value(); }));
    EXPECT_EQ(result, true);
    EXPECT_NE(m_Share->ChannelName(), taken);
    EXPECT_TRUE(AgoraServer::IsValidChannelName(m_Share->ChannelName()));
    EXPECT_TRUE(m_Share->IsHomeowner());
    m_Share->LeaveChannel(nullptr);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));

    // A guest join while the creation's check is out changes the name: the answer is stale.
    const std::string guestToken = TokenFor(Phone().Account().Token(), taken);
    std::optional<bool> stale;
    m_Share->JoinChannelShareScreen([&](bool ok) { stale = ok; });
    m_Share->JoinChannel(taken, guestToken);
    ASSERT_TRUE(UntilWith(*other, [&] { return stale.has_value(); }));
    EXPECT_EQ(stale, false);
    ASSERT_TRUE(UntilWith(*other, [&] { return m_Share->InRoom(); }));
    EXPECT_FALSE(m_Share->IsHomeowner());
    EXPECT_EQ(m_Share->ChannelName(), taken);

    // A name from another user's signal that is not ten small letters is refused before any request.
    m_Share->LeaveChannel(nullptr);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    m_Share->JoinChannel("../room?x=1", "some-token");
    Host().RunFrames(30);
    EXPECT_FALSE(m_Share->InRoom());
    EXPECT_EQ(m_Share->ChannelName(), "");
}

TEST_F(AgoraEngineTest, DroppedUsersReturnFromTheOfflineTableAndADroppedOwnerHasAMinute) {
    Place();
    ASSERT_TRUE(ChainReady());
    InChannelAs(3001, "zv-10001");  // the owner's view
    m_Share->OnUserJoined(3002, 0);
    m_Share->AddChannelUser(3002, Profile(kFriendId, "friend@dirudu.example"), false);
    m_Events.lines.clear();

    m_Share->OnUserOffLine(3002, 1);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 0u);
    EXPECT_EQ(m_Share->AgoraOfflineDataDic().count(3002), 1u);
    m_Share->OnUserJoined(3002, 10);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 1u);
    EXPECT_EQ(m_Events.lines, (std::vector<std::string>{"leave 3002", "join 3002 zv-10002"}));
    // A quit removes the user for good; unknown ones raise nothing.
    m_Share->OnUserOffLine(3002, 0);
    m_Share->OnUserOffLine(4444, 0);
    m_Share->OnUserOffLine(4445, 1);
    EXPECT_EQ(m_Events.lines.back(), "leave 3002");
    EXPECT_EQ(m_Events.lines.size(), 3u);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 0u);

    // A guest's view of a dropping owner.
    struct Case {
        float away;  // seconds until the owner comes back; 0: never
        bool kept;
    };
    for (const Case& c : {Case{59.5f, true}, Case{0.0f, false}}) {
        m_Share->OnLeaveChannelHandler();
        InChannelAs(5001, "zv-20000");
        m_Share->OnUserJoined(5000, 0);
        m_Share->AddChannelUser(5000, Profile("zv-20000", "owner@dirudu.example"), true);
        EXPECT_EQ(m_Share->ChannelOwnerUid(), 5000u);
        m_Events.lines.clear();
        m_Share->OnUserOffLine(5000, 1);
        EXPECT_TRUE(m_Events.lines.empty()) << "the owner is not gone yet";
        if (c.away > 0) {
            RunSeconds(c.away);
            m_Share->OnUserJoined(5000, 0);
        } else {
            RunSeconds(59.5f);
            EXPECT_TRUE(m_Events.lines.empty()) << "after 59 s";
        }
        RunSeconds(3.0f);
        EXPECT_EQ(m_Share->AgoraUserDataDic().count(5000), c.kept ? 1u : 0u) << c.away;
        EXPECT_EQ(m_Events.lines, c.kept ? std::vector<std::string>{} : std::vector<std::string>{"leave 5000 owner"}) << c.away;
    }
}

TEST_F(AgoraEngineTest, ReservationsStopAtEightAndLapseHalfAMinuteAfterTheLast) {
    Place();
    ASSERT_TRUE(ChainReady());
    InChannelAs(3001, "zv-10001");
    m_Share->AddChannelUser(3002, Profile("zv-1", "one@x"), false);
    // Two users and six reservations fill the channel.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-r" + std::to_string(i)));
        RunSeconds(2.0f);
    }
    EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-r3")) << "a held reservation";
    EXPECT_FALSE(m_Share->TryAddOneInChannel("zv-ninth"));
    EXPECT_EQ(m_Share->WillJoinUserIdList().size(), 6u);
    // The last was made 2 s ago: all lapse 30 s after it.
    RunSeconds(27.5f);
    EXPECT_EQ(m_Share->WillJoinUserIdList().size(), 6u);
    RunSeconds(1.0f);
    EXPECT_TRUE(m_Share->WillJoinUserIdList().empty());
    EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-ninth"));
}

TEST_F(AgoraEngineTest, ErrorsFailWhatIsPendingOnceAndADissolvedChannelIsLeft) {
    Place();
    ASSERT_TRUE(ChainReady());
    // An error between the join call and its answer fails the creation, whatever its code.
    for (const int code : {123, 17}) {
        Log().Clear();
        std::vector<bool> created;
        m_Share->JoinChannelShareScreen([&](bool ok) { created.push_back(ok); });
        ASSERT_TRUE(Until([&] { return LinesWith("[share] 创建房间成功") > 0; }));
        ASSERT_TRUE(created.empty());
        m_Share->OnSDKError(code, "failed");
        EXPECT_EQ(created, std::vector<bool>{false}) << code;
        EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] Create channel fail"), 1) << code;
        EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] server dissolve"), 0) << code;
        ASSERT_TRUE(Until([&] { return m_Share->InRoom(); }));
        EXPECT_EQ(created.size(), 1u) << "the join's answer finds nothing pending";
        m_Share->LeaveChannel(nullptr);
        ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    }

    // A pending leave hears of an error once, and not again at the leave.
    ASSERT_EQ(Create(), true);
    std::vector<bool> left;
    m_Share->LeaveChannel([&](bool ok) { left.push_back(ok); });
    m_Share->OnSDKError(17, "failed");
    EXPECT_EQ(left, std::vector<bool>{false});
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] leave channel fail"), 1);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(left.size(), 1u);

    // The service dissolves the channel: without a pending creation the engine leaves it.
    ASSERT_EQ(Create(), true);
    Log().Clear();
    ASSERT_TRUE(m_Vendor.Rtc().DissolveChannel(kSoundAppId, m_Share->ChannelName()));
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] server dissolve"), 1);
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] Create channel fail"), 0);
    EXPECT_TRUE(m_Share->AgoraUserDataDic().empty());
    EXPECT_EQ(m_Share->ChannelName(), "");
}

TEST_F(AgoraEngineTest, TheRidingWindowsChannelLeavesThroughTheEngine) {
    ShareRegistrations::Register();
    RidingShareChannel* channel = RidingShareChannel::Current();
    ASSERT_NE(dynamic_cast<ShareRidingChannel*>(channel), nullptr);
    Place();
    ASSERT_TRUE(ChainReady());
    EXPECT_FALSE(channel->InRoom());
    EXPECT_FALSE(channel->InShareRide()) << "until a ride is shared";
    ASSERT_EQ(Create(), true);
    EXPECT_TRUE(channel->InRoom());
    std::vector<bool> answers;
    channel->LeaveChannel([&](bool left) { answers.push_back(left); });
    ASSERT_TRUE(Until([&] { return !answers.empty(); }));
    Host().RunFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(channel->InRoom());
    RidingShareChannel::Register(nullptr);
}

TEST_F(AgoraEngineTest, ErrorCodesHaveNames) {
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c : {Case{0, "SUCC"}, Case{-1, "ERR_FAILED"}, Case{-2, "parameter is invalid"},
                         Case{-7, "SDK is not initialized"}, Case{-3, "未实现code-3"}})
        EXPECT_EQ(AgoraEngine::ErrorCodeToString(c.code), c.name);
}

}  // namespace
}  // namespace dirudu::sharetest

namespace dirudu::sharetest {
namespace {

// Channel tokens of 33 s, so the service warns of their end within seconds of the join.
class AgoraEngineRenewalTest : public AgoraEngineTest {
protected:
    static void SetUpTestSuite() { s_ChannelTokenSeconds = 33; }
    static void TearDownTestSuite() { s_ChannelTokenSeconds = 3600; }
};

TEST_F(AgoraEngineRenewalTest, ATokenAboutToExpireIsRenewedAndTheChannelGoesOn) {
    Place();
    ASSERT_TRUE(ChainReady());
    ASSERT_EQ(Create(), true);
    const auto renewed = [&] { return Log().Count(engine::LogType::Log, "[Info][share] reNewToken result:SUCC") > 0; };
    ASSERT_TRUE(Until(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return renewed();
        },
        1000));
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[Info][share] Token will outdata, will call reNewToken fun!") >= 1, true);
    EXPECT_TRUE(m_Share->InRoom());
}

}  // namespace
}  // namespace dirudu::sharetest
