// The ride screen's media states in a real share channel: this device owns the channel, the friend
// joins it through the channel relay with a messaging client of its own, and what each of them
// finds in its inbox is what the owner's play, pause and stop sent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/home/SharedRide.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AccountUserData.h"
#include "mvc/Facade.h"
#include "mvc/Proxy.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::sharetest {
namespace {

using engine::Ref;

// The share module's receiver of this device's messages, standing in for the module: it keeps
// what arrives.
class Inbox : public mvc::Proxy, public IShareIMReceiver {
public:
    Inbox() : mvc::Proxy("ShareIMProxy") {}
    bool CombineRecvMsg(const vendor::ImMessage&) override { return false; }
    void RecvNewMsgCallbackHandle(const vendor::ImMessage& message) override { messages.push_back(message); }
    void DelayInviteMessage() override {}
    std::vector<vendor::ImMessage> messages;
};

// The media-state codes among the messages, in arrival order; other messages are left out.
std::vector<int> MediaStates(const std::vector<vendor::ImMessage>& messages) {
    // The message text is JSON that holds a second JSON document as a string in msgBody, so it
    // takes two rounds of parsing. The wait loops call this over and over, so a failed check in
    // here can be reported many times for one message.
    std::vector<int> codes;
    for (const vendor::ImMessage& message : messages) {
        if (message.Elems.empty()) continue;
        // With exceptions off, text that is not JSON parses to a discarded value; is_object is
        // false for it, so such a message is skipped instead of ending the test.
        const nlohmann::json record = nlohmann::json::parse(message.Elems[0].Text, nullptr, false);
        if (!record.is_object() || record.value("msgId", 0) != 30002) continue;
        EXPECT_EQ(record.value("msgShareType", 0), 20010) << "the cycling share";
        const std::string text = record.value("msgBody", std::string());
        // Checked on the raw text because the parsed object sorts its keys and no longer shows
        // which came first.
        EXPECT_EQ(text.rfind(R"({"type":)", 0), 0u) << "its type comes first: " << text;
        const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
        // Begin data travels under the same msgId, so a list holding it fails here; call this on
        // inboxes that should hold no begin data.
        EXPECT_EQ(body.value("type", std::string()), "k_Type_Media_State");
        codes.push_back(body.value("data", -1));
    }
    return codes;
}

// The begin data among the messages, their bodies in arrival order.
std::vector<std::string> BeginData(const std::vector<vendor::ImMessage>& messages) {
    // Keeps the raw text so that a test can compare it exactly, key order included. Unlike
    // MediaStates it passes over records of other types without a failure, so it can read a mixed
    // inbox.
    std::vector<std::string> bodies;
    for (const vendor::ImMessage& message : messages) {
        if (message.Elems.empty()) continue;
        const nlohmann::json record = nlohmann::json::parse(message.Elems[0].Text, nullptr, false);
        if (!record.is_object() || record.value("msgId", 0) != 30002 || record.value("msgShareType", 0) != 20010) continue;
        const std::string text = record.value("msgBody", std::string());
        if (text.find("k_Type_BeginData") != std::string::npos) bodies.push_back(text);
    }
    return bodies;
}

// A ride under way on the owner's device: a route, and its video at 1.5 s, playing.
class RideUnderWay : public SharedRide {
public:
    std::optional<nlohmann::ordered_json> CurrentRouteRecord() const override {
        nlohmann::ordered_json record;
        record["id"] = "route-alps";
        return record;
    }
    // The position is in milliseconds; the begin data carries the pair as process 1500.0 and
    // playstate 1.
    std::optional<Playback> CurrentPlayback() const override { return Playback{1500.0f, true}; }
    std::any ReadRouteRecord(const nlohmann::json&) const override { return {}; }
    void MediaPlayerState(int) override {}
    // Counts instead of stopping anything, so a test can tell one stop from none or from two.
    void PressStop() override { ++stops; }
    void SwitchHoverState(bool) override {}
    bool IsCycling() const override { return true; }
    bool IsRideComplete() const override { return false; }
    void LeaveCycling() override {}
    void BackToHomePage() override {}
    Ref<engine::Transform> RidingRoot() const override { return {}; }
    Ref<engine::Transform> OpenBottomView() override { return {}; }
    void ShareBarShown() override {}
    int stops = 0;
};

// Both sides run in one process. This device goes through AgoraEngine and the ride screen, while
// the friend is made of bare vendor clients. SetUp leaves this device signed in and owner of a
// channel of its own, so the guest tests first have to leave that channel.
class RideShareChannelTest : public ShareServicesFixture {
protected:
    // The order matters: the relay's port and the inbox are in place before the engine component
    // exists, so that none of its sign-in runs without them.
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        mvc::Facade::GetInstance("ScreenShareModule")->RegisterProxy(m_Inbox);
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; })) << "signed in to the messaging";
        // An optional tells an answer that has not come yet from a refusal: the wait ends on
        // either answer, and the check after it demands success.
        std::optional<bool> created;
        m_Share->JoinChannelShareMicroPhone([&](bool ok) { created = ok; });
        ASSERT_TRUE(Until([&] { return created.has_value(); }));
        ASSERT_EQ(created, true);
        ASSERT_TRUE(m_Share->IsHomeowner());
        m_Screen = engine::SceneObject::Create("RidingWidget")->AddComponent<RidingWidget>();
    }
    void TearDown() override {
        // TearDown also runs when an assertion ended SetUp early, so these objects may still be
        // null.
        if (m_Screen) engine::Object::DestroyImmediate(m_Screen->sceneObject());
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        if (m_Friend) m_Friend->LeaveChannel();
        // The cores live in a static registry; removing them keeps this test's proxies and
        // mediators out of the next one.
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        mvc::Facade::RemoveCore("ScreenShareModule");
        ShareServicesFixture::TearDown();
    }
    // Turns the asynchronous request into a plain return value. The callback writes to locals of
    // this call, hence the wait before returning. The bearer decides for whom the token is asked.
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
    // The friend in the owner's channel, in its user table with its profile.
    void FriendJoins() {
        vendor::RtcEngineContext context;
        context.AppId = kSoundAppId;
        context.RelayPort = m_Vendor.RtcPort();
        m_Friend = std::make_unique<vendor::RtcEngine>(context);
        const std::string channel = m_Share->ChannelName();
        ASSERT_EQ(m_Friend->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
        // The join call returns before the uid is there. The wait covers both views: the friend
        // knows its uid and the owner lists it, and the user table entry below is made with that
        // uid.
        ASSERT_TRUE(UntilBoth([&] {
            const std::uint32_t uid = m_Friend->GetLocalUid();
            return uid != 0 && m_Share->ChannelUidList().count(uid) > 0;
        }));
        auto profile = std::make_shared<AccountUserData>();
        profile->SetUserId(kFriendId);
        profile->SetAccount("friend@dirudu.example");
        EXPECT_TRUE(m_Share->TryAddOneInChannel(kFriendId));
        // The last argument marks the channel's owner: false for the friend here, true in the
        // guest tests, where the friend owns the channel.
        m_Share->AddChannelUser(m_Friend->GetLocalUid(), profile, false);
        ASSERT_EQ(m_Share->AgoraUserDataDic().size(), 2u) << "the owner and the friend";
    }
    // Frames, with the friend's channel and messaging taken each frame, until the condition holds.
    bool UntilBoth(const std::function<bool()>& condition) {
        // The vendor clients belong to no scene object, so frames alone would not move them, and
        // without the polls the friend's joins and messages would not come through. Either client
        // may be absent, as in the last test, where the friend has no messaging.
        return Until([&] {
            if (m_Friend) m_Friend->Poll();
            if (m_FriendIm) m_FriendIm->Poll();
            return condition();
        });
    }

    std::shared_ptr<Inbox> m_Inbox = std::make_shared<Inbox>();
    Ref<AgoraEngine> m_Share;
    Ref<RidingWidget> m_Screen;
    std::unique_ptr<vendor::RtcEngine> m_Friend;
    std::unique_ptr<vendor::ImClient> m_FriendIm;
    std::vector<vendor::ImMessage> m_FriendReceived;
};

