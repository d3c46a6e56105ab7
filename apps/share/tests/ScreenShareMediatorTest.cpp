/*
 * Plays invitations and other signals into the messaging proxy and checks what comes of them: the
 * dialog on show, the state of the invitation and the signals sent back. Signal and Invite build
 * the input, the proxy's receive callback takes it directly, and confirming or cancelling the
 * dialog may send an answer to a second client signed in as the friend. Dialogs and signals need
 * frames to move on, so the helpers run frames before they report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ThirdObserverModule.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/LocalizedText.h"
#include "engine/ui/Text.h"
#include "home/dialogs/AnswerDialog.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "vendor/rtc/RtcEngine.h"

namespace dirudu::sharetest {
namespace {

// The record travels as JSON in a single text element, the form FriendHeard reads back, and the
// sender doubles as the conversation id.
vendor::ImMessage Signal(const std::string& sender, std::int16_t msgId, const std::string& body) {
    IMMessageData record;
    record.msgId = msgId;
    record.msgBody = body;
    vendor::ImMessage message;
    message.Sender = sender;
    message.ConvId = sender;
    message.ServerTime = ShareIMSDK::Instance().ServerTime();
    message.Elems.push_back({vendor::ImElemType::Text, record.ToJson()});
    return message;
}

// The friend is named as channel owner, so answers go to the client whose messages the tests read.
// The browser test passes 2 for a ride and 1 for a web share.
std::string Invite(const std::string& channel, int shareType = 1) {
    InviteMessageBody body;
    body.shareType = shareType;
    body.channelName = channel;
    body.nickName = "Friend";
    body.channelOwnerIM = kFriendId;
    return body.ToJson();
}

// This device signed in with the share facade's proxies and the mediator; the friend's messaging
// client hears what it is sent.
class ScreenShareMediatorTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        DialogTemplates::Register();
        // Texts that show they were looked up (an empty cancel text leaves the button out).
        LocalizedText::Register([](const std::string& key) { return key + "({0})"; });
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        auto facade = FacadeRefer::ScreenShareFacade();
        m_Proxy = std::make_shared<ShareIMProxy>();
        facade->RegisterProxy(m_Proxy);
        facade->RegisterProxy(std::make_shared<ScreenShareProxy>());
        facade->RegisterMediator(m_Mediator);
        m_FriendIm = SignedInPeer(kFriendToken, kFriendId, m_Received);
    }
    // The text lookup, the observer flag, the web switch and the facade outlive the fixture.
    // Removing the facade's core drops the proxies and the mediator registered in SetUp, so the
    // next test can register its own.
    void TearDown() override {
        LocalizedText::Register(nullptr);
        ThirdObserverModule::InShareTaking = false;
        ScreenShareConfig::WebShareEnable = true;
        mvc::Facade::RemoveCore("ScreenShareModule");
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ShareServicesFixture::TearDown();
    }
    // The invitation that arrived and its dialog.
    std::shared_ptr<ShareData> Invited(const std::string& channel) {
        // The result is null when no invitation is held for the channel, which callers assert on,
        // and otherwise the last entry held for it.
        m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::InviteJoinChannel, Invite(channel)));
        const auto held = ShareDataController::Instance().GetShareData(channel);
        return held.empty() ? nullptr : held.back();
    }
    // The dialog on show, once it has come in.
    engine::Ref<BaseDialog> Current() {
        // Each call runs 30 frames, so it also moves on whatever timers are running, not just the
        // dialog's entrance.
        Host().RunFrames(30);
        const engine::Ref<DialogContainer> container = DialogContainer::Instance();
        return container ? container->GetCurrentDialog() : nullptr;
    }
    engine::Ref<AnswerDialog> Dialog() { return Current().As<AnswerDialog>(); }
    // The signal ids the friend received, waiting a little for them.
    std::vector<int> FriendHeard(std::size_t atLeast) {
        const auto heard = [&] {
            m_FriendIm->Poll();
            return m_Received.size() >= atLeast;
        };
        // With nothing awaited, a few frames let a stray signal come.
        if (atLeast == 0)
            Until(heard, 30);
        else
            Until(heard);
        // The list covers the whole test, as m_Received is not cleared: after one request and one
        // refusal it holds two ids. Records that do not parse are left out.
        std::vector<int> ids;
        for (const vendor::ImMessage& m : m_Received)
            if (auto record = IMMessageData::FromJson(m.Elems.at(0).Text)) ids.push_back(record->msgId);
        return ids;
    }
    std::optional<bool> Create() { return JoinShareScreen(*m_Share); }

    engine::Ref<AgoraEngine> m_Share;
    std::shared_ptr<ShareIMProxy> m_Proxy;
    std::shared_ptr<ScreenShareMediator> m_Mediator = std::make_shared<ScreenShareMediator>();
    std::vector<vendor::ImMessage> m_Received;
    // Declared after m_Received, which it fills, so it is destroyed before the list.
    std::unique_ptr<vendor::ImClient> m_FriendIm;
};

TEST_F(ScreenShareMediatorTest, ConfirmingAnInvitationAsksTheOwnerToJoinAndCancellingRefusesIt) {
    std::shared_ptr<ShareData> first = Invited("friendroom");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shareState, ShareDataState::NotHandle);
    engine::Ref<AnswerDialog> dialog = Dialog();
    ASSERT_TRUE(dialog) << "the invitation pops up";
    // The registered lookup turns the key into share_invited_remind({0}), and the nickname from
    // the invitation takes the place of {0}.
    EXPECT_EQ(dialog->m_Message->text(), "share_invited_remind(Friend)");
    EXPECT_EQ(m_Mediator->InvitationDialogs().at(kFriendId), dialog->id);
    dialog->OnClickConfirmButton();
    EXPECT_EQ(first->shareState, ShareDataState::ReadyAccept);
    const std::vector<int> heard = FriendHeard(1);
    ASSERT_EQ(heard, std::vector<int>{IMCustomMessageType::RequestJoinChannelBeforeJoin});
    const auto request = IMMessageData::FromJson(m_Received[0].Elems[0].Text);
    EXPECT_EQ(request->msgBody, std::to_string(first->id)) << "the invitation's id";
    EXPECT_EQ(FacadeRefer::ScreenShareFacade()->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME)->shareData(), first);
    EXPECT_FALSE(Dialog()) << "the dialog closed";

    // A channel of its own keeps this invitation apart from the accepted one.
    std::shared_ptr<ShareData> second = Invited("otherroomz");
    dialog = Dialog();
    ASSERT_TRUE(dialog);
    dialog->OnClickCancelButton();
    EXPECT_EQ(second->shareState, ShareDataState::Refuse);
    EXPECT_EQ(FriendHeard(2), (std::vector<int>{IMCustomMessageType::RequestJoinChannelBeforeJoin,
                                                IMCustomMessageType::DeclineShareInvitation}));
}

// Confirming ends as a refusal in both cases. With web sharing off a notice also appears; in an
// observer session none does.
TEST_F(ScreenShareMediatorTest, AnInvitationThatCannotBeTakenUpIsRefused) {
    struct Case {
        const char* what;
        bool webOn;
        bool observing;
        int notices;
    };
    int refusals = 0;
    const char* rooms[] = {"roomnumone", "roomnumtwo"};
    int i = 0;
    for (const Case& c : {Case{"web sharing switched off", false, false, 1}, Case{"an observer session", true, true, 0}}) {
        ScreenShareConfig::WebShareEnable = c.webOn;
        ThirdObserverModule::InShareTaking = c.observing;
        std::shared_ptr<ShareData> invitation = Invited(rooms[i++]);
        engine::Ref<AnswerDialog> dialog = Dialog();
        ASSERT_TRUE(dialog) << c.what;
        dialog->OnClickConfirmButton();
        EXPECT_EQ(invitation->shareState, ShareDataState::Refuse) << c.what;
        EXPECT_EQ(static_cast<bool>(Current().As<MessageDialog_Common>()), c.notices == 1) << c.what;
        ++refusals;
        const std::vector<int> heard = FriendHeard(static_cast<std::size_t>(refusals));
        EXPECT_EQ(heard, std::vector<int>(static_cast<std::size_t>(refusals), IMCustomMessageType::DeclineShareInvitation)) << c.what;
        // At 60 frames a second this is three seconds, which gives the first case's notice time to
        // go before the next dialog is looked for.
        Host().RunFrames(180);
    }
}

// The invitation carries the engine's own channel name, so there is nothing left to join:
// confirming leads to Accept, not to ReadyAccept as for another channel.
TEST_F(ScreenShareMediatorTest, AnInvitationToTheChannelAlreadyJoinedIsAcceptedWithoutASignal) {
    ASSERT_EQ(Create(), true);
    std::shared_ptr<ShareData> invitation = Invited(m_Share->ChannelName());
    engine::Ref<AnswerDialog> dialog = Dialog();
    ASSERT_TRUE(dialog);
    dialog->OnClickConfirmButton();
    EXPECT_EQ(invitation->shareState, ShareDataState::Accept);
    EXPECT_TRUE(FriendHeard(0).empty());
}

TEST_F(ScreenShareMediatorTest, AcceptingWhileInAnotherChannelLeavesItBeforeAskingToJoin) {
    ASSERT_EQ(Create(), true);
    std::shared_ptr<ShareData> invitation = Invited("friendroom");
    engine::Ref<AnswerDialog> dialog = Dialog();
    ASSERT_TRUE(dialog);
    // Being in a channel adds a second text after a comma. Its {0} stays as the lookup returned
    // it, while the first one holds the nickname.
    EXPECT_EQ(dialog->m_Message->text(), "share_invited_remind(Friend),share_invited_remind_exit({0})");
    dialog->OnClickConfirmButton();
    EXPECT_TRUE(FriendHeard(0).empty()) << "nothing before the channel is left";
    // Leaving takes frames to complete and the request to join comes after it, so the test waits
    // for InRoom to turn false before it looks for the signal.
    ASSERT_TRUE(Until([&] { return !m_Share->InRoom(); }));
    EXPECT_EQ(FriendHeard(1), std::vector<int>{IMCustomMessageType::RequestJoinChannelBeforeJoin});
}

TEST_F(ScreenShareMediatorTest, UnknownSignalsKeepOneNoticeUntilThreeSecondsAfterTheLast) {
    for (int i = 0; i < 3; ++i) {
        m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, 12345, "?"));
        Host().RunFrames(60);  // a second apart
    }
    const int notice = m_Mediator->InvalidMessageDialogId();
    ASSERT_NE(notice, 0);
    EXPECT_TRUE(DialogContainer::Instance()->GetDialog(notice));
    // Counted in frames, the signals come at 0, 60 and 120 and the loop ends at 180. This run ends
    // at 280, which is 160 after the third signal and short of the 180 that make three seconds; a
    // timer kept from the first signal would have run out by then. The 60 frames that follow reach
    // 220 after the third.
    Host().RunFrames(100);  // 2 s after the third, 4 s after the first
    EXPECT_TRUE(DialogContainer::Instance()->GetDialog(notice)) << "each signal keeps it three seconds longer";
    Host().RunFrames(60);
    EXPECT_FALSE(DialogContainer::Instance()->GetDialog(notice)) << "closed three seconds after the third";
}

// Hears the browser's facade, with the state the invitation had then.
class BrowserRecorder : public mvc::Mediator {
public:
    BrowserRecorder() : mvc::Mediator("BrowserRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {Constant::Event_WebViewModule_EnterFreeBrowserState}; }
    // The state is copied at the moment of the notification, so a test can tell whether it came
    // before the invitation changed. Without a watched invitation None is recorded.
    void HandleNotification(const mvc::Notification&) override { states.push_back(watched ? watched->shareState : ShareDataState::None); }
    std::shared_ptr<ShareData> watched;
    std::vector<ShareDataState> states;
};

// The browser is freed for a ride that meets the waterfall; each of the other two cases changes
// one of those conditions.
TEST_F(ScreenShareMediatorTest, AcceptingARideWhileTheBrowserShowsItsWaterfallFreesTheBrowserFirst) {
    bool waterfall = false;
    ShareBrowserState::Register([&waterfall] { return waterfall; });
    auto recorder = std::make_shared<BrowserRecorder>();
    FacadeRefer::WebViewFacade()->RegisterMediator(recorder);
    struct Case {
        const char* room;
        int shareType;
        bool waterfall;
        bool frees;
    };
    for (const Case& c : {Case{"rideinwater", 2, true, true}, Case{"rideinfree", 2, false, false}, Case{"webinwater", 1, true, false}}) {
        SCOPED_TRACE(c.room);
        waterfall = c.waterfall;
        recorder->states.clear();
        // Sent by hand because Invited has no parameter for the share type.
        m_Proxy->RecvNewMsgCallbackHandle(Signal(kFriendId, IMCustomMessageType::InviteJoinChannel, Invite(c.room, c.shareType)));
        recorder->watched = ShareDataController::Instance().GetShareData(c.room).back();
        engine::Ref<AnswerDialog> dialog = Dialog();
        ASSERT_TRUE(dialog);
        dialog->OnClickConfirmButton();
        // NotHandle in the record means the browser was told while the invitation was still
        // unanswered; an empty list means that no notification came.
        EXPECT_EQ(recorder->states, c.frees ? std::vector<ShareDataState>{ShareDataState::NotHandle} : std::vector<ShareDataState>{});
        EXPECT_NE(recorder->watched->shareState, ShareDataState::Refuse);
        Host().RunFrames(30);
    }
    // The hook refers to the local waterfall flag, so it is dropped before the test returns.
    // Removing the facade's core then takes the recorder away.
    ShareBrowserState::Register(nullptr);
    mvc::Facade::RemoveCore("WebViewModule");
}

}  // namespace
}  // namespace dirudu::sharetest
