/*
 * Drives the share engine frame by frame against the fixture's local services and checks its
 * readiness chain, channels, user tables, error handling, media, exit panel and recent contacts. A
 * test usually calls Place, waits for ChainReady, and then either creates a channel through the
 * service or puts the engine in one by calling its handlers (InChannelAs). Other users are
 * separate SDK engines and messaging clients which the test itself has to poll. The engine's
 * events are recorded as text lines, so that one comparison covers their order and content. The
 * later fixtures build on AgoraEngineTest and add a token lifetime, a push clock, the share facade
 * or contact helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraAudioPlayback.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/engine/ZVStreamAudioPlayer.h"
#include "apps/share/signals/ShareType.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/media/AudioTrack.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/home/ShareRidingChannel.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/account/AccountManager.h"
#include "framework/files/FileUtility.h"
#include "engine/app/Application.h"
#include "vendor/rtc/RtcEngine.h"
#include "vendor/rtc/VideoSurface.h"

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
    // The handlers keep a pointer to this recorder, so it has to outlive the engine's events.
    // Tests clear the lines before the step they are about and then compare the whole list, which
    // also shows that nothing else was raised.
    void Attach(AgoraEngine& share) {
        share.OnInChannelEvent.Add([this](std::uint32_t uid, bool owner, bool join) {
            lines.push_back("in " + std::to_string(uid) + (owner ? " owner" : " guest") + (join ? " join" : " leave"));
        });
        share.OnChannelUserJoinEvent.Add([this](std::uint32_t uid, AccountUserDataPtr user, bool owner, bool self) {
            // A user without a profile is written as "-", and flags appear only when set: a guest
            // gives "join 3002 zv-10002", the own join as owner ends in " owner self".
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
        // The port is known only once the fixture's services run, and the address has to be there
        // before Place creates the engine.
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
    }
    void TearDown() override {
        // The engine goes while the services it talks to still exist. Tests that destroy it
        // themselves set m_Share to null, so it is not destroyed twice.
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }
    // The account manager started as the service module does, and the engine placed.
    void Place(bool startAccounts = true) {
        if (startAccounts) AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        // Attached before the first frame, in which the engine starts and tries its chain, so
        // events of that frame are recorded too.
        m_Events.Attach(*m_Share);
        Host().RunFrames(1);
    }
    // Through the messaging login, the chain's last link.
    bool ChainReady() {
        return Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; });
    }
    std::optional<bool> Create() { return JoinShareScreen(*m_Share); }
    // A channel token for another account, as the sign-in server gives it.
    std::string TokenFor(const std::string& bearer, const std::string& channel) {
        std::string token;
        bool done = false;
        AgoraServer::Instance().GetAgoraJoinChannelToken(bearer, channel, [&](const std::string&, const std::string& t) {
            token = t;
            done = true;
        });
        // The answer comes in a later frame and writes into the locals above, so the method waits
        // for it here before returning the token.
        EXPECT_TRUE(Until([&] { return done; }));
        return token;
    }
    std::unique_ptr<vendor::RtcEngine> Peer() {
        vendor::RtcEngineContext context;
        // The same application id and relay as the tested engine, so that both meet when they join
        // a channel of the same name.
        context.AppId = kSoundAppId;
        context.RelayPort = m_Vendor.RtcPort();
        return std::make_unique<vendor::RtcEngine>(context);
    }
    // Frames, with the peer's events taken each frame, until the condition holds.
    bool UntilWith(vendor::RtcEngine& peer, const std::function<bool()>& condition) {
        return Until([&] {
            // Until runs the host's frames, which do not take the events of this separate engine;
            // without the Poll its handlers would not fire and a condition that depends on them
            // would not come true.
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
        // Time moves in steps of a quarter second: 59.5 s are 238 steps. The small tolerance keeps
        // float rounding from adding one step more, which would matter to tests that stop just
        // short of a limit.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) Host().Step(0.25f);
    }

    Ref<AgoraEngine> m_Share;
    Recorder m_Events;
};

TEST_F(AgoraEngineTest, TheChainWaitsForALoginAndRestartsWhenTheAccountChanges) {
    SetRow(SharedSettings::k_Auth0UserId, "");
    // The changed row reaches the settings only after some frames; placing the engine earlier
    // would start its chain with the old account.
    ASSERT_TRUE(Until([] { return SharedSettings::Auth0UserId().empty(); }));
    Place();
    // Thirty frames with the step unchanged show that the chain is waiting for an account, not
    // just slow. Asking SufficeConditions without a login is refused and does not move the step
    // either.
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
    // One completion in the log: the restart did not make the chain log in twice.
    EXPECT_EQ(LinesWith("[share] IM Login code=0"), 1);

    // In a channel, signing out leaves it and forgets the account.
    ASSERT_EQ(Create(), true);
    ASSERT_TRUE(m_Share->InRoom());
    SetRow(SharedSettings::k_Auth0UserId, "");
    // The channel is left because of the account change alone; the test does not call
    // LeaveChannel.
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(m_Share->InitStep(), ShareInitStep::LoginAuth0);
    EXPECT_EQ(AgoraEngine::AccessToken, "");
    EXPECT_EQ(AgoraEngine::LoginUserId, "");
    EXPECT_EQ(m_Share->SelfUserData(), nullptr);
    EXPECT_EQ(AccountManager::Instance().accessToken(), "");

    // The same account signs in again, so the chain must not take an unchanged id for a login it
    // has already handled.
    SetRow(SharedSettings::k_Auth0UserId, "zv-10001");
    ASSERT_TRUE(ChainReady());
    EXPECT_EQ(AgoraEngine::LoginUserId, "zv-10001");
}

// A share left with its engine and started again with a new one in the same run: the new engine
// runs its own chain and can share.
TEST_F(AgoraEngineTest, ASecondEngineOfTheRunCanShareAgain) {
    for (int engineOfRun = 1; engineOfRun <= 2; ++engineOfRun) {
        SCOPED_TRACE(engineOfRun);
        // The account manager outlives the engine and is started in the first pass only; the
        // second engine finds the token and profile already there.
        Place(engineOfRun == 1);
        ASSERT_TRUE(ChainReady()) << "stopped at step " << static_cast<int>(m_Share->InitStep());
        EXPECT_EQ(AgoraEngine::AccessToken, Phone().Account().Token());
        EXPECT_NE(m_Share->RtcEngine(), nullptr);
        ASSERT_EQ(Create(), true);
        EXPECT_TRUE(m_Share->InRoom());
        engine::Object::DestroyImmediate(m_Share->sceneObject());
        // Cleared so that neither the next Place nor TearDown meets the destroyed engine. The two
        // frames that follow run without any engine before the new one is placed.
        m_Share = nullptr;
        Host().RunFrames(2);
    }
}

TEST_F(AgoraEngineTest, WithTokenAndProfileAtHandOneTryInitPassesSeveralSteps) {
    AccountManager& accounts = AccountManager::Instance();
    accounts.Init();
    // The profile has to be there before the engine is placed, otherwise the chain would stop at
    // an earlier step and the test would show nothing about passing several at once.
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
    // The engine reports being in the channel first and its own user after that. The comparison of
    // the full list also rules out a second join event for the same user.
    EXPECT_EQ(m_Events.lines, (std::vector<std::string>{"in " + std::to_string(self) + " owner join",
                                                         "join " + std::to_string(self) + " zv-10001 owner self"}));
    // Creating again while in the channel: false at once.
    std::optional<bool> again;
    // No frame runs between this call and the check, so the refusal has to come from within the
    // call itself.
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
    // Both sides are needed: the guest learns its uid from its own event, and the tested engine
    // must have seen that uid arrive before a profile is attached to it.
    ASSERT_TRUE(UntilWith(*guest, [&] { return guestUid != 0 && m_Share->ChannelUidList().count(guestUid) > 0; }));
    EXPECT_TRUE(m_Share->TryAddOneInChannel(kFriendId));
    // Joins the channel uid to an account. It uses up the reservation made in the line before,
    // enters the guest as the second user, and makes the owner send its list.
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
    // The record carries its body as a string of JSON, so the text is parsed twice: first the
    // record, then msgBody. The list has one entry, the owner; the guest is not told about itself.
    const nlohmann::json message = nlohmann::json::parse(received[0].Elems[0].Text);
    EXPECT_EQ(message["msgId"], 10011);
    EXPECT_EQ(message["msgShareType"], 0);
    const nlohmann::json list = nlohmann::json::parse(message["msgBody"].get<std::string>());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["uid"], self);
    EXPECT_EQ(list[0]["isChannelOwner"], true);

    // The guest quits: gone from the tables with a leave event.
    guest->LeaveChannel();
    // Counting the user table, which falls from two to one, also shows that the owner's own entry
    // stays.
    ASSERT_TRUE(UntilWith(*guest, [&] { return m_Share->AgoraUserDataDic().size() == 1; }));
    EXPECT_EQ(m_Events.lines.back(), "leave " + std::to_string(guestUid));

    int leaves = 0;
    bool leftWith = false;
    m_Share->LeaveChannel([&](bool ok) {
        ++leaves;
        leftWith = ok;
    });
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    // A few more frames give a repeated answer time to show up; the count must stay at 1.
    Host().RunFrames(5);
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(leftWith);
    // The leave event still carries the uid and the owner flag although both are reset by the time
    // the checks below run, so listeners can tell which kind of channel was left.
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
    // The other user must really be in the channel before the creation starts; until then the name
    // would still be free.
    ASSERT_TRUE(UntilWith(*other, [&] { return otherIn; }));

    std::optional<bool> result;
    m_Share->JoinChannelShareMicroPhone([&](bool ok) { result = ok; });
    // The redraw stays inside the engine: the caller hears once, with success, and sees a
    // different name from the one that was taken.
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
    // Called before any frame runs, while the name check of the creation is still out. The
    // creation must answer false and the join must go on undisturbed, ending in the taken channel
    // without ownership.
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
    // Time enough for an answer, had a request gone out. The refused name is not kept either, as
    // the empty channel name shows.
    Host().RunFrames(30);
    EXPECT_FALSE(m_Share->InRoom());
    EXPECT_EQ(m_Share->ChannelName(), "");
}

TEST_F(AgoraEngineTest, DroppedUsersReturnFromTheOfflineTableAndADroppedOwnerHasAMinute) {
    Place();
    ASSERT_TRUE(ChainReady());
    InChannelAs(3001, "zv-10001");  // the owner's view
    // Handlers are called by hand from here on, so the drops happen exactly when the test wants
    // them.
    m_Share->OnUserJoined(3002, 0);
    m_Share->AddChannelUser(3002, Profile(kFriendId, "friend@dirudu.example"), false);
    m_Events.lines.clear();

    // The second argument separates the two ways of going: with 1 the connection dropped and the
    // user's record moves to the offline table, with 0 the user quit and nothing is kept.
    m_Share->OnUserOffLine(3002, 1);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 0u);
    EXPECT_EQ(m_Share->AgoraOfflineDataDic().count(3002), 1u);
    // No AddChannelUser follows this return, so the account in the join line below can only come
    // from the record kept in the offline table.
    m_Share->OnUserJoined(3002, 10);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 1u);
    EXPECT_EQ(m_Events.lines, (std::vector<std::string>{"leave 3002", "join 3002 zv-10002"}));
    // A quit removes the user for good; unknown ones raise nothing.
    m_Share->OnUserOffLine(3002, 0);
    m_Share->OnUserOffLine(4444, 0);
    m_Share->OnUserOffLine(4445, 1);
    EXPECT_EQ(m_Events.lines.back(), "leave 3002");
    // Three lines in all: the drop, the return and the quit. The two unknown uids added none,
    // whether they quit or dropped.
    EXPECT_EQ(m_Events.lines.size(), 3u);
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(3002), 0u);

    // A guest's view of a dropping owner.
    struct Case {
        float away;  // seconds until the owner comes back; 0: never
        bool kept;
    };
    for (const Case& c : {Case{59.5f, true}, Case{0.0f, false}}) {
        // Leaves the channel of the part before, so that each case starts with empty tables. The
        // owner's account then differs from the signed-in one, which gives the guest's view.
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
        // In both cases this goes past the minute, to 62.5 s after the drop. The owner who came
        // back at 59.5 s must still be there, so the return has to stop the countdown, not just
        // find it unfinished.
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
        // Reservations are made at 0, 2, 4, 6, 8 and 10 s, and the loop ends at 12 s. That spacing
        // tells a common time limit from one for each reservation.
        EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-r" + std::to_string(i)));
        RunSeconds(2.0f);
    }
    // Asking again for a reserved user succeeds without taking another place. It does not prolong
    // the time either: a new half minute from 12 s would last until 42 s, but all are gone by 40.5
    // s.
    EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-r3")) << "a held reservation";
    EXPECT_FALSE(m_Share->TryAddOneInChannel("zv-ninth"));
    EXPECT_EQ(m_Share->WillJoinUserIdList().size(), 6u);
    // The last was made 2 s ago: all lapse 30 s after it.
    RunSeconds(27.5f);
    // At 39.5 s the last reservation is 29.5 s old and the first is 39.5 s old, yet all six are
    // held. One second later the last has passed 30 s and they lapse together, which frees a place
    // for the ninth user.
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
        // Each round counts its own log lines; without this the second would also find those of
        // the first.
        Log().Clear();
        std::vector<bool> created;
        m_Share->JoinChannelShareScreen([&](bool ok) { created.push_back(ok); });
        // The log line shows that the join call has gone out, and the empty vector that its answer
        // has not come. The error has to fall into just this gap.
        ASSERT_TRUE(Until([&] { return LinesWith("[share] 创建房间成功") > 0; }));
        ASSERT_TRUE(created.empty());
        m_Share->OnSDKError(code, "failed");
        // Checked right after the call, with no frame between: the error itself gives the answer,
        // not a later event.
        EXPECT_EQ(created, std::vector<bool>{false}) << code;
        EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] Create channel fail"), 1) << code;
        EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] server dissolve"), 0) << code;
        // The error does not stop the join at the service, so the engine still gets into the
        // channel. It has to be left again before the next round, since creating inside a channel
        // is refused.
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
    // The caller hears of the failure at once, yet the leave goes on and completes, as the wait
    // below shows. Its completion must not call back a second time.
    EXPECT_EQ(left, std::vector<bool>{false});
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[Error][share] leave channel fail"), 1);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(left.size(), 1u);

    // The service dissolves the channel: without a pending creation the engine leaves it.
    ASSERT_EQ(Create(), true);
    // The failed creations above logged the very line that must not appear now, so the log starts
    // afresh.
    Log().Clear();
    // Ended on the service's side, so the error comes to the engine through its own SDK events and
    // not by a call from the test.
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
    // The cast shows that the registration put the share's own channel in place; it gives null for
    // a missing channel as well as for one of another type.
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
    // The registration is global and would otherwise still be in place for the tests that run
    // after this one.
    RidingShareChannel::Register(nullptr);
}

TEST_F(AgoraEngineTest, ErrorCodesHaveNames) {
    struct Case {
        int code;
        const char* name;
    };
    // A code without a name gives a general text ending in its number, as the last case shows for
    // -3.
    for (const Case& c : {Case{0, "SUCC"}, Case{-1, "ERR_FAILED"}, Case{-2, "parameter is invalid"},
                         Case{-7, "SDK is not initialized"}, Case{-3, "未实现code-3"}})
        EXPECT_EQ(AgoraEngine::ErrorCodeToString(c.code), c.name);
}

}  // namespace
}  // namespace dirudu::sharetest

namespace dirudu::sharetest {
namespace {

// Channel tokens of 31 s, so the service (which warns 30 s before the end) warns within a second
// of the join.
class AgoraEngineRenewalTest : public AgoraEngineTest {
protected:
    // Set for the whole suite, before the first test asks for a token. The field is shared with
    // the other suites in this program, so the usual hour is put back afterwards.
    static void SetUpTestSuite() { s_ChannelTokenSeconds = 31; }
    static void TearDownTestSuite() { s_ChannelTokenSeconds = 3600; }
};

TEST_F(AgoraEngineRenewalTest, ATokenAboutToExpireIsRenewedAndTheChannelGoesOn) {
    Place();
    ASSERT_TRUE(ChainReady());
    ASSERT_EQ(Create(), true);
    const auto renewed = [&] { return Log().Count(engine::LogType::Log, "[Info][share] reNewToken result:SUCC") > 0; };
    // The token's time runs on the services' clock: polled until renewed, the limit only keeps a
    // hang from holding the suite.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!renewed() && std::chrono::steady_clock::now() < deadline) {
        // Frames run much faster than the clock the token lives by, so short runs of frames
        // alternate with real sleeps. With 31 s of life and a warning at 30 s before the end,
        // about one second has to pass.
        Until([&] { return renewed(); }, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(renewed());
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[Info][share] Token will outdata, will call reNewToken fun!") >= 1, true);
    EXPECT_TRUE(m_Share->InRoom());
}

}  // namespace
}  // namespace dirudu::sharetest

namespace dirudu::sharetest {
namespace {

// A picture source of one colour, which can be told to have no picture.
class SolidProvider : public IVideoShareProvider {
public:
    explicit SolidProvider(engine::Color color) {
        picture = engine::Object::New<engine::Texture2D>(4, 4, engine::TextureFormat::RGBA32, false);
        // Every pixel has the same colour, so a test can read the picture at any point; the 4 by 4
        // texture is stretched to the size of the push when it is copied.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, color);
        picture->Apply(false);
    }
    engine::Ref<engine::Texture> GetShareTexture() override { return picture; }
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& rt) override {
        // Counted before the refusal, so the number tells how often the engine asked, not how
        // often it got a picture.
        ++copies;
        if (!draws) return false;
        engine::Graphics::Blit(picture, rt);
        return true;
    }
    engine::Ref<engine::Texture2D> picture;
    bool draws = true;
    int copies = 0;
};

class AgoraEngineMediaTest : public AgoraEngineTest {
protected:
    void TearDown() override {
        // A test that stops early may leave a requested failure unused; taken back here, it cannot
        // hit a read-back of the next test.
        engine::AsyncGPUReadback::FailRequests(0);
        AgoraEngineTest::TearDown();
    }
    // One frame at that push-clock time.
    void FrameAt(std::int64_t ms) {
        // The push clock reads this value, so the time between two pushes is chosen by the test
        // and does not depend on how long a frame takes.
        m_Now = ms;
        Host().RunFrames(1);
    }
    // Read from the SDK's own statistics, so it counts frames that were really handed to the
    // channel and not just attempts of the engine.
    std::uint32_t SentFrames() { return m_Share->RtcEngine()->GetStats().TxVideoFrames; }
    std::int64_t m_Now = 0;
};

TEST_F(AgoraEngineMediaTest, TheOwnersPictureReachesTheChannelAtMostOnceEvery30Ms) {
    Place();
    ASSERT_TRUE(ChainReady());
    m_Share->SetPushClock([this] { return m_Now; });
    ASSERT_EQ(Create(), true);
    const std::string channel = m_Share->ChannelName();
    auto guest = Peer();
    ASSERT_EQ(guest->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    // The guest has to be in the channel before the first push, so that it can receive the
    // pictures; the two uids are the owner's and the guest's.
    ASSERT_TRUE(UntilWith(*guest, [&] { return m_Share->ChannelUidList().size() == 2; }));

    SolidProvider red(engine::Color(1, 0, 0, 1));
    m_Share->SetVideoShareProvider(&red);
    FrameAt(100000);
    ASSERT_EQ(SentFrames(), 1u);
    ASSERT_TRUE(m_Share->ShareRT());
    EXPECT_EQ(m_Share->ShareRT()->width(), 1280);
    EXPECT_EQ(m_Share->ShareRT()->height(), 720);
    FrameAt(100010);
    EXPECT_EQ(SentFrames(), 1u) << "10 ms later: no second frame";
    // The limit is inclusive and runs from the last frame sent: 100030 is exactly 30 ms after
    // 100000. The attempt at 100010 sent nothing and so did not move the start of the interval.
    FrameAt(100030);
    EXPECT_EQ(SentFrames(), 2u);

    // The guest sees the owner's picture.
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(UntilWith(*guest, [&] { return guest->GetRemoteVideoFrame(m_Share->UId(), rgba, width, height); }));
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    // Rows follow one another with four bytes a pixel, so the middle of the picture is at (360 *
    // 1280 + 640) * 4 = 1845760. The colour is checked with wide limits, since the picture has
    // been encoded and decoded on its way.
    const std::size_t centre = (static_cast<std::size_t>(360) * 1280 + 640) * 4;
    EXPECT_GT(rgba[centre], 200);
    EXPECT_LT(rgba[centre + 1], 60);
    EXPECT_LT(rgba[centre + 2], 60);

    // Without a picture nothing is sent; one lost read-back costs one frame, not the share.
    red.draws = false;
    FrameAt(100060);
    EXPECT_EQ(SentFrames(), 2u);
    red.draws = true;
    // Makes the next read-back fail. The frame at 100090 is lost with one log line, and the one at
    // 100120 goes out, so the engine must not stay waiting for the failed one.
    engine::AsyncGPUReadback::FailRequests(1);
    FrameAt(100090);
    EXPECT_EQ(SentFrames(), 2u);
    EXPECT_EQ(LinesWith("[share] Try GetRawTextureData null"), 1);
    FrameAt(100120);
    EXPECT_EQ(SentFrames(), 3u) << "the push goes on after a lost read-back";

    // The same provider keeps the textures; another drops them and the next push makes them at
    // the encoder's size.
    const engine::Ref<engine::RenderTexture> kept = m_Share->ShareRT();
    m_Share->SetVideoShareProvider(&red);
    EXPECT_EQ(m_Share->ShareRT(), kept);
    SolidProvider blue(engine::Color(0, 0, 1, 1));
    m_Share->SetVideoShareProvider(&blue);
    EXPECT_FALSE(m_Share->ShareRT());
    EXPECT_FALSE(m_Share->ShareTex());
    // Changed while no textures exist, so the next push creates them at the new size. The index 4
    // stands for 640 x 360.
    ASSERT_EQ(m_Share->SetDimension(4), std::optional<std::string>("640 x 360"));
    FrameAt(100150);
    ASSERT_TRUE(m_Share->ShareRT());
    EXPECT_EQ(m_Share->ShareRT()->width(), 640);
    EXPECT_EQ(m_Share->ShareRT()->height(), 360);
    EXPECT_EQ(SentFrames(), 4u);
    EXPECT_EQ(blue.copies, 1);

    // Leaving drops the provider and the textures.
    m_Share->LeaveChannel(nullptr);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(m_Share->VideoShareProvider(), nullptr);
    EXPECT_FALSE(m_Share->ShareRT());
    guest->LeaveChannel();
}

// The owner's upright picture (a texture's last rows are its top) leaves top first and stands the
// same way in the guest's surface: the send path and the surface each turn the rows once.
TEST_F(AgoraEngineMediaTest, TheGuestSeesTheOwnersPictureTheRightWayUp) {
    Place();
    ASSERT_TRUE(ChainReady());
    m_Share->SetPushClock([this] { return m_Now; });
    ASSERT_EQ(Create(), true);
    const std::string channel = m_Share->ChannelName();
    auto guest = Peer();
    ASSERT_EQ(guest->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    ASSERT_TRUE(UntilWith(*guest, [&] { return m_Share->ChannelUidList().size() == 2; }));

    SolidProvider picture(engine::Color(0, 0, 1, 1));
    // Rows 2 and 3 are the upper half of the texture, which makes the picture red above and blue
    // below. One colour for all rows would look the same upside down.
    for (int x = 0; x < 4; ++x)
        for (int y = 2; y < 4; ++y) picture.picture->SetPixel(x, y, engine::Color(1, 0, 0, 1));
    picture.picture->Apply(false);
    m_Share->SetVideoShareProvider(&picture);
    Ref<vendor::VideoSurface> surface = engine::SceneObject::Create("Guest")->AddComponent<vendor::VideoSurface>();
    vendor::RtcEngine* guestEngine = guest.get();
    surface->SetEngineSource([guestEngine] { return guestEngine; });
    surface->SetForUser(m_Share->UId());
    surface->SetEnable(true);
    std::int64_t at = 100000;
    ASSERT_TRUE(UntilWith(*guest, [&] {
        // Steps of 40 ms are longer than the 30 ms between two pushes, so the clock does not hold
        // back any of these frames while the surface waits for its first picture.
        FrameAt(at += 40);
        return static_cast<bool>(surface->Texture());
    }));
    const engine::Ref<engine::Texture2D> seen = surface->Texture();
    ASSERT_EQ(seen->height(), 720);
    const auto red = [](const engine::Color& c) { return c.r > 0.8f && c.b < 0.2f; };
    const auto blue = [](const engine::Color& c) { return c.b > 0.8f && c.r < 0.2f; };
    // Rows 700 and 20 lie far from the seam at row 360, where stretching and encoding may mix the
    // two colours.
    EXPECT_TRUE(red(seen->GetPixel(640, 700))) << "the top stays at the top";
    EXPECT_TRUE(blue(seen->GetPixel(640, 20))) << "the bottom stays at the bottom";

    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(guest->GetRemoteVideoFrame(m_Share->UId(), rgba, width, height));
    // The raw buffer starts with the top row, so its row 20 is red, while row 20 of the surface's
    // texture, counted from the bottom, is blue. The offset is (20 * 1280 + 640) * 4 = 104960.
    EXPECT_GT(rgba[(20 * 1280 + 640) * 4], 200) << "the channel carries the top row first";
    // The surface gets its engine through a plain pointer to the guest, so it has to go before the
    // guest does.
    engine::Object::DestroyImmediate(surface->sceneObject());
    guest->LeaveChannel();
}

TEST_F(AgoraEngineMediaTest, DimensionsMuteRecordsAndStatistics) {
    // No account manager is started: sizes, mute records and statistics have to work without a
    // finished chain.
    Place(false);
    const struct {
        int dim;
        std::optional<std::string> text;
    } cases[] = {{2, "1280 x 720"}, {0, "2560 x 1440"}, {5, std::nullopt}, {-1, std::nullopt}, {3, "960 x 540"}};
    // The two bad indices give no text and one log line each. They come before the last good one,
    // whose 960 x 540 is the size checked below.
    for (const auto& c : cases) EXPECT_EQ(m_Share->SetDimension(c.dim), c.text) << c.dim;
    EXPECT_EQ(LinesWith("Invalid dimension choice!"), 2);
    EXPECT_EQ(m_Share->Width(), 960) << "a bad index changes nothing";
    EXPECT_EQ(m_Share->Height(), 540);

    EXPECT_TRUE(m_Share->IsMutedAudio(77)) << "a user never seen counts as muted";
    // The first report creates the record for this uid, even though the user is in no channel
    // table.
    m_Share->OnUserMutedAudioHander(77, false);
    EXPECT_FALSE(m_Share->IsMutedAudio(77));

    InChannelAs(5, "someone-else");
    m_Share->AddChannelUser(9, Profile("zv-9", "nine@dirudu.example"), false);
    ASSERT_TRUE(m_Share->GetUserDataExt(5));
    EXPECT_TRUE(m_Share->GetUserDataExt(5)->isSelf);
    ASSERT_TRUE(m_Share->GetUserDataExt(9));
    EXPECT_FALSE(m_Share->GetUserDataExt(9)->isSelf);
    vendor::RtcRemoteAudioStats stranger;
    stranger.uid = 44;
    m_Share->OnRemoteAudioStats(stranger);
    EXPECT_EQ(m_Share->GetUserDataExt(44), nullptr) << "a statistic without a record is dropped";
    // The records are those of 5 and 9. The statistic for 44 must not create one, or users who are
    // not in the channel would pile up in the table.
    EXPECT_EQ(m_Share->AgoraUserDataExtDic().size(), 2u);

    // Three reports for the same uid each fill their own part of one record; what was not reported
    // stays at its default. The text below therefore mixes the chosen values with zeros.
    m_Share->OnNetworkQuality(9, 2, 3);
    vendor::RtcRemoteAudioStats audio;
    audio.uid = 9;
    audio.quality = 4;
    audio.receivedSampleRate = 16000;
    m_Share->OnRemoteAudioStats(audio);
    vendor::RtcRemoteVideoStats video;
    video.uid = 9;
    video.width = 1280;
    video.rxStreamType = vendor::RtcVideoStreamType::Low;
    m_Share->OnRemoteVideoStats(video);
    EXPECT_EQ(m_Share->GetUserDataExt(9)->ToString(),
              "[share] UserDataExt: uid=9\n\ttxQuality=2\n\trxQuality=3"
              "\naudioStats:\n\tquality=4\n\tnetworkTransportDelay=0\n\tjitterBufferDelay=0\n\taudioLossRate=0"
              "\n\tnumChannels=0\n\treceivedSampleRate=16000\n\treceivedBitrate=0\n\ttotalFrozenTime=0\n\tfrozenRate=0"
              "\n\ttotalActiveTime=0\n\tpublishDuration=0\n\tqoeQuality=0\n\tqualityChangedReason=0\n\tmosValue=0"
              "\nvideoStats:\n\tdelay=0\n\twidth=1280\n\theight=0\n\treceivedBitrate=0\n\tdecoderOutputFrameRate=0"
              "\n\trendererOutputFrameRate=0\n\tpacketLossRate=0\n\trxStreamType=Low\n\ttotalFrozenTime=0\n\tfrozenRate=0"
              "\n\ttotalActiveTime=0\n\tpublishDuration=0\n");
    EXPECT_EQ(LinesWith("[share] UserDataExt: uid=9"), 1) << "remote audio statistics are logged";
    // The report is given no uid here, and it has to end up in the record of the own user, 5.
    vendor::RtcLocalAudioStats local;
    local.sentBitrate = 48;
    m_Share->OnLocalAudioStats(local);
    const std::string self = m_Share->GetUserDataExt(5)->ToString();
    EXPECT_NE(self.find("\nlocalAudioStats:\n\tnumChannels=0\n\tsentSampleRate=0\n\tsentBitrate=48"), std::string::npos) << self;
    EXPECT_NE(self.find("\n\tcodecType=GenericJpeg"), std::string::npos);
    EXPECT_EQ(self.back(), '\n');
}

// The playback loop's steps, driven with chosen times against a real channel engine's sink.
TEST_F(AgoraEngineMediaTest, PlaybackPullsTheElapsedSoundAndMakesUpForAFailedPullUpTo200Ms) {
    auto rtc = Peer();
    auto player = std::make_shared<ZVStreamAudioPlayer>();
    AgoraAudioPlayback playback(rtc.get(), player);
    // Gives the loop its starting time; each step then asks for the sound from the last successful
    // pull up to now. Times are in seconds.
    ASSERT_TRUE(playback.Begin(10.0));
    ASSERT_TRUE(playback.Step(10.0) && phone::AudioTrackLog::Instance().Writes().empty()) << "no time passed, the sink is off";
    rtc->SetExternalAudioSink(true, 16000, 1);
    ASSERT_TRUE(playback.Step(10.02));
    rtc->SetExternalAudioSink(false, 16000, 1);
    // A failed pull still returns true, so the loop goes on, and it leaves the time of the last
    // success where it was.
    ASSERT_TRUE(playback.Step(10.04));  // fails: the sink is off
    rtc->SetExternalAudioSink(true, 16000, 1);
    ASSERT_TRUE(playback.Step(10.06));
    rtc->SetExternalAudioSink(false, 16000, 1);
    // About 0.94 s without a successful pull builds up here, from 10.06 to 11.0, far more than the
    // step may make up for.
    for (double t = 10.08; t < 11.0; t += 0.02) ASSERT_TRUE(playback.Step(t));
    rtc->SetExternalAudioSink(true, 16000, 1);
    ASSERT_TRUE(playback.Step(11.0));
    playback.End();
    const std::vector<phone::JavaBytes> writes = phone::AudioTrackLog::Instance().Writes();
    // Three pulls wrote, each in mono with two bytes a sample at 16000 Hz. 20 ms are 320 samples
    // or 640 bytes, the 40 ms from 10.02 to 10.06 give 1280, and 200 ms are 3200 samples or 6400
    // bytes.
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].size(), 640u) << "20 ms: 320 samples";
    EXPECT_EQ(writes[1].size(), 1280u) << "the failed pull's time as well";
    EXPECT_EQ(writes[2].size(), 6400u) << "a long gap is made up for at most 200 ms";
    std::vector<std::uint8_t> none;
    // The sink is on at this point, so it is the length of zero that is refused.
    EXPECT_EQ(AgoraAudioPlayback::PullAudioFrame(rtc.get(), 0.0, none), -1);
}

TEST_F(AgoraEngineMediaTest, OneWebOwnerPlaybackThreadAtATimeJoinedWhenStopped) {
    Place();
    ASSERT_TRUE(ChainReady());
    // Set before the channel is created, because the kind of the share decides whether the owner's
    // engine starts its playback on entering.
    ScreenShareProxy::k_ShareType = ShareType::Web;
    ASSERT_EQ(Create(), true);
    ASSERT_TRUE(m_Share->AudioPlayerRunning()) << "a web owner hears the guests";
    EXPECT_TRUE(m_Share->AudioCapture());
    // A second start while one is running. Two starts are logged but just one stop after the
    // leave, so the second did not leave a thread of its own behind.
    m_Share->StartAudioPlayer();
    EXPECT_TRUE(m_Share->AudioPlayerRunning());
    EXPECT_EQ(LinesWith("[share] StartAudioPlayer"), 2);
    m_Share->LeaveChannel(nullptr);
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_FALSE(m_Share->AudioPlayerRunning());
    EXPECT_EQ(LinesWith("[share] StopAudioPlayer"), 1);
    EXPECT_EQ(LinesWith("[share] FlushAudioPlayerFrame exception"), 0);

    // Torn down while it plays: the thread ends before the player and the SDK engine go. With the
    // channel left the sink is off; turned on again, the thread's writes show it in its loop.
    phone::AudioTrackLog::Instance().Clear();
    m_Share->StartAudioPlayer();
    m_Share->RtcEngine()->SetExternalAudioSink(true, AgoraAudioPlayback::kSampleRate, 1);
    ASSERT_TRUE(Until([] { return !phone::AudioTrackLog::Instance().Writes().empty(); }));
    ASSERT_TRUE(m_Share->AudioPlayerRunning());
    // The thread is in the middle of its loop now. Destroying the engine has to end and join it
    // first, since it uses the player and the SDK engine; the count of 2 is the leave above and
    // this.
    engine::Object::DestroyImmediate(m_Share->sceneObject());
    m_Share = nullptr;
    EXPECT_EQ(LinesWith("[share] StopAudioPlayer"), 2);
    EXPECT_EQ(LinesWith("[share] FlushAudioPlayerFrame exception"), 0);
}

}  // namespace
}  // namespace dirudu::sharetest

namespace dirudu::sharetest {
namespace {

// Every analytics event with its bundle's text.
class RecordingAnalytics : public DataAnalysisSystem {
public:
    // Writes into the fixture's vector, because the recorder itself is handed over to the
    // analytics manager.
    explicit RecordingAnalytics(std::vector<std::string>& events) : m_Events(events) {}
    void LogEvent(const std::string& name) override { m_Events.push_back(name); }
    void LogEvent(const std::string& name, const Bundle* bundle) override {
        m_Events.push_back(name + (bundle ? " " + bundle->ToString() : ""));
    }

private:
    std::vector<std::string>& m_Events;
};

// Hears the share facade's leave notification.
class LeaveListener : public mvc::Mediator {
public:
    LeaveListener() : mvc::Mediator("LeaveListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {ShareExitPanelUI::LeaveChannelCallback}; }
    void HandleNotification(const mvc::Notification& notification) override {
        // A notification without a body, or with one that is not a bool, is recorded as false.
        const bool* closeWeb = notification.BodyAs<bool>();
        closes.push_back(closeWeb && *closeWeb);
    }
    std::vector<bool> closes;
};

class ShareExitPanelTest : public AgoraEngineTest {
protected:
    void SetUp() override {
        AgoraEngineTest::SetUp();
        DataAnalysisManager::Install(std::make_unique<RecordingAnalytics>(m_Analytics));
        // The proxies come before the mediators, and the panel last, so that everything it may
        // reach through the facade is already registered.
        auto facade = FacadeRefer::ScreenShareFacade();
        facade->RegisterProxy(std::make_shared<ScreenShareProxy>());
        facade->RegisterProxy(std::make_shared<ShareIMProxy>());
        facade->RegisterMediator(m_Mediator);
        facade->RegisterMediator(m_Listener);
        m_Panel = engine::SceneObject::Create("ShareExitPanel")->AddComponent<ShareExitPanelUI>();
    }
    void TearDown() override {
        auto facade = FacadeRefer::ScreenShareFacade();
        // Takes down in the opposite order. The facade outlives the test, so whatever stays
        // registered would be found by the next one; the base class destroys the engine last.
        facade->RemoveMediator(m_Listener->MediatorName());
        facade->RemoveMediator(ScreenShareMediator::NAME);
        facade->RemoveProxy(ShareIMProxy::NAME);
        facade->RemoveProxy(ScreenShareProxy::NAME);
        // The installed recorder refers to m_Analytics and has to go before the fixture's members
        // do.
        DataAnalysisManager::Reset();
        AgoraEngineTest::TearDown();
    }
    std::vector<std::string> m_Analytics;
    std::shared_ptr<ScreenShareMediator> m_Mediator = std::make_shared<ScreenShareMediator>();
    std::shared_ptr<LeaveListener> m_Listener = std::make_shared<LeaveListener>();
    engine::Ref<ShareExitPanelUI> m_Panel;
};

TEST_F(ShareExitPanelTest, TheOwnerReportsItsShareBeforeLeavingAndTheCloseIsTold) {
    Place();
    ASSERT_TRUE(ChainReady());
    ASSERT_EQ(Create(), true);
    // Kept now, because the engine forgets the name when it leaves, while the events have to carry
    // it.
    const std::string channel = m_Share->ChannelName();
    auto im = FacadeRefer::ScreenShareFacade()->RetrieveProxy<ShareIMProxy>(ShareIMProxy::NAME);
    // No invitation is sent in this test; the counters are set by hand, each to a different
    // number, so that a mix-up between two events would show.
    im->AcceptNumber = 2;
    im->DeclineNumber = 1;
    im->InvitationNumber = 4;
    FacadeRefer::ScreenShareFacade()->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME)->SetShareTime(75);
    m_Panel->OpenExitPanel(true, true);
    m_Panel->OnEntryButtonClick();
    ASSERT_TRUE(Until([&] { return !m_Listener->closes.empty(); }));
    EXPECT_FALSE(m_Share->InRoom());
    EXPECT_EQ(m_Listener->closes, std::vector<bool>{true});
    // The order is fixed: the close, the attendance, the time, then the four counts. The channel's
    // name in them shows that they are put together before the leave clears it.
    ASSERT_EQ(m_Analytics.size(), 7u);
    const std::string c = "channel_name:" + channel;
    EXPECT_EQ(m_Analytics[0], "vezaruvuzer_share_close");
    // A search that may match only at position 0 tests how the text begins. The owner was alone,
    // so one user attended.
    EXPECT_EQ(m_Analytics[1].rfind("vezaruvuzer_share_number_attended [number:1", 0), 0u) << m_Analytics[1];
    EXPECT_NE(m_Analytics[2].find("vezaruvuzer_share_time"), std::string::npos);
    EXPECT_NE(m_Analytics[2].find(c), std::string::npos) << m_Analytics[2];
    EXPECT_NE(m_Analytics[2].find("time_duration:75"), std::string::npos) << m_Analytics[2];
    const struct {
        const char* name;
        const char* number;
    } counted[] = {{"vezaruvuzer_share_invite_accept", "number:2"},
                   {"vezaruvuzer_share_invite_decline", "number:1"},
                   {"vezaruvuzer_share_invite_receive", "number:0"},
                   {"vezaruvuzer_share_invite_number", "number:4"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_Analytics[3 + i].rfind(counted[i].name, 0), 0u) << m_Analytics[3 + i];
        EXPECT_NE(m_Analytics[3 + i].find(counted[i].number), std::string::npos) << m_Analytics[3 + i];
        EXPECT_NE(m_Analytics[3 + i].find(c), std::string::npos) << m_Analytics[3 + i];
    }
}

TEST_F(ShareExitPanelTest, AGuestLeavesWithoutReportingAndCancellingKeepsTheChannel) {
    Place();
    ASSERT_TRUE(ChainReady());
    // A friend owns the channel; this device joins it.
    auto owner = Peer();
    // Ten small letters, as JoinChannel requires of a name.
    const std::string channel = "friendroom";
    ASSERT_EQ(owner->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    // Told before the join, so that the engine knows from the start that the channel belongs to
    // someone else.
    m_Share->SetChannelOwnerAccountId(kFriendId);
    m_Share->JoinChannel(channel, TokenFor(AgoraEngine::AccessToken, channel));
    ASSERT_TRUE(UntilWith(*owner, [&] { return m_Share->InRoom(); }));
    ASSERT_FALSE(m_Share->IsHomeowner());

    m_Panel->OpenExitPanel(false, false);
    m_Panel->OnCancelButtonClick();
    Host().RunFrames(5);
    EXPECT_TRUE(m_Share->InRoom());
    // The same opened panel is used again: after the cancel it must still be able to leave.
    m_Panel->OnEntryButtonClick();
    ASSERT_TRUE(UntilWith(*owner, [&] { return !m_Listener->closes.empty(); }));
    EXPECT_FALSE(m_Share->InRoom());
    EXPECT_EQ(m_Listener->closes, std::vector<bool>{false});
    // Empty although the analytics recorder is installed: the share is reported by its owner
    // alone.
    EXPECT_TRUE(m_Analytics.empty());
}

}  // namespace
}  // namespace dirudu::sharetest

namespace dirudu::sharetest {
namespace {

class RecentContactsTest : public AgoraEngineTest {
protected:
    void SetUp() override {
        AgoraEngineTest::SetUp();
        // The file's name depends on this address. No account signs in here, so the tests set it
        // themselves.
        AgoraEngine::MyEmail = "demo@dirudu.example";
    }
    // All three fields follow from the number, so two calls with the same number give equal
    // contacts.
    static RecentUserData Contact(int n) {
        return {"user" + std::to_string(n) + "@dirudu.example", "User " + std::to_string(n), "zv-" + std::to_string(n)};
    }
    static std::vector<std::string> Emails(const std::optional<std::vector<RecentUserData>>& list) {
        std::vector<std::string> emails;
        if (list)
            for (const RecentUserData& user : *list) emails.push_back(user.email.value_or("-"));
        return emails;
    }
};

TEST_F(RecentContactsTest, TheSevenMostRecentAreKeptEachOnceNewestFirst) {
    Host().RunFrames(1);
    EXPECT_FALSE(AgoraLocalization::GetRecentContacts()) << "no file";
    EXPECT_TRUE(AgoraLocalization::RecentUserEmailList().empty());

    std::vector<RecentUserData> nine;
    for (int n = 1; n <= 9; ++n) nine.push_back(Contact(n));
    // The first of the list counts as the newest, so the cut at seven drops users 8 and 9.
    AgoraLocalization::SaveRecentContacts(nine);
    EXPECT_EQ(Emails(AgoraLocalization::GetRecentContacts()),
              (std::vector<std::string>{"user1@dirudu.example", "user2@dirudu.example", "user3@dirudu.example",
                                        "user4@dirudu.example", "user5@dirudu.example", "user6@dirudu.example",
                                        "user7@dirudu.example"}));
    // A repeat moves up among the newly saved, written once.
    AgoraLocalization::SaveRecentContacts({Contact(8), Contact(5)});
    EXPECT_EQ(Emails(AgoraLocalization::GetRecentContacts()),
              (std::vector<std::string>{"user8@dirudu.example", "user5@dirudu.example", "user1@dirudu.example",
                                        "user2@dirudu.example", "user3@dirudu.example", "user4@dirudu.example",
                                        "user6@dirudu.example"}));
    const auto stored = AgoraLocalization::GetRecentContacts();
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)[1], Contact(5)) << "nick name and user id kept";
    // Read as plain text, since reading it back through the class would not notice a change of key
    // names or order that makes files already stored unreadable.
    const std::string text = FileUtility::ReadFile(AgoraLocalization::RecentFilePath()).value_or("");
    EXPECT_EQ(text.rfind(R"([{"email":"user8@dirudu.example","nickName":"User 8","userId":"zv-8"},)", 0), 0u) << text;

    // A damaged file is deleted and answers none.
    for (const char* damaged : {"not json", R"({"email":"a"})", R"([{"email":3}])", R"([1])"}) {
        FileUtility::WriteFile(std::string(damaged), AgoraLocalization::RecentFilePath());
        EXPECT_FALSE(AgoraLocalization::GetRecentContacts()) << damaged;
        EXPECT_FALSE(std::filesystem::exists(AgoraLocalization::RecentFilePath())) << damaged;
    }
    EXPECT_EQ(LinesWith("[share] Get recent contacts error:"), 4);
}

TEST_F(RecentContactsTest, AnAddressNeverSteersTheFileOutOfTheDataFolder) {
    // Both paths are resolved before they are compared, so links and ".." steps in either cannot
    // make two spellings of one folder look different, or two folders look alike.
    const std::filesystem::path data = std::filesystem::weakly_canonical(engine::Application::persistentDataPath());
    for (const char* address : {"../../evil@dirudu.example", "a/b@dirudu.example", "..", ""}) {
        AgoraEngine::MyEmail = address;
        AgoraLocalization::SaveRecentContacts(Contact(1));
        const std::filesystem::path file = std::filesystem::weakly_canonical(AgoraLocalization::RecentFilePath());
        EXPECT_EQ(file.parent_path(), data) << address;
        // An empty address must still give the file a name of its own, not just the extension.
        EXPECT_NE(file.filename(), ".bin") << address;
        EXPECT_TRUE(std::filesystem::exists(file)) << address;
        EXPECT_EQ(Emails(AgoraLocalization::GetRecentContacts()), std::vector<std::string>{"user1@dirudu.example"}) << address;
    }
}

TEST_F(RecentContactsTest, AnOwnersChannelUsersComeFirstWithoutItself) {
    Place(false);
    AgoraEngine::MyEmail = "demo@dirudu.example";  // the engine's start forgot the previous run's
    // Saved before the engine is in a channel, so just this contact is written; it later shows
    // where older entries end up.
    AgoraLocalization::SaveRecentContacts(Contact(1));
    InChannelAs(5, AgoraEngine::LoginUserId);
    ASSERT_TRUE(m_Share->IsHomeowner());
    m_Share->AddChannelUser(5, Profile("zv-10001", "demo@dirudu.example"), true);
    m_Share->AddChannelUser(9, Profile("zv-9", "nine@dirudu.example"), false);
    AgoraLocalization::SaveRecentContacts(Contact(2));
    // First the channel's users, then the contact just saved, then the older one. The owner's own
    // entry, uid 5, is left out.
    EXPECT_EQ(Emails(AgoraLocalization::GetRecentContacts()),
              (std::vector<std::string>{"nine@dirudu.example", "user2@dirudu.example", "user1@dirudu.example"}));
    EXPECT_EQ(AgoraLocalization::RecentUserEmailList()[0].userId, std::nullopt) << "a channel user comes without its id";
}

}  // namespace
}  // namespace dirudu::sharetest