TEST_F(RideShareChannelTest, TheOwnersPlayAndPauseGoToEveryUserOfTheChannelAndItsStopToAllButTheOwner) {
    m_FriendIm = SignedInPeer(kFriendToken, kFriendId, m_FriendReceived);
    FriendJoins();
    // Pause sends 0, play 1 and stop 2, so the four clicks make 0, 1, 2, 0 for the friend and the
    // same without the 2 for the owner.
    m_Screen->OnPasueBtnClick();
    m_Screen->OnPlayBtnClick();
    m_Screen->OnStopBtnClick();
    // A last pause orders the owner's own inbox: a stop sent to it would have come before.
    m_Screen->OnPasueBtnClick();
    // If the stop reached the owner, its third code would be 2, so the comparison below would fail
    // even when this wait had ended at three.
    ASSERT_TRUE(UntilBoth([&] { return MediaStates(m_FriendReceived).size() == 4 && MediaStates(m_Inbox->messages).size() == 3; }))
        << "friend " << MediaStates(m_FriendReceived).size() << ", owner " << MediaStates(m_Inbox->messages).size();
    EXPECT_EQ(MediaStates(m_FriendReceived), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(MediaStates(m_Inbox->messages), (std::vector<int>{0, 1, 0})) << "the owner hears its play and pause, not its stop";
    for (const vendor::ImMessage& message : m_FriendReceived) EXPECT_EQ(message.Sender, "zv-10001");
}

TEST_F(RideShareChannelTest, AFriendJoiningTheOwnersRideGetsItsRouteAndPositionAndTheOwnersOwnJoinGetsNothing) {
    SharedRide::Register(std::make_shared<RideUnderWay>());
    const std::shared_ptr<mvc::Facade> share = mvc::Facade::GetInstance("ScreenShareModule");
    share->RegisterMediator(std::make_shared<ShareBicycleMediator>());
    share->RegisterMediator(std::make_shared<ScreenShareMediator>());
    ScreenShareProxy::k_ShareType = ShareType::Cycling;
    const auto ride = share->RetrieveMediator<ShareBicycleMediator>(ShareBicycleMediator::NAME);
    // Addressed to the owner's own account, this must send nothing and log nothing; the count of
    // one log line near the end leaves room for the friend's join alone.
    ride->SendBicycleItemData(m_Share->ChannelOwnerAccountId());
    m_FriendIm = SignedInPeer(kFriendToken, kFriendId, m_FriendReceived);
    FriendJoins();  // the share mediator hears the join
    // A last media state orders the owner's own inbox: begin data sent to it would have come before.
    m_Screen->OnPasueBtnClick();
    // The friend's media states are left out of the condition because its inbox holds begin data,
    // which MediaStates would report as a failure.
    ASSERT_TRUE(UntilBoth([&] { return BeginData(m_FriendReceived).size() == 1 && MediaStates(m_Inbox->messages).size() == 1; }));
    // The whole text is compared, so key order and number format count too: 1500.0 keeps its
    // decimal and the playing flag is sent as 1.
    EXPECT_EQ(BeginData(m_FriendReceived)[0],
              R"({"type":"k_Type_BeginData","data":{"itemdata":{"id":"route-alps"},"mediadata":{"process":1500.0,"playstate":1}}})");
    EXPECT_TRUE(BeginData(m_Inbox->messages).empty()) << "the owner sends itself nothing";
    EXPECT_EQ(LinesWith("ShareBicycleMediator::SendBicycleItemData: itemData"), 1);
    share->RemoveMediator(ScreenShareMediator::NAME);
    share->RemoveMediator(ShareBicycleMediator::NAME);
    // The share type and the registered ride are static and outlive the cores that TearDown
    // removes, so the test puts them back itself.
    ScreenShareProxy::k_ShareType = ShareType::Web;
    SharedRide::Register(nullptr);
}

TEST_F(RideShareChannelTest, AGuestsPlayAndPauseReachTheOwnerAndItsStopSendsNothing) {
    // This device joins the friend's channel as a guest.
    m_Share->LeaveChannel({});
    // The channel made by SetUp must be gone before the join, or the later wait for InRoom would
    // be met at once by the old one.
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    m_Friend = std::make_unique<vendor::RtcEngine>(context);
    m_FriendIm = SignedInPeer(kFriendToken, kFriendId, m_FriendReceived);
    const std::string channel = "friendride";
    ASSERT_EQ(m_Friend->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    ASSERT_TRUE(UntilBoth([&] { return m_Friend->GetLocalUid() != 0; }));
    // Names the friend as owner before the join, so that this device enters the channel as a
    // guest.
    m_Share->SetChannelOwnerAccountId(kFriendId);
    m_Share->JoinChannel(channel, TokenFor(AgoraEngine::AccessToken, channel));
    ASSERT_TRUE(UntilBoth([&] { return m_Share->InRoom(); }));
    auto owner = std::make_shared<AccountUserData>();
    owner->SetUserId(kFriendId);
    m_Share->AddChannelUser(m_Friend->GetLocalUid(), owner, true);
    ASSERT_FALSE(m_Share->IsHomeowner());

    // The stop is clicked between the other two, so one that was sent would arrive before the play
    // and put a 2 where the 1 is expected.
    m_Screen->OnPasueBtnClick();
    m_Screen->OnStopBtnClick();
    m_Screen->OnPlayBtnClick();
    ASSERT_TRUE(UntilBoth([&] { return MediaStates(m_FriendReceived).size() == 2; }));
    EXPECT_EQ(MediaStates(m_FriendReceived), (std::vector<int>{0, 1})) << "a guest's stop is its own";
}

TEST_F(RideShareChannelTest, AGuestRidingWhenTheOwnerLeavesHasItsRideStoppedLeavesTheChannelAndIsToldTheShareIsOver) {
    m_Share->LeaveChannel({});
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    // Held here as well as registered, so that its stop count can be read at the end.
    auto ride = std::make_shared<RideUnderWay>();
    SharedRide::Register(ride);
    const std::shared_ptr<mvc::Facade> share = mvc::Facade::GetInstance("ScreenShareModule");
    share->RegisterMediator(std::make_shared<ShareBicycleMediator>());
    share->RegisterMediator(std::make_shared<ScreenShareMediator>());
    ScreenShareProxy::k_ShareType = ShareType::Cycling;
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    m_Friend = std::make_unique<vendor::RtcEngine>(context);
    const std::string channel = "friendride";
    ASSERT_EQ(m_Friend->JoinChannelWithUserAccount(TokenFor(kFriendToken, channel), channel, kFriendId), 0);
    ASSERT_TRUE(UntilBoth([&] { return m_Friend->GetLocalUid() != 0; }));
    m_Share->SetChannelOwnerAccountId(kFriendId);
    m_Share->JoinChannel(channel, TokenFor(AgoraEngine::AccessToken, channel));
    // Being in the room is not enough: the owner must be listed as present before its leaving can
    // be noticed.
    ASSERT_TRUE(UntilBoth([&] { return m_Share->InRoom() && m_Share->ChannelUidList().count(m_Friend->GetLocalUid()) > 0; }));
    auto owner = std::make_shared<AccountUserData>();
    owner->SetUserId(kFriendId);
    m_Share->AddChannelUser(m_Friend->GetLocalUid(), owner, true);
    ASSERT_EQ(m_Share->ChannelOwnerUid(), m_Friend->GetLocalUid());
    // Set directly in place of following a real shared ride; the owner's leaving must clear it.
    ShareBicycleMediator::InShareCicycle = true;

    // This one event starts the whole chain: the ride is stopped, the flag cleared, the notice
    // shown and the channel left. There is no further wait after the guest is out of the room, so
    // all of it must be done by then.
    m_Friend->LeaveChannel();
    ASSERT_TRUE(UntilBoth([&] { return !m_Share->InRoom(); })) << "the guest leaves after its owner";
    EXPECT_EQ(ride->stops, 1) << "the ride under way is stopped";
    EXPECT_FALSE(ShareBicycleMediator::InShareCicycle);
    EXPECT_EQ(LinesWith("the owner left the shared ride: share_channel_over"), 1);
    EXPECT_EQ(LinesWith("[DialogContainer] Show dialog"), 1) << "the notice";
    // TearDown calls LeaveChannel on a friend that still exists, and this one has already left.
    m_Friend.reset();
    share->RemoveMediator(ScreenShareMediator::NAME);
    share->RemoveMediator(ShareBicycleMediator::NAME);
    ScreenShareProxy::k_ShareType = ShareType::Web;
    SharedRide::Register(nullptr);
}

}  // namespace
}  // namespace dirudu::sharetest
