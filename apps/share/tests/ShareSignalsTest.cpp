/*
 * Drives share signalling from both ends: the tests hand signals straight to ShareIMProxy as if
 * they had just arrived, or let it send them to a signed-in peer, and then look at what changed. A
 * signal is an IMMessageData record written as JSON into a text element, and its body is often
 * JSON again. Effects are read from the notices on the share facade, the entries in
 * ShareDataController, the engine's channel and user table, and the log. The fixture brings the
 * engine up before it registers the proxy and the listener, and takes the shared facade core and
 * analytics manager down again after each test. Sends and joins finish later, so they are awaited
 * with Until, while refusals are checked right after the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMMediator.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "framework/account/AccountManager.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "sdk/core/ZVSessionManager.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/account/Auth0UserData.h"
#include "vendor/rtc/RtcEngine.h"
#include "engine/time/Time.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"

namespace dirudu::sharetest {
namespace {

// Whole seconds since the epoch, the unit of ServerTime. The backlog test subtracts from it to age
// a message, for example now - 7200 for two hours.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// What the share facade is told.
class NoticeListener : public mvc::Mediator {
public:
    NoticeListener() : mvc::Mediator("NoticeListener") {}
    // These names bound what the tests can see. The exact comparisons on Names say nothing about a
    // notice that is not listed here, so a test for a further notice has to add its name first.
    std::vector<std::string> ListNotificationInterests() const override {
        return {"PopInvitedPanel", "CloseInvitedPanel", "PopInvalidImMessage", "Join_Channel_Faile", "IM_WEB_CHANNEL_MSG",
                "IM_BICYCLE_CHANNEL_MSG", "User_Join_Channel"};
    }
    // Names are kept in order of arrival with duplicates, so a test can tell one panel from two.
    // Tests with several phases clear the list between them.
    void HandleNotification(const mvc::Notification& notification) override { Names.push_back(notification.Name()); }
    std::vector<std::string> Names;
};

// Builds a received message with one text element. The body is taken as it is and may be plain
// text such as "41", JSON, or empty; nothing is checked here, which lets the tests send bodies
// that do not fit their id.
vendor::ImMessage Signal(const std::string& sender, std::int16_t msgId, const std::string& body, std::int16_t shareType = 0,
                         std::int64_t serverTime = 0) {
    IMMessageData record;
    record.msgShareType = shareType;
    record.msgId = msgId;
    record.msgBody = body;
    vendor::ImMessage message;
    message.Sender = sender;
    message.ConvId = sender;
    // Zero means "sent just now", so a message with a real age has to pass its time explicitly.
    message.ServerTime = serverTime ? serverTime : Now();
    message.Elems.push_back({vendor::ImElemType::Text, record.ToJson()});
    return message;
}

// The owner named here is independent of the sender given to Signal. Keeping the two apart lets a
// test build an invitation whose sender is not the owner it names. The send time keeps its
// default, written as 0.
std::string Invite(const std::string& channel, const std::string& owner, int shareType = 1) {
    InviteMessageBody body;
    body.shareType = shareType;
    body.channelName = channel;
    body.nickName = "Owner";
    body.channelOwnerIM = owner;
    return body.ToJson();
}

// The engine placed and signed in, with the share module's proxies on the facade.
class ShareSignalsTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        // The relay address is set before the engine component exists, so no step of its
        // initialisation can run without it.
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        Host().RunFrames(1);
        // A failed ASSERT leaves SetUp here with m_Proxy still null. GoogleTest then skips the
        // test body but still calls TearDown, which therefore must cope with a half-built fixture.
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
        m_Proxy = std::make_shared<ShareIMProxy>();
        facade->RegisterProxy(m_Proxy);
        // The listener is a new object for each test, so Names starts empty.
        facade->RegisterMediator(m_Notices);
    }
    void TearDown() override {
        // A test's analytics recorder ends with it, even one that stopped early.
        DataAnalysisManager::Reset();
        // The core is found by name and not owned by the fixture. Removing it takes the registered
        // proxy and mediators off, so that the next test registers its own on a fresh one.
        mvc::Facade::RemoveCore("ScreenShareModule");
        // The pointer is empty when SetUp stopped before the component was made. The engine object
        // goes before the base fixture, whose local services it was connected to.
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }
    // The optional makes two failures distinct: no answer at all, and an answer of false.
    // Comparing with true rejects both.
    std::optional<bool> Create() { return JoinShareScreen(*m_Share); }
    // The records the peer received, read back.
    std::vector<IMMessageData> Records(const std::vector<vendor::ImMessage>& received) {
        // Reads just the first element of each message and leaves out what does not parse, so the
        // result can be shorter than the input. Callers that use back() must first have waited for
        // a record.
        std::vector<IMMessageData> records;
        for (const auto& message : received)
            if (auto record = IMMessageData::FromJson(message.Elems.at(0).Text)) records.push_back(*record);
        return records;
    }

    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ShareIMProxy> m_Proxy;
    std::shared_ptr<NoticeListener> m_Notices = std::make_shared<NoticeListener>();
    // What an analytics recorder a test installs was told.
    std::vector<std::string> m_Events;
};

// Fixes the written form of an invitation as well as its meaning: field names, field order and
// number format all count, since the text is compared as a whole and not as parsed JSON.
TEST(IMMessageDataTest, AnInvitationIsWrittenByteForByteAndReadBack) {
    IMMessageData record;
    record.msgShareType = ShareMessageType::k_WebShare;
    record.msgId = IMCustomMessageType::InviteJoinChannel;
    record.msgBody = Invite("abcdefghij", "zv-10001");
    const std::string text = record.ToJson();
    // The body is a JSON text stored as a string inside the outer JSON, so its quotes appear
    // escaped. Flattening it into a nested object would keep the meaning but fail here.
    EXPECT_EQ(text,
              R"({"msgShareType":20001,"msgId":10001,"msgBody":"{\"shareType\":1,\"channelName\":\"abcdefghij\",)"
              R"(\"nickName\":\"Owner\",\"channelOwnerIM\":\"zv-10001\",\"sendTime\":0}"})");
    const std::optional<IMMessageData> back = IMMessageData::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->msgShareType, 20001);
    EXPECT_EQ(back->msgId, 10001);
    // Reading takes two steps for the same reason: the record gives the body as a string, and that
    // string is parsed on its own.
    const std::optional<InviteMessageBody> body = InviteMessageBody::FromJson(back->msgBody);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->channelName, "abcdefghij");
    EXPECT_EQ(body->channelOwnerIM, "zv-10001");
    // Empty text, text that is not JSON, an array instead of an object, a wrongly typed field and
    // very deep nesting must each give an empty optional. An exception leaving FromJson would fail
    // the test too.
    for (const char* damaged : {"", "not json", "[1,2]", R"({"msgId":"text"})", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"})
        EXPECT_FALSE(IMMessageData::FromJson(damaged)) << damaged;
    // An empty object is a valid record whose missing fields take their defaults. The resulting id
    // 0 is one that the proxy reports as invalid, as the next test shows.
    EXPECT_EQ(IMMessageData::FromJson("{}")->msgId, 0);
}

// Three signals go in and two notices come out: the two ids that the proxy does not handle are
// each reported, while an invitation with an empty body passes without any notice.
TEST_F(ShareSignalsTest, UnknownIdsAreReportedEmptyBodiesIgnoredAndABrokenElementCostsNoOther) {
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InquireChannelUserNumber, "x"));
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", 0, "x"));
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, ""));
    EXPECT_EQ(m_Notices->Names, (std::vector<std::string>{"PopInvalidImMessage", "PopInvalidImMessage"}));
    m_Notices->Names.clear();
    vendor::ImMessage three = Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("abcdefghij", "zv-20000"));
    // The broken element sits between two good ones, so the test fails both if reading stops at it
    // and if the whole message is dropped because of it.
    three.Elems.push_back({vendor::ImElemType::Text, "no record at all"});
    three.Elems.push_back(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("bcdefghijk", "zv-20000")).Elems[0]);
    m_Proxy->RecvNewMsgCallbackHandle(three);
    EXPECT_EQ(m_Notices->Names, (std::vector<std::string>{"PopInvitedPanel", "PopInvitedPanel"}));
    // Checks the invitation after the broken element, the one that would be lost if the loop ended
    // early.
    ASSERT_EQ(ShareDataController::Instance().GetShareData("bcdefghijk").size(), 1u);
    EXPECT_EQ(ShareDataController::Instance().GetShareData("bcdefghijk")[0]->shareState, ShareDataState::NotHandle);
}

// Whether a repeated invitation merges depends on the state of the stored entry, not on the
// channel name alone. While the first is unhandled, the second adds neither an entry nor a panel.
TEST_F(ShareSignalsTest, ASecondInvitationForAChannelMergesWhileTheFirstIsOpen) {
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("abcdefghij", "zv-20000")));
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("abcdefghij", "zv-20000")));
    EXPECT_EQ(ShareDataController::Instance().GetShareData("abcdefghij").size(), 1u);
    EXPECT_EQ(LinesWith("[share] receive invitation and merge invitation!!!"), 1);
    // Refusing closes the first entry, so the next invitation for the same channel is stored
    // beside it as a new one.
    ShareDataController::Instance().GetShareData("abcdefghij")[0]->ChangeShareState(ShareDataState::Refuse);
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("abcdefghij", "zv-20000")));
    EXPECT_EQ(ShareDataController::Instance().GetShareData("abcdefghij").size(), 2u);
    // Three invitations give two panels: one for the first, none for the merged second, one for
    // the third.
    EXPECT_EQ(m_Notices->Names, (std::vector<std::string>{"PopInvitedPanel", "PopInvitedPanel"}));
}

// Plays the owner's side. A request to join is answered according to three things in turn: whether
// this device is in a channel, whether the sender was invited, and whether a place is left.
TEST_F(ShareSignalsTest, TheOwnerLetsInvitedUsersInAndRefusesTheRest) {
    std::vector<vendor::ImMessage> received;
    auto peer = SignedInPeer(kFriendToken, kFriendId, received);
    // The count is a running total, because received is never cleared: 1 is the invitation itself,
    // 2 the refusal, 3 the permission. The peer is polled within the wait, since its messages
    // arrive through Poll.
    const auto answers = [&](std::size_t count) {
        return Until([&] {
            peer->Poll();
            return received.size() >= count;
        });
    };
    // Not in a channel: an invited user is told the channel is invalid, with its id echoed.
    m_Proxy->ShareScreenMsg(kFriendId, IMMessageData{ShareMessageType::k_WebShare, IMCustomMessageType::InviteJoinChannel, "x"});
    ASSERT_TRUE(answers(1));
    // The invitee enters the list once the sending has gone through, which takes a while. A
    // request delivered before that would be treated as coming from an uninvited user.
    ASSERT_TRUE(Until([&] { return m_Proxy->UnansweredInvitationConvIdList().count(kFriendId) == 1; }));
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::RequestJoinChannelBeforeJoin, "41"));
    ASSERT_TRUE(answers(2));
    IMMessageData refusal = Records(received).back();
    EXPECT_EQ(refusal.msgId, IMCustomMessageType::RefuseJoinChannel);
    // The request body "41" is text, yet the answer carries it as the number 41. Comparing parsed
    // JSON leaves the order of the two keys open.
    EXPECT_EQ(nlohmann::json::parse(refusal.msgBody), (nlohmann::json{{"reason", "share_channel_invalid"}, {"id", 41}}));

    // In its channel: the channel name; an uninvited user is refused as invalid.
    ASSERT_EQ(Create(), true);
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::RequestJoinChannelBeforeJoin, "42"));
    ASSERT_TRUE(answers(3));
    EXPECT_EQ(Records(received).back().msgId, IMCustomMessageType::AllowToJoinChannel);
    EXPECT_EQ(Records(received).back().msgBody, m_Share->ChannelName());
    // This account was never sent an invitation, so its request ends in a log line that names the
    // signal and the sender.
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-stranger", IMCustomMessageType::RequestJoinChannelBeforeJoin, "43"));
    EXPECT_EQ(LinesWith("refused signal 10005 from zv-stranger"), 1);

    // A full channel: an invited user finds no place.
    m_Vendor.Im().AddUser("zv-10003", "Guest");
    m_Proxy->ShareScreenMsg("zv-10003", IMMessageData{ShareMessageType::k_WebShare, IMCustomMessageType::InviteJoinChannel, "x"});
    ASSERT_TRUE(Until([&] { return m_Proxy->UnansweredInvitationConvIdList().count("zv-10003") == 1; }));
    // Takes the remaining places directly on the engine, without a signal for each. The friend
    // already holds one from its allowed request above.
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(m_Share->TryAddOneInChannel("zv-r" + std::to_string(i)));
    // An earlier request has already been answered in this test, so the log is emptied to make the
    // count below belong to the next request alone.
    Log().Clear();
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-10003", IMCustomMessageType::RequestJoinChannelBeforeJoin, "45"));
    // 10006 is the id of AllowToJoinChannel, so an answer logged as 10007 is not an admission.
    EXPECT_EQ(LinesWith("[share] allowed join channel:10007"), 1);
    // The list is still at seven after the request from zv-10003, so the refused user was given no
    // reservation.
    EXPECT_EQ(m_Share->WillJoinUserIdList().size(), 7u) << "the owner, the friend and six reserved: full";

    // The guest's own record joins it to the table as a guest, whatever it claims.
    auto profile = std::make_shared<Auth0UserData>();
    profile->SetUserId(kFriendId);
    AgoraChannelUserData entry;
    entry.uid = 7777;
    entry.userData = profile;
    // The claim to own the channel is deliberate: the entry must reach the table under its uid
    // 7777 while ChannelOwnerUid stays something else.
    entry.isChannelOwner = true;
    nlohmann::ordered_json json;
    entry.GetObjectData(json);
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::ClientToMasterIdAndUserData, json.dump()));
    ASSERT_EQ(m_Share->AgoraUserDataDic().count(7777), 1u);
    EXPECT_NE(m_Share->ChannelOwnerUid(), 7777u);
    // Joining also settles the invitation, so the friend is no longer among those who have yet to
    // answer.
    EXPECT_EQ(m_Proxy->UnansweredInvitationConvIdList().count(kFriendId), 0u);
    // A stranger's record is refused.
    entry.uid = 8888;
    // The entry shares this profile, so changing the id here changes the entry as well. Writing it
    // into the same json replaces the earlier values, and the record now describes uid 8888.
    profile->SetUserId("zv-stranger");
    entry.GetObjectData(json);
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-stranger", IMCustomMessageType::ClientToMasterIdAndUserData, json.dump()));
    EXPECT_EQ(m_Share->AgoraUserDataDic().count(8888), 0u);
}

// Plays the guest's side. Each signal is first sent by a third account and must leave the guest
// untouched; then the owner named in the invitation sends the same refusal, and it takes effect.
TEST_F(ShareSignalsTest, SignalsThatActOnAGuestComeOnlyFromTheOwnerItsInvitationNames) {
    // An invitation accepted by this device: only its owner may answer for it.
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("abcdefghij", "zv-20000")));
    std::shared_ptr<ShareData> held = ShareDataController::Instance().GetShareData("abcdefghij").at(0);
    // Puts the invitation in the state of one that the wearer has accepted and that waits for the
    // owner's answer.
    held->ChangeShareState(ShareDataState::ReadyAccept);
    m_Notices->Names.clear();

    // The refusal carries the id of the stored invitation, so it matches the right entry and only
    // its sender can be the cause of its being turned away.
    RefuseJoinChannelData refusal{"share_channel_invalid", held->id};
    struct Case {
        std::int16_t id;
        std::string body;
    };
    // The bodies suit their ids, and those that name a channel name the held one, so that a
    // refusal comes from the sender and not from a body that cannot be read.
    for (const Case& c : {Case{IMCustomMessageType::AllowToJoinChannel, "abcdefghij"},
                          Case{IMCustomMessageType::RefuseJoinChannel, refusal.ToJson()},
                          Case{IMCustomMessageType::ShareScreenOver, Invite("abcdefghij", "zv-20000")},
                          Case{IMCustomMessageType::MasterToClientUserData, "[]"},
                          Case{IMCustomMessageType::WebShareMsgChannel, R"({"type":"k_Type_Url","data":"http://x"})"},
                          Case{IMCustomMessageType::BicycleShareMsgChannel, R"({"type":"k_Type_Media_State","data":0})"}}) {
        m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-third", c.id, c.body));
        // Signals from 30001 up are logged with id 0, so both forms are counted. The log is not
        // cleared between cases: the web signal brings the id 0 lines to one and the bicycle
        // signal to two, which is why the last case expects 2.
        EXPECT_EQ(LinesWith("refused signal " + std::to_string(c.id) + " from zv-third") +
                      LinesWith("refused signal 0 from zv-third"),
                  c.id >= 30001 ? 1 + (c.id == IMCustomMessageType::BicycleShareMsgChannel) : 1)
            << c.id;
    }
    EXPECT_TRUE(m_Notices->Names.empty());
    EXPECT_EQ(held->shareState, ShareDataState::ReadyAccept);
    // No owner was recorded either, so the forged permission did not even begin a join.
    EXPECT_EQ(m_Share->ChannelOwnerAccountId(), "");
    // A join takes time to complete. Checking InRoom at once would pass even if one had been
    // started, so some frames run first.
    Host().RunFrames(30);
    EXPECT_FALSE(m_Share->InRoom());

    // From the owner: the refusal fails the invitation and tells the wearer.
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-20000", IMCustomMessageType::RefuseJoinChannel, refusal.ToJson()));
    EXPECT_EQ(held->shareState, ShareDataState::JoinFail);
    EXPECT_EQ(m_Notices->Names, std::vector<std::string>{"Join_Channel_Faile"});
}

// An invitation must come from the owner it names, and a decline from someone whose invitation is
// still open. The first rule holds on both ways in: the live callback and the backlog.
TEST_F(ShareSignalsTest, AnInvitationOrADeclineCountsOnlyFromItsRealSender) {
    // A third account names the friend as the owner, live and in the backlog: nothing is stored or shown.
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-third", IMCustomMessageType::InviteJoinChannel, Invite("forgedchan", kFriendId)));
    EXPECT_EQ(LinesWith("refused signal 10001 from zv-third"), 1);
    m_Proxy->CombineRecvMsg(Signal("zv-third", IMCustomMessageType::InviteJoinChannel, Invite("forgedback", kFriendId)));
    // Calls the hand-over directly instead of waiting for its delay, so the empty results below
    // cannot simply mean that it has not run yet.
    m_Proxy->DelayInviteMessage();
    EXPECT_TRUE(ShareDataController::Instance().GetShareData("forgedchan").empty());
    EXPECT_TRUE(ShareDataController::Instance().GetShareData("forgedback").empty());
    EXPECT_TRUE(m_Notices->Names.empty());
    // The owner's own invitation is taken.
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::InviteJoinChannel, Invite("ownerroomz", kFriendId)));
    EXPECT_EQ(ShareDataController::Instance().GetShareData("ownerroomz").size(), 1u);
    EXPECT_EQ(m_Notices->Names, std::vector<std::string>{"PopInvitedPanel"});

    // Declines: one from the invitee counts once; none from anyone not invited.
    std::vector<vendor::ImMessage> received;
    auto peer = SignedInPeer(kFriendToken, kFriendId, received);
    m_Proxy->ShareScreenMsg(kFriendId, IMMessageData{ShareMessageType::k_WebShare, IMCustomMessageType::InviteJoinChannel, "x"});
    ASSERT_TRUE(Until([&] { return m_Proxy->UnansweredInvitationConvIdList().count(kFriendId) == 1; }));
    // In order: the third account was not invited and is refused; the friend's first decline
    // counts and closes its invitation; the friend's second finds nothing open and is refused.
    // That gives one decline and one refusal for each sender.
    for (const char* sender : {"zv-third", kFriendId, kFriendId})
        m_Proxy->RecvNewMsgCallbackHandle(Signal(sender, IMCustomMessageType::DeclineShareInvitation, "Someone"));
    EXPECT_EQ(m_Proxy->DeclineNumber, 1);
    EXPECT_EQ(LinesWith("refused signal 10003 from zv-third"), 1);
    EXPECT_EQ(LinesWith("refused signal 10003 from " + std::string(kFriendId)), 1);
}

// Follows a guest from invitation to membership with a real second engine as the owner, then feeds
// the guest a user list in which every entry claims to be the owner.
TEST_F(ShareSignalsTest, AnAllowedJoinFetchesATokenAndJoinsTheOwnersChannel) {
    // The friend owns a channel the relay knows.
    auto owner = std::make_unique<vendor::RtcEngine>([&] {
        vendor::RtcEngineContext context;
        context.AppId = kSoundAppId;
        context.RelayPort = m_Vendor.RtcPort();
        return context;
    }());
    std::string ownerToken;
    // The token arrives through a callback, so the flag marks its arrival. Both variables are
    // captured by reference and must stay in scope until it has been called.
    bool done = false;
    AgoraServer::Instance().GetAgoraJoinChannelToken(kFriendToken, "ownerroomz", [&](const std::string&, const std::string& t) {
        ownerToken = t;
        done = true;
    });
    ASSERT_TRUE(Until([&] { return done; }));
    // The return value 0 tells that the join was accepted. The owner joins first, so the channel
    // exists when the guest asks for it.
    ASSERT_EQ(owner->JoinChannelWithUserAccount(ownerToken, "ownerroomz", kFriendId), 0);

    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::InviteJoinChannel, Invite("ownerroomz", kFriendId)));
    std::shared_ptr<ShareData> held = ShareDataController::Instance().GetShareData("ownerroomz").at(0);
    // The permission below moves the entry on from this state to Accept, which the test checks
    // once the guest is in the room.
    held->ChangeShareState(ShareDataState::ReadyAccept);
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::AllowToJoinChannel, "ownerroomz"));
    // This second engine is serviced by nothing but these Poll calls, so it is polled in the same
    // loop that waits for the guest.
    ASSERT_TRUE(Until([&] {
        owner->Poll();
        return m_Share->InRoom();
    }));
    EXPECT_FALSE(m_Share->IsHomeowner());
    EXPECT_EQ(m_Share->ChannelOwnerAccountId(), kFriendId);
    EXPECT_EQ(m_Share->ChannelName(), "ownerroomz");
    EXPECT_EQ(held->shareState, ShareDataState::Accept);

    // The owner's user list: only the owner's own entry may say it owns the channel.
    FacadeRefer::ScreenShareFacade()->RegisterMediator(std::make_shared<ShareIMMediator>());
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The first uid belongs to the sender of the list and the second to an ordinary member.
    const std::pair<std::uint32_t, const char*> members[] = {{4101, kFriendId}, {4102, "zv-10003"}};
    for (const auto& [uid, user] : members) {
        auto profile = std::make_shared<Auth0UserData>();
        profile->SetUserId(user);
        AgoraChannelUserData entry;
        entry.uid = uid;
        entry.userData = profile;
        // Set on both entries. If the flag were believed, uid 4102, which comes last, could take
        // over the ownership; the result has to be 4101.
        entry.isChannelOwner = true;
        nlohmann::ordered_json json;
        entry.GetObjectData(json);
        list.push_back(json);
    }
    m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::MasterToClientUserData, list.dump()));
    ASSERT_EQ(m_Share->AgoraUserDataDic().count(4101), 1u);
    ASSERT_EQ(m_Share->AgoraUserDataDic().count(4102), 1u) << "the member joins the table";
    EXPECT_EQ(m_Share->ChannelOwnerUid(), 4101u) << "as a guest";
}

// Four cases from the backlog: an invitation two hours old, one followed by the end of its share,
// one whose channel still has a member, and an old permission to join. Just the third may bring up
// a panel, and the fourth must not cause a join.
TEST_F(ShareSignalsTest, TheBacklogStoresOldInvitationsAsExpiredOrOverAndPopsUpLiveChannels) {
    std::string liveToken;
    bool done = false;
    AgoraServer::Instance().GetAgoraJoinChannelToken(kFriendToken, "livechanne", [&](const std::string&, const std::string& t) {
        liveToken = t;
        done = true;
    });
    ASSERT_TRUE(Until([&] { return done; }));
    vendor::RtcEngineContext context;
    context.AppId = kSoundAppId;
    context.RelayPort = m_Vendor.RtcPort();
    vendor::RtcEngine member(context);
    bool joined = false;
    vendor::RtcEventHandler handler;
    handler.OnJoinChannelSuccess = [&](const std::string&, std::uint32_t, int) { joined = true; };
    member.SetEventHandler(handler);
    // Keeps livechanne occupied through the test. The friend is a real member on the relay, which
    // makes the half-hour-old invitation worth showing.
    ASSERT_EQ(member.JoinChannelWithUserAccount(liveToken, "livechanne", kFriendId), 0);
    ASSERT_TRUE(Until([&] {
        member.Poll();
        return joined;
    }));

    const std::int64_t now = Now();
    m_Proxy->CombineRecvMsg(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("oldchannel", "zv-20000"),
                                   ShareMessageType::k_WebShare, now - 7200));
    m_Proxy->CombineRecvMsg(Signal("zv-20000", IMCustomMessageType::InviteJoinChannel, Invite("endedchann", "zv-20000"),
                                   ShareMessageType::k_WebShare, now - 600));
    // Sent 100 seconds after the invitation for the same channel, so the end belongs to that share
    // and closes it.
    m_Proxy->CombineRecvMsg(Signal("zv-20000", IMCustomMessageType::ShareScreenOver, Invite("endedchann", "zv-20000"), 0, now - 500));
    m_Proxy->CombineRecvMsg(Signal(kFriendId, IMCustomMessageType::InviteJoinChannel, Invite("livechanne", kFriendId),
                                   ShareMessageType::k_WebShare, now - 1800));
    m_Proxy->CombineRecvMsg(Signal(kFriendId, IMCustomMessageType::AllowToJoinChannel, "livechanne", 0, now - 1700));
    // Collecting messages shows nothing by itself; the panel comes with the later hand-over.
    EXPECT_TRUE(m_Notices->Names.empty());
    // Gives None for a channel without an entry, so "not stored yet" can be compared like any
    // other state.
    const auto state = [](const std::string& channel) {
        auto held = ShareDataController::Instance().GetShareData(channel);
        return held.empty() ? ShareDataState::None : held[0]->shareState;
    };
    EXPECT_EQ(state("endedchann"), ShareDataState::Over);
    EXPECT_EQ(state("livechanne"), ShareDataState::None) << "held for the hand-over";

    // A second later the merged invitations are handed over.
    const float start = engine::Time::time();
    ASSERT_TRUE(Until([&] { return !m_Notices->Names.empty(); }));
    // The limit lies a hundredth below the full second to leave room for rounding in the frame
    // clock.
    EXPECT_GE(engine::Time::time() - start, 0.99f);
    // One name means one panel: the expired and the ended invitation were stored without a notice.
    EXPECT_EQ(m_Notices->Names, std::vector<std::string>{"PopInvitedPanel"});
    EXPECT_EQ(state("oldchannel"), ShareDataState::Expired);
    EXPECT_EQ(state("livechanne"), ShareDataState::NotHandle);
    Host().RunFrames(30);
    EXPECT_FALSE(m_Share->InRoom()) << "the stale 10006 was dropped";
}

// The analytics system, recording its events.
class RecordingAnalytics : public DataAnalysisSystem {
public:
    // Keeps a reference, so the vector must outlive the recorder. The fixture's m_Events does:
    // TearDown resets the manager while the fixture's members still exist.
    explicit RecordingAnalytics(std::vector<std::string>& events) : m_Events(events) {}
    void LogEvent(const std::string& name) override { m_Events.push_back(name); }
    // Both integer widths are overridden and give the same text, such as "name number=1", so the
    // expected lists need not show which overload was called.
    void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) override {
        m_Events.push_back(name + " " + parameter + "=" + std::to_string(value));
    }
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override {
        m_Events.push_back(name + " " + parameter + "=" + std::to_string(value));
    }

private:
    std::vector<std::string>& m_Events;
};

// Covers the owner losing the glasses while sharing: the figures are logged, the invitee is told
// that the share is over, and the channel is left.
TEST_F(ShareSignalsTest, LosingTheGlassesEndsTheOwnersShareForItsInviteesAndLogsIt) {
    std::vector<vendor::ImMessage> received;
    auto peer = SignedInPeer(kFriendToken, kFriendId, received);
    ASSERT_EQ(Create(), true);
    // Taken while the share is running, because the check on the final message happens after the
    // channel has been left.
    const std::string channel = m_Share->ChannelName();
    m_Proxy->ShareScreenMsg(kFriendId, IMMessageData{ShareMessageType::k_WebShare, IMCustomMessageType::InviteJoinChannel, "x"});
    ASSERT_TRUE(Until([&] { return m_Proxy->UnansweredInvitationConvIdList().count(kFriendId) == 1; }));
    auto state = std::make_shared<ScreenShareProxy>();
    // This value comes back as time_duration=42 in the logged events, which ties that event to the
    // proxy's share time.
    state->SetShareTime(42);
    FacadeRefer::ScreenShareFacade()->RegisterProxy(state);
    m_Proxy->AddInvitationEmail("friend@dirudu.example");
    std::vector<std::string>& events = m_Events;
    DataAnalysisManager::Install(std::make_unique<RecordingAnalytics>(events));

    // The events are compared right after this call with no frame in between, so they have to be
    // logged within it. Their order is part of the check.
    ZVSessionManager::OnGlassesDisconnect.Invoke(GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT);
    EXPECT_EQ(events, (std::vector<std::string>{"vezaruvuzer_share_close", "vezaruvuzer_share_number_attended number=1",
                                                "vezaruvuzer_share_time time_duration=42",
                                                "vezaruvuzer_share_invite_accept number=0",
                                                "vezaruvuzer_share_invite_decline number=0",
                                                "vezaruvuzer_share_invite_receive number=1",
                                                "vezaruvuzer_share_invite_number number=0"}));
    // The invitation came first and the end comes on the messaging server's time, which the
    // channel's leave does not wait for: the wait is for the end itself.
    const auto ends = [&] {
        std::vector<IMMessageData> over;
        for (const auto& record : Records(received))
            if (record.msgId == IMCustomMessageType::ShareScreenOver) over.push_back(record);
        return over;
    };
    // Leaving and the arrival of the end message finish independently, so the wait asks for both.
    ASSERT_TRUE(Until([&] {
        peer->Poll();
        return !m_Share->InRoom() && !ends().empty();
    }));
    // The wait guarantees at least one record here, so the loop cannot pass by being empty.
    for (const auto& record : ends()) {
        const auto body = InviteMessageBody::FromJson(record.msgBody);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->channelName, channel);
        EXPECT_EQ(body->channelOwnerIM, "zv-10001");
    }
    // Out of the channel, a later loss does nothing.
    events.clear();
    ZVSessionManager::OnGlassesDisconnect.Invoke(GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace dirudu::sharetest
