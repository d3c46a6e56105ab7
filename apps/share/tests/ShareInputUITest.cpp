/*
 * Runs the invite panel together with the share's mediators, proxies and engine against local
 * account, relay and messaging services. A typed address or a checked recent contact is looked up
 * on the account server, and an account found becomes an invitee. Sharing then creates a channel
 * and invites them, or, for a guest, reports them to the owner. The messages that the friend's
 * client receives show what was really sent. Later tests follow the shared page's address from
 * owner to guest and check who may change it. Network answers come over several frames, so most
 * steps wait with Until.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/home/WebIMCommand.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareIMMediator.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "apps/share/ui/ContentSizeForText.h"
#include "apps/share/ui/EmailItemUI.h"
#include "apps/share/ui/MessageTMPTextInput.h"
#include "apps/share/ui/RecentItemUI.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareTemplates.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/account/AccountManager.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "home/shell/window/WidgetContent.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu::sharetest {
namespace {

constexpr const char* kFriend = "friend@dirudu.example";
constexpr const char* kGuest = "guest@dirudu.example";
constexpr const char* kUnlinked = "nouid@dirudu.example";  // an account without a user id
// A notice's three seconds and a little more, at 60 frames a second.
constexpr int kNoticeFrames = static_cast<int>(MessageTMPTextInput::kShowSeconds * 60) + 6;

// Builds an incoming message as a one-to-one conversation delivers it, with the sender as the
// conversation and the record as JSON text. Tests hand it straight to the proxy, which lets them
// choose a sender without signing that user in.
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

// This device signed in with the share facade as the module builds it, a web window to share and
// the invite panel opened in front of it; the friend's messaging client hears what it is sent.
class ShareInputUITest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::SetRelay("127.0.0.1", m_Vendor.RtcPort());
        const auto glasses = std::make_shared<Glasses>();
        // The descriptor shares ownership of the glasses, so they live until TearDown takes the
        // registration back.
        ZVDevice::RegisterDescriptor([glasses] { return glasses; });
        DialogTemplates::Register();
        ShareTemplates::Register();
        MovableWidgetTemplates::Register();
        // Texts that show they were looked up.
        LocalizedText::Register([](const std::string& key) { return key + "({0})"; });
        AccountManager::Instance().Init();
        m_Share = engine::SceneObject::Create("AgoraEngine")->AddComponent<AgoraEngine>();
        // The own address and the user id come from the sign-in that this chain completes. The
        // panel needs the address to refuse an invitation to oneself.
        ASSERT_TRUE(Until([&] { return m_Share->InitStep() == ShareInitStep::Finish; }));
        ASSERT_EQ(AgoraEngine::MyEmail, "demo@dirudu.example");
        auto facade = FacadeRefer::ScreenShareFacade();
        // The facade is put together by hand here, with the web mediator, the share mediator and
        // the signal proxy kept as members because tests call them directly.
        facade->RegisterMediator(std::make_shared<ShareIMMediator>());
        facade->RegisterMediator(m_Web);
        facade->RegisterMediator(m_Mediator);
        facade->RegisterProxy(std::make_shared<ScreenShareProxy>());
        facade->RegisterProxy(m_Proxy);
        ScreenShareProxy::k_ShareType = ShareType::Web;
        m_Window = engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
        auto entry = std::make_shared<AppInfo>("Browser", "ai.zelvo.browser");
        // This address is the page being shared: the owner sends it to joining users, and a
        // guest's copy is changed by the owner's messages.
        entry->url = "https://allowed.dirudu.example/";
        m_Window->widgetContent = std::make_shared<WidgetContent>(entry);
        m_Window->Init();
        m_Window->sceneObject()->SetActive(true);
        // The web mediator must know the window before the panel opens, since the panel blocks it
        // and releases it again.
        m_Web->SetMoveableWidget(m_Window);
        m_FriendIm = SignedInPeer(kFriendToken, kFriendId, m_Received);
    }
    void TearDown() override {
        LocalizedText::Register(nullptr);
        // The facade with its mediators goes before the engine is destroyed, and the services
        // underneath go last.
        mvc::Facade::RemoveCore("ScreenShareModule");
        if (m_Share) engine::Object::DestroyImmediate(m_Share->sceneObject());
        ZVDevice::RegisterDescriptor(nullptr);
        ShareServicesFixture::TearDown();
    }

    // Opens the panel through the notification, which covers the mediators on the way. The result
    // is null when no panel was made, so each caller checks it first. Opening it a second time
    // gives the same panel.
    engine::Ref<ShareInputUI> Panel() {
        facade()->SendNotification(ScreenShareMediator::OpenShareInputPanel, ShareType::Web);
        Host().RunFrames(2);
        return m_Web->shareEntry ? m_Web->shareEntry->GetComponent<ShareInputUI>() : nullptr;
    }
    static std::shared_ptr<mvc::Facade> facade() { return FacadeRefer::ScreenShareFacade(); }
    // Types an address and waits for its look-up.
    void Enter(const engine::Ref<ShareInputUI>& panel, const std::string& address) {
        panel->OnInputEndEditCallback(address);
        // An address refused at once, such as a repeated one, adds no entry, so the wait ends
        // immediately. Otherwise it lasts until no entry is still being verified.
        EXPECT_TRUE(Until([&] {
            for (const auto& entry : panel->AllEmailItems())
                if (entry->State() == InviteEmailState::ToBeVerified) return false;
            return true;
        }));
    }
    static std::vector<std::string> Addresses(const std::list<engine::Ref<EmailItemUI>>& entries) {
        std::vector<std::string> addresses;
        for (const auto& entry : entries) addresses.push_back(entry->EmailAddress());
        return addresses;
    }
    // A hidden notice reads as an empty text even if its label still holds the last message, so an
    // expected "" means that nothing is shown.
    static std::string Notice(const engine::Ref<ShareInputUI>& panel) {
        return panel->m_MessageText->sceneObject()->activeSelf() ? panel->m_MessageText->m_MessageText->text() : std::string();
    }
    // The signals the friend received, waiting a little for them.
    std::vector<IMMessageData> FriendHeard(std::size_t atLeast) {
        // Messages reach m_Received only while the friend's client is polled. The list is not
        // emptied between calls, so atLeast counts from the start of the test.
        const auto heard = [&] {
            m_FriendIm->Poll();
            return m_Received.size() >= atLeast;
        };
        // With nothing awaited, a few frames let a stray signal come.
        if (atLeast == 0)
            Until(heard, 30);
        else
            Until(heard);
        std::vector<IMMessageData> records;
        // Texts that are not valid records are left out, so the result can be shorter than the
        // number of messages received.
        for (const vendor::ImMessage& m : m_Received)
            if (auto record = IMMessageData::FromJson(m.Elems.at(0).Text)) records.push_back(*record);
        return records;
    }

    engine::Ref<AgoraEngine> m_Share;
    engine::Ref<MovableWidget> m_Window;
    std::shared_ptr<ScreenShareWebMediator> m_Web = std::make_shared<ScreenShareWebMediator>();
    std::shared_ptr<ScreenShareMediator> m_Mediator = std::make_shared<ScreenShareMediator>();
    std::shared_ptr<ShareIMProxy> m_Proxy = std::make_shared<ShareIMProxy>();
    // The friend's client appends to this list. Declared before the client, it is destroyed after
    // it.
    std::vector<vendor::ImMessage> m_Received;
    std::unique_ptr<vendor::ImClient> m_FriendIm;
};

TEST_F(ShareInputUITest, TypedAddressesAreCheckedTrimmedLookedUpAndOnlyAccountsBecomeInvitees) {
    const engine::Ref<ShareInputUI> panel = Panel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(m_Window->boxCollider()->enabled()) << "the shared window waits behind the panel";
    EXPECT_FALSE(panel->m_ShareBtn->sceneObject()->activeSelf()) << "nobody to invite yet";

    // One typed address, the notice it causes and the whole list of entries afterwards. The cases
    // build on each other, so their order matters.
    struct Case {
        const char* typed;
        const char* notice;  // empty: none
        std::vector<std::string> shown;
    };
    // The fourth address equals the second once its spaces and tab are trimmed, so it counts as
    // repeated. The fifth differs in one capital letter and gets an entry of its own.
    const std::vector<Case> cases = {
        {"demo@dirudu.example", "share_input_self_email({0})", {}},
        {kFriend, "", {kFriend}},
        {kFriend, "share_input_email_repeat({0})", {kFriend}},
        {"  friend@dirudu.example\t", "share_input_email_repeat({0})", {kFriend}},
        {"Friend@dirudu.example", "", {kFriend, "Friend@dirudu.example"}},
        {kGuest, "", {kFriend, "Friend@dirudu.example", kGuest}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this pause the notice of the case before could be taken for one of this case.
        Host().RunFrames(kNoticeFrames);  // the previous notice has gone
        Enter(panel, c.typed);
        EXPECT_EQ(Notice(panel), c.notice);
        EXPECT_EQ(Addresses(panel->AllEmailItems()), c.shown);
    }
    EXPECT_EQ(Addresses(panel->InviteEmailItems()), (std::vector<std::string>{kFriend, kGuest}))
        << "letter case makes another address, which no account has";
    // The second of the three entries is the one with the capital letter. The reference is kept to
    // follow the same entry through its correction.
    const engine::Ref<EmailItemUI> wrong = *std::next(panel->AllEmailItems().begin());
    EXPECT_EQ(wrong->State(), InviteEmailState::Error);
    EXPECT_TRUE(wrong->m_ReEnterInputField->sceneObject()->activeSelf());
    EXPECT_EQ(wrong->m_ReEnterInputField->text(), "Friend@dirudu.example");
    // One invitee is enough for the button; the faulty entry beside it does not block sharing.
    EXPECT_TRUE(panel->m_ShareBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(panel->m_ShareBtn->interactable());
    // The proxy counts invitees, not entries: two, although the panel lists three.
    EXPECT_EQ(facade()->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME)->GetInviteUserCount(), 2);

    // Corrected in place, the wrong entry becomes an invitee.
    wrong->m_ReEnterInputField->onEndEdit().Invoke(" nouid@dirudu.example ");
    EXPECT_TRUE(Until([&] { return wrong->State() != InviteEmailState::ToBeVerified; }));
    EXPECT_EQ(wrong->State(), InviteEmailState::Correct);
    EXPECT_EQ(Addresses(panel->InviteEmailItems()), (std::vector<std::string>{kFriend, kGuest, kUnlinked}));

    // Two of the three invitees go and the button stays; removing the third hides it.
    panel->RemoveInviteUser(kFriend);
    panel->RemoveInviteUser(kGuest);
    EXPECT_TRUE(panel->m_ShareBtn->sceneObject()->activeSelf());
    panel->RemoveInviteUser(kUnlinked);
    EXPECT_FALSE(panel->m_ShareBtn->sceneObject()->activeSelf()) << "the button goes with the last invitee";
    EXPECT_TRUE(panel->AllEmailItems().empty());
    EXPECT_EQ(facade()->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME)->GetInviteUserCount(), 0);

    Host().RunFrames(kNoticeFrames);
    EXPECT_FALSE(panel->m_MessageText->sceneObject()->activeSelf()) << "a notice shows for three seconds";
    // Closing without sharing also has to release the window that was blocked when the panel
    // opened.
    panel->OnCancelClick();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    EXPECT_TRUE(m_Window->boxCollider()->enabled());
}

TEST_F(ShareInputUITest, ThePhoneKeyboardTypesIntoTheAddressFieldBeingEdited) {
    const engine::Ref<ShareInputUI> panel = Panel();
    ASSERT_TRUE(panel);
    // The phone is told that its text was not taken, since there is nowhere to put it.
    EXPECT_FALSE(Phone().Control().TypeWebText("early")) << "neither the field nor a page is being edited";
    // The field can take the focus only when an event system exists, and the typed text goes to
    // the focused field.
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    panel->m_EmailInputField->Select();
    Host().RunFrames(2);
    ASSERT_TRUE(panel->m_EmailInputField->isFocused());
    // The backspace removes the wrong "x", and the second call adds "e" and a line break that ends
    // the edit. Together they give the friend's address, which shows that text continues from one
    // call to the next.
    EXPECT_TRUE(Phone().Control().TypeWebText("friend@dirudu.examplx\b"));
    EXPECT_TRUE(Phone().Control().TypeWebText("e\n"));
    EXPECT_TRUE(Until([&] { return panel->InviteEmailItems().size() == 1; }));
    EXPECT_EQ(Addresses(panel->InviteEmailItems()), std::vector<std::string>{kFriend});
    EXPECT_EQ(panel->m_EmailInputField->text(), "") << "the field is ready for the next address";
}

TEST_F(ShareInputUITest, TheOwnersShareCreatesTheChannelAndInvitesEveryoneWithAUserIdOnce) {
    const engine::Ref<ShareInputUI> panel = Panel();
    ASSERT_TRUE(panel);
    Enter(panel, kFriend);
    // This account exists, so it becomes an invitee, but it has no user id to send a message to.
    Enter(panel, kUnlinked);
    ASSERT_EQ(panel->InviteEmailItems().size(), 2u);
    panel->m_ShareBtn->onClick().Invoke();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    // The panel closes at once while the channel is still being created, so the owner's role has
    // to be waited for.
    ASSERT_TRUE(Until([&] { return m_Share->InRoom() && m_Share->IsHomeowner(); }));

    const std::vector<IMMessageData> heard = FriendHeard(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msgId, IMCustomMessageType::InviteJoinChannel);
    EXPECT_EQ(heard[0].msgShareType, 20001);
    const auto body = InviteMessageBody::FromJson(heard[0].msgBody);
    ASSERT_TRUE(body);
    // The invitation names the channel that was really created, so it must have been sent after
    // the creation.
    EXPECT_EQ(body->channelName, m_Share->ChannelName());
    EXPECT_EQ(body->shareType, 1);
    EXPECT_EQ(body->channelOwnerIM, m_Share->ChannelOwnerAccountId());
    // Two invitees, but one invitation: the number counts those who could be sent one.
    EXPECT_EQ(m_Proxy->InvitationNumber, 1);
    const auto recent = AgoraLocalization::GetRecentContacts();
    ASSERT_TRUE(recent);
    ASSERT_EQ(recent->size(), 1u) << "the account without a user id is neither invited nor remembered";
    EXPECT_EQ(recent->front(), (RecentUserData{kFriend, "Friend", kFriendId}));
    EXPECT_TRUE(m_Window->boxCollider()->enabled()) << "the shared window can be taken again";

    // Opened again, the panel offers the contact checked as an invitee already.
    const engine::Ref<ShareInputUI> again = Panel();
    // The panel was hidden, not destroyed, and the recent contact saved by the first share now
    // fills its list.
    ASSERT_EQ(again.Get(), panel.Get());
    ASSERT_EQ(again->RecentContacts().size(), 1u);
    EXPECT_EQ(again->RecentContacts().front()->EmailAddress, kFriend);
}

TEST_F(ShareInputUITest, AGuestsShareInvitesAndReportsTheInviteesToTheOwner) {
    // In the friend's channel.
    m_Share->SetChannelOwnerAccountId(kFriendId);
    // Reporting the local user as registered puts this device in a room without a relay. The
    // owner's account is the friend's and not its own, which makes it a guest.
    m_Share->OnLocalUserRegisteredHandler(7, "zv-10001");
    ASSERT_TRUE(m_Share->InRoom());
    ASSERT_FALSE(m_Share->IsHomeowner());
    const engine::Ref<ShareInputUI> panel = Panel();
    ASSERT_TRUE(panel);
    Enter(panel, kGuest);
    Enter(panel, kUnlinked);
    // Calls the handler directly; as a guest it reports to the owner and creates no channel.
    panel->OnShareButtonClick();

    const std::vector<IMMessageData> heard = FriendHeard(1);
    ASSERT_EQ(heard.size(), 1u) << "the owner gets the report, not an invitation";
    EXPECT_EQ(heard[0].msgId, IMCustomMessageType::SendInvitationAction);
    // The guest alone is in the report, because the account without a user id cannot be invited by
    // the owner either.
    EXPECT_EQ(nlohmann::json::parse(heard[0].msgBody),
              nlohmann::json::parse(R"([{"email":"guest@dirudu.example","userId":"zv-10003"}])"));
    EXPECT_EQ(m_Proxy->InvitationNumber, 0) << "the owner counts the invitations";
}

TEST_F(ShareInputUITest, RecentContactsKeepTheirPlacesAndCheckingOneMakesItAnInvitee) {
    const engine::Ref<ShareInputUI> panel = Panel();
    ASSERT_TRUE(panel);
    // The nickname and id are placeholders, so the name that comes from the account server later
    // can be told from the one passed in.
    const auto contact = [](const char* email) { return RecentUserData{email, std::string("nick"), std::string("id")}; };
    const auto shown = [&] {
        std::vector<std::string> emails;
        for (const auto& recent : panel->RecentContacts()) emails.push_back(recent->EmailAddress);
        return emails;
    };
    std::vector<RecentUserData> list{contact(kFriend), contact(kUnlinked)};
    panel->AddRecentContacts(&list);
    // The second list replaces the first: the contact missing from it goes, the new one is added,
    // and the friend present in both keeps the first place.
    list = {contact(kFriend), contact(kGuest)};
    panel->AddRecentContacts(&list);
    EXPECT_EQ(shown(), (std::vector<std::string>{kFriend, kGuest}));
    Host().RunFrames(2);

    const engine::Ref<RecentItemUI> guest = panel->RecentContacts().back();
    EXPECT_TRUE(Until([&] { return guest->NickName == "Guest"; })) << "the account server's nickname";
    // Selecting toggles the contact. The first time it is looked up like a typed address, which
    // takes a while; the second time it is removed at once, so nothing has to be waited for.
    guest->OnSelect();
    EXPECT_TRUE(Until([&] { return panel->InviteEmailItems().size() == 1; }));
    EXPECT_EQ(Addresses(panel->InviteEmailItems()), std::vector<std::string>{kGuest});
    EXPECT_TRUE(guest->IsChecked());
    guest->OnSelect();
    EXPECT_TRUE(panel->AllEmailItems().empty());
    EXPECT_FALSE(guest->IsChecked());
}

TEST_F(ShareInputUITest, TheOwnerTellsEachJoiningUserTheSharedPageAndAGuestFollowsOnlyItsOwner) {
    std::optional<bool> created;
    m_Share->JoinChannelShareScreen([&](bool ok) { created = ok; });
    ASSERT_TRUE(Until([&] { return created.has_value(); }));
    ASSERT_EQ(created, true);
    auto friendProfile = std::make_shared<AccountUserData>();
    friendProfile->SetUserId(kFriendId);
    friendProfile->SetNickName("Friend");
    // Raises the engine's event by hand, as if the friend had entered the owner's channel. The
    // mediator has to answer with the page's address, sent to the user id in this profile.
    m_Share->OnChannelUserJoinEvent.Invoke(1002, friendProfile, false, false);
    const std::vector<IMMessageData> heard = FriendHeard(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msgId, IMCustomMessageType::WebShareMsgChannel);
    EXPECT_EQ(heard[0].msgShareType, 20001);
    EXPECT_EQ(nlohmann::json::parse(heard[0].msgBody),
              (nlohmann::json{{"type", "k_Type_Url"}, {"data", "https://allowed.dirudu.example/"}}));

    // On a guest, addresses from the channel's owner move the shared window's record.
    bool left = false;
    // The device has to give up its own channel before it can play the guest in the friend's.
    m_Share->LeaveChannel([&](bool) { left = true; });
    ASSERT_TRUE(Until([&] { return left; }));
    // This command takes the channel message from the proxy to the window; without it no address
    // would arrive.
    facade()->RegisterCommand<WebIMCommand>(ScreenShareModule::Topic::IM_WEB_CHANNEL_MSG);
    m_Share->SetChannelOwnerAccountId(kFriendId);
    m_Share->OnLocalUserRegisteredHandler(7, "zv-10001");
    // The proxy handles the signal within the call, so the window's address can be read right
    // after it.
    const auto address = [&](const std::string& sender, const std::string& body) {
        m_Proxy->RecvNewMsgCallbackHandle(Signal(sender, IMCustomMessageType::WebShareMsgChannel, body));
        return m_Window->appInfo().url;
    };
    // The owner's message moves the window. The same kind of message from another user, and one
    // from the owner without a type, leave the address where it was.
    EXPECT_EQ(address(kFriendId, R"({"type":"k_Type_Url","data":"https://moved.dirudu.example/"})"), "https://moved.dirudu.example/");
    EXPECT_EQ(address("zv-10003", R"({"type":"k_Type_Url","data":"https://other.dirudu.example/"})"), "https://moved.dirudu.example/")
        << "only the owner moves it";
    EXPECT_EQ(address(kFriendId, R"({"data":"https://typeless.dirudu.example/"})"), "https://moved.dirudu.example/");
}

TEST_F(ShareInputUITest, TheOwnersOwnJoinTellsItselfThePageAndOnlyItsOwnAddressPassesOnTheOwner) {
    // Registered before the channel is created, because the owner's message to itself can come
    // back soon after the join.
    facade()->RegisterCommand<WebIMCommand>(ScreenShareModule::Topic::IM_WEB_CHANNEL_MSG);
    std::optional<bool> created;
    m_Share->JoinChannelShareScreen([&](bool ok) { created = ok; });
    ASSERT_TRUE(Until([&] { return created.has_value(); }));
    ASSERT_EQ(created, true);
    ASSERT_TRUE(m_Share->IsHomeowner());
    // The message makes the full way through the server, so its arrival shows that the owner check
    // accepts the owner's own id.
    EXPECT_TRUE(Until([&] { return LinesWith("recieve share weburl https://allowed.dirudu.example/") == 1; }))
        << "the owner's own join sent the page to itself, which came back through the messaging server and passed";
    EXPECT_EQ(LinesWith("SendWebViewUrl: url https://allowed.dirudu.example/,uid " + AgoraEngine::LoginUserId), 1);
    EXPECT_EQ(LinesWith("refused signal"), 0);

    const std::string other = R"({"type":"k_Type_Url","data":"https://other.dirudu.example/"})";
    // This user is signed in nowhere here; the check rests on the sender's id in the message.
    m_Proxy->RecvNewMsgCallbackHandle(Signal("zv-10003", IMCustomMessageType::WebShareMsgChannel, other));
    EXPECT_EQ(LinesWith("refused signal 0 from zv-10003"), 1) << "another user is no owner of this channel";
    bool left = false;
    m_Share->LeaveChannel([&](bool) { left = true; });
    ASSERT_TRUE(Until([&] { return left; }));
    // The same sender passed while the channel was open. After leaving there is no owner to match,
    // so even the own id is refused.
    m_Proxy->RecvNewMsgCallbackHandle(Signal(AgoraEngine::LoginUserId, IMCustomMessageType::WebShareMsgChannel, other));
    EXPECT_EQ(LinesWith("refused signal 0 from " + AgoraEngine::LoginUserId), 1) << "outside a channel nobody owns one";
    EXPECT_EQ(m_Window->appInfo().url, "https://allowed.dirudu.example/");
}

TEST_F(ShareInputUITest, ALabelSizedToItsTextStaysBetweenItsLeastAndMostWidth) {
    const engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Label");
    const engine::Ref<engine::RectTransform> rect = label->AddComponent<engine::RectTransform>();
    // The starting width of 50 lies below the least width of 100, so a label that was never
    // resized would be noticed.
    rect->SetSizeDelta({50, 30});
    const engine::Ref<engine::Text> text = label->AddComponent<engine::Text>();
    text->SetFontSize(20);
    const engine::Ref<ContentSizeForText> sizer = label->AddComponent<ContentSizeForText>();
    text->SetText("someone@dirudu");
    Host().RunFrames(1);
    // This text falls between the limits, so the width is exactly the text's own plus the fixed
    // offset.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, text->preferredWidth() + sizer->offsetWidth);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 30) << "the height stays";
    text->SetText("Hi");
    Host().RunFrames(1);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 100) << "a short text is as wide as the least width";
    // 200 letters need far more than the greatest width, so the label stops at 300.
    text->SetText(std::string(200, 'w'));
    Host().RunFrames(1);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 300);
}

}  // namespace
}  // namespace dirudu::sharetest
