/*
 * Follows messages through the inbox: a builder waits in the manager's cache, opening the panel
 * turns it into an entry, and presses on entries, tabs and bells change read state, menus and
 * invitations. A builder added while the panel is open skips the wait and makes its entry at once,
 * so many tests depend on whether the panel is open at that moment. Effects are read from shared
 * logs: m_Calls for menu calls and jumps, m_Events for analytics, m_Created for the order of
 * creation. The second fixture adds invitations whose state changes are passed to listeners, both
 * before and after their entry exists.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/PushMsgDialog_Common.h"
#include "home/dialogs/messages/BaseMessageBox.h"
#include "home/dialogs/messages/ImMsgBoxBuilder.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "home/dialogs/messages/MessageDing.h"
#include "home/dialogs/messages/PushMessageBox.h"
#include "home/dialogs/messages/PushMessageBuilder.h"
#include "home/dialogs/messages/RefuseAndAcceptMessageBox.h"
#include "home/dialogs/messages/ShareInvitation.h"
#include "home/dialogs/tests/messages/MessagesTestSupport.h"
#include "home/dialogs/tests/support/EventNameAnalytics.h"

namespace dirudu {
namespace {

using engine::Ref;

// A pushed message's builder that writes down when it makes its entry.
class RecordingBuilder : public PushMessageBuilder {
public:
    // Keeps a reference to the caller's list, so that list must outlive any Create call. Id and
    // title both come from the spawn time: 30 gives "id30" and "title 30", which lets a test name
    // an entry by its time.
    RecordingBuilder(std::vector<std::int64_t>& created, std::int64_t spawn, bool read) : m_Created(created) {
        PushMessage message;
        message.id = "id" + std::to_string(spawn);
        message.title = "title " + std::to_string(spawn);
        message.isRead = read;
        SetSpawnTime(spawn).SetMessage(message.title, "text", false).InitData(message);
    }
    Ref<BaseMessageBox> Create() override {
        // Noted before the base class makes the entry, so the list holds the order of the Create
        // calls themselves.
        m_Created.push_back(MessageSpawnTime);
        return PushMessageBuilder::Create();
    }

private:
    std::vector<std::int64_t>& m_Created;
};

// An invitation record as the share keeps one.
class Invitation : public ShareInvitation {
public:
    ShareDataState state = ShareDataState::NotHandle;
    ShareDataState State() const override { return state; }
    void ChangeShareState(ShareDataState newState) override {
        const ShareDataState old = state;
        // The new state is stored before the handlers run, so a handler that asks State() gets the
        // same value as its second argument.
        state = newState;
        // Iterates over a copy, because a handler may add or remove listeners during the call,
        // which would invalidate iterators into m_Handlers. Handlers are called even when the new
        // state equals the old one.
        for (const StateHandler& handler : std::vector<StateHandler>(m_Handlers)) handler(old, newState);
    }
    void AddStateListener(const StateHandler& handler) override { m_Handlers.push_back(handler); }
    // Removes every handler that compares equal to the given one, so two listeners need handlers
    // that compare as different, or one removal would take out both.
    void RemoveStateListener(const StateHandler& handler) override { std::erase(m_Handlers, handler); }
    std::size_t Listeners() const { return m_Handlers.size(); }

private:
    std::vector<StateHandler> m_Handlers;
};

// The share side with its kind switch and the invite panel it was asked to open.
class SwitchedShareSide : public testing::FakeShareSide {
public:
    bool switchedOn = true;
    int panels = 0;
    bool ShareSwitchedOn(const ShareInvitation&) override { return switchedOn; }
    void OpenShareInputPanel(const ShareInvitation&) override { ++panels; }
};

// The running inbox, with analytics event names collected in m_Events and the creation times of
// pushed builders in m_Created.
class MessageBoxTest : public testing::MessagesFixture {
protected:
    void SetUp() override {
        MessagesFixture::SetUp();
        StartRun();
        DataAnalysisManager::Install(std::make_unique<testing::EventNameAnalytics>(m_Events));
    }
    void TearDown() override {
        // The installed analytics was given this fixture's m_Events, so it is taken out before the
        // fixture and its list go.
        DataAnalysisManager::Reset();
        // The bell test switches this shared flag on; resetting it here keeps developer mode from
        // reaching the next test even if that one stops early.
        Constant::UseDebugView() = false;
        MessagesFixture::TearDown();
    }
    Ref<MessageBoxManager> Manager() { return MessageBoxManager::Instance(); }
    std::shared_ptr<RecordingBuilder> Pushed(std::int64_t spawn, bool read = false) {
        return std::make_shared<RecordingBuilder>(m_Created, spawn, read);
    }
    // The entries' titles, top first.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        const Ref<engine::Transform> content = MessageBoxCanvas::Instance()->Content;
        // Walks the panel's children, so the result is the order on display and not that of
        // AllMessageList. Children without a PushMessageBox, such as invitations, are left out.
        for (int i = 0; i < content->childCount(); ++i)
            if (Ref<PushMessageBox> entry = content->GetChild(i)->sceneObject()->GetComponent<PushMessageBox>())
                titles.push_back(entry->m_TitleText->text());
        return titles;
    }
    // Whether each entry is active, in the order of AllMessageList, which is the order of creation
    // and differs from the top-first order of Titles.
    static std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const Ref<BaseMessageBox>& entry : MessageBoxManager::Instance()->AllMessageList)
            shown.push_back(entry->sceneObject()->activeSelf());
        return shown;
    }

    std::vector<std::int64_t> m_Created;
    std::vector<std::string> m_Events;
};

TEST_F(MessageBoxTest, OpeningThePanelCreatesTheWaitingEntriesOldestFirstWithTheNewestOnTop) {
    // Added out of order on purpose: the sequence 10, 20, 30 below can then come only from sorting
    // by spawn time, not from the order of adding.
    for (std::int64_t spawn : {30, 10, 20}) Manager()->AddMessageCache(Pushed(spawn));
    Manager()->ShowUnShownMessage();
    EXPECT_EQ(m_Created, (std::vector<std::int64_t>{10, 20, 30}));
    // Each new entry is placed first, so creating the oldest first leaves the newest on top.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"title 30", "title 20", "title 10"}));
    EXPECT_TRUE(Manager()->UnshownMessages().empty());
    EXPECT_EQ(m_Calls, testing::CallLog{"HideMainMenu"});

    // While open, a new builder's entry comes at once and is not made again by the next opening.
    auto late = Pushed(5);
    // Spawn time 5 is older than the others, yet the entry lands on top: sorting applies to the
    // builders waiting for an opening, while one that arrives with the panel open is placed by its
    // moment of creation.
    Manager()->AddMessageCache(late);
    EXPECT_EQ(m_Created.size(), 4u);
    EXPECT_EQ(Titles().front(), "title 5") << "placed first as it is made";
    Manager()->ShowUnShownMessage();
    EXPECT_EQ(m_Created.size(), 4u);
    EXPECT_EQ(Manager()->AllMessageList.size(), 4u);
}

TEST_F(MessageBoxTest, ThePanelStandsAheadOfTheHeadAndItsTabsFilterByReadState) {
    // Spawn times 1, 2 and 3 fix the creation order, so indexes 0, 1 and 2 of AllMessageList are
    // the unread message, the read one and the invitation.
    Manager()->AddMessageCache(Pushed(1, false));
    Manager()->AddMessageCache(Pushed(2, true));
    Manager()->AddMessageCache(std::make_shared<ImMsgBoxBuilder>(ImMsgBoxBuilder().SetButtonText("No", "Yes").SetSpawnTime(3)));
    // The head looks up and to the right.
    const Ref<engine::SceneObject> head = engine::SceneObject::Create("Head");
    head->SetTag("MainCamera");
    head->AddComponent<engine::Camera>();
    head->transform()->SetPosition(engine::Vector3(0.5f, 1.6f, 0));
    head->transform()->SetEulerAngles(engine::Vector3(-20, 40, 0));
    Manager()->ShowUnShownMessage();
    const Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
    ASSERT_TRUE(canvas);
    // The head's forward includes its pitch, so the panel is expected 2.5 units along the line of
    // sight, not at a fixed height.
    const engine::Vector3 ahead = head->transform()->position() + head->transform()->forward() * 2.5f;
    EXPECT_NEAR((canvas->transform()->position() - ahead).Magnitude(), 0.0f, 1e-4f);
    // Both vectors have length 1, so a dot product of 1 means the same direction, tilt included.
    EXPECT_NEAR(engine::Vector3::Dot(canvas->transform()->forward(), head->transform()->forward()), 1.0f, 1e-4f)
        << "facing away from the wearer";

    // Entries in creation order: unread, read, invitation (which starts open).
    struct Case {
        void (MessageBoxCanvas::*tab)();
        std::vector<bool> shown;
        // In the order all, read, unread, with one marker set per case.
        std::vector<bool> markers;
    };
    // The invitation goes with the read messages: the read tab shows it and the unread tab hides
    // it. Ending on the tab for all messages leaves the three entries active for the checks that
    // follow.
    for (const Case& c : {Case{&MessageBoxCanvas::OnReadedButtonClick, {false, true, true}, {false, true, false}},
                          Case{&MessageBoxCanvas::OnNoReadedButtonClick, {true, false, false}, {false, false, true}},
                          Case{&MessageBoxCanvas::OnAllMsgButtonClick, {true, true, true}, {true, false, false}}}) {
        (canvas.Get()->*c.tab)();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ((std::vector<bool>{canvas->m_AllBtnSelectedObj->activeSelf(), canvas->m_ReadedBtnSelectedObj->activeSelf(),
                                     canvas->m_NoReadedBtnSelectedObj->activeSelf()}),
                  c.markers);
        EXPECT_EQ(canvas->m_ReadedBtnTextMesh->fontStyle() == engine::FontStyle::Bold, c.markers[1]);
    }
    const Ref<PushMessageBox> unread = Manager()->AllMessageList[0].As<PushMessageBox>();
    EXPECT_TRUE(unread->m_RedPointObj->activeSelf());
    EXPECT_FALSE(Manager()->AllMessageList[1].As<PushMessageBox>()->m_RedPointObj->activeSelf());

    // Closing keeps the entries; the close button, wired once the panel runs, shows the menu again.
    Seconds(0.1f);
    // Drops the HideMainMenu logged by the opening, so the log holds just what the close button
    // causes.
    m_Calls.clear();
    canvas->m_CloseBtn->onClick().Invoke();
    EXPECT_FALSE(canvas->sceneObject()->activeSelf());
    EXPECT_EQ(m_Calls, testing::CallLog{"ShowMainMenu"});
    Manager()->ShowUnShownMessage();
    EXPECT_EQ(Manager()->AllMessageList.size(), 3u);
}

TEST_F(MessageBoxTest, LookingUpAPushedMessageReadsItJumpsHidesThePanelAndClosesItsDialog) {
    Controller().LoadHistoryMessage();
    ASSERT_TRUE(AnsweredRequests(1));
    // The dialog that announces the messages has to be up before the look-up, or the check that
    // the look-up closes it would pass without testing anything.
    ASSERT_TRUE(Until([] {
        const Ref<DialogContainer> container = DialogContainer::Instance();
        return container && container->GetCurrentDialog().As<PushMsgDialog_Common>();
    }));
    Manager()->ShowUnShownMessage();
    int refreshes = 0;
    // Subscribed after the panel has opened, so the count of 1 below belongs to the look-up and
    // not to the opening.
    Manager()->OnMessageCacheRefresh.Subscribe([&](const MessageBoxManager::BuilderList&) { ++refreshes; });
    Ref<PushMessageBox> second;
    for (const Ref<BaseMessageBox>& entry : Manager()->AllMessageList)
        if (entry->MsgId == "msg-1002") second = entry.As<PushMessageBox>();
    ASSERT_TRUE(second);
    m_Calls.clear();
    second->m_LookUpBtn->onClick().Invoke();
    EXPECT_EQ(m_Events, std::vector<std::string>{PushMessageBox::VIEW_EVENT});
    EXPECT_TRUE(second->IsOpen());
    EXPECT_FALSE(second->m_RedPointObj->activeSelf());
    // The read mark must reach the loaded history as well as the entry; msg-1002 is the record at
    // index 1.
    EXPECT_TRUE(Controller().History()->pushMessageList[1].isRead);
    EXPECT_EQ(m_Calls, testing::CallLog{"Jump com.example.puzzle"}) << "an app's jump leaves the menus as they are";
    EXPECT_EQ(m_Jumps->jumps.at(0)->jumpType, APPType::MRStandalone);
    EXPECT_FALSE(MessageBoxCanvas::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(refreshes, 1);
    // The dialog does not have to vanish within the press itself, unlike the panel, which is
    // checked right after it.
    Seconds(1.0f);
    EXPECT_FALSE(DialogContainer::Instance()->GetCurrentDialog()) << "the announcing dialog closed";

    // A web message's jump lets the menus take commands again.
    Manager()->ShowUnShownMessage();
    m_Calls.clear();
    for (const Ref<BaseMessageBox>& entry : Manager()->AllMessageList)
        if (entry->MsgId == "msg-1003") entry.As<PushMessageBox>()->LookUpBtnButtonClick();
    EXPECT_EQ(m_Calls, (testing::CallLog{"Jump ${SERVICES_BASE_URL}/web/immersive.html", "AcceptMenu"}));
}

TEST_F(MessageBoxTest, RefuseAndAcceptCloseThePanelAndShowTheMenuBeforeTheirAction) {
    struct Case {
        bool accept;
        const char* action;
    };
    for (const Case& c : {Case{false, "refused"}, Case{true, "accepted"}}) {
        ImMsgBoxBuilder builder;
        builder.SetButtonText("No", "Yes").SetMessage("Invitation", "Share with you", "Ann").SetSpawnTime(100);
        // The actions write into the same log as the menu calls, so one comparison checks both
        // that they ran and that the menu came first.
        builder.SetOnRefuse([this] { m_Calls.push_back("refused"); }).SetOnAccept([this] { m_Calls.push_back("accepted"); });
        // The cache gets its own copy, because the local builder ends with this pass of the loop.
        Manager()->AddMessageCache(std::make_shared<ImMsgBoxBuilder>(builder));
        Manager()->ShowUnShownMessage();
        // The buttons are wired once the entry has started, so a press before this wait could go
        // unheard.
        Seconds(0.1f);
        // The entry of the first pass stays in the list, so the second pass must take the last
        // one.
        const Ref<RefuseAndAcceptMessageBox> entry = Manager()->AllMessageList.back().As<RefuseAndAcceptMessageBox>();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->m_SubMessageText->text(), "Ann");
        EXPECT_EQ(entry->m_AcceptText->text(), "Yes");
        m_Calls.clear();
        (c.accept ? entry->m_AcceptBtn : entry->m_RefuseBtn)->onClick().Invoke();
        EXPECT_EQ(m_Calls, (testing::CallLog{"ShowMainMenu", c.action}));
        EXPECT_FALSE(MessageBoxCanvas::Instance()->sceneObject()->activeSelf());
    }
    // An empty text leaves its button out.
    Manager()->AddMessageCache(std::make_shared<ImMsgBoxBuilder>(ImMsgBoxBuilder().SetButtonText("", "Yes")));
    // The accept press above closed the panel, so the builder has been waiting in the cache and
    // gets its entry from this opening.
    Manager()->ShowUnShownMessage();
    const Ref<RefuseAndAcceptMessageBox> single = Manager()->AllMessageList.back().As<RefuseAndAcceptMessageBox>();
    EXPECT_FALSE(single->m_RefuseBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(single->m_AcceptBtn->sceneObject()->activeSelf());
}

TEST_F(MessageBoxTest, AnInvitationsAgeIsItsLargestWholeUnitOnTheServerClock) {
    auto share = std::make_shared<testing::FakeShareSide>();
    // A fixed server clock makes an age exact: an invitation aged 59 has the spawn time 999,941.
    share->clock = 1'000'000;
    ShareMessageSide::Register(share);
    const std::string s = LocalizedText::GetText("share_second_unit"), m = LocalizedText::GetText("share_minute_unit"),
                      h = LocalizedText::GetText("share_hour_unit"), d = LocalizedText::GetText("share_day_unit");
    // If a lookup handed back its own key, the expected and the displayed text would still agree,
    // and the cases below would prove nothing about the units.
    ASSERT_NE(s, "share_second_unit");
    struct Case {
        std::int64_t age;
        std::string text;
    };
    // With the panel open, each builder added in the loop makes its entry at once, so back() is
    // the entry of the current case.
    Manager()->ShowUnShownMessage();
    // The cases sit on both sides of each change of unit, and remainders are dropped: 3599 is 59
    // minutes and 59 seconds and shows 59 minutes, while 10 * 86400 + 5 shows 10 days. An age of
    // -50, a spawn time ahead of the server clock, shows as 0 seconds.
    for (const Case& c : {Case{-50, "0" + s}, Case{59, "59" + s}, Case{60, "1" + m}, Case{3599, "59" + m}, Case{3600, "1" + h},
                          Case{86399, "23" + h}, Case{86400, "1" + d}, Case{10 * 86400 + 5, "10" + d}}) {
        Manager()->AddMessageCache(std::make_shared<ImMsgBoxBuilder>(ImMsgBoxBuilder().SetSpawnTime(share->clock - c.age)));
        EXPECT_EQ(Manager()->AllMessageList.back().As<RefuseAndAcceptMessageBox>()->m_TimeText->text(), c.text) << c.age;
    }
}

TEST_F(MessageBoxTest, TheShareOpeningClosesThePanelAndLeavesItsOtherListeners) {
    int others = 0;
    auto other = [&others](const std::any&, const EventCenter::Args&) { ++others; };
    const EventCenter::Handler handler(other);
    // Added before the panel opens, so a panel that replaced the event's listeners instead of
    // joining them would silence this one.
    EventCenter::Instance()->AddEventListener(MessageBoxCanvas::SHARE_OPEN_EVENT, handler);
    Manager()->ShowUnShownMessage();
    m_Calls.clear();
    EventCenter::Instance()->DispatchEvent(MessageBoxCanvas::SHARE_OPEN_EVENT, {}, 1);
    EXPECT_EQ(others, 1) << "the panel's enable took nobody's place";
    EXPECT_FALSE(MessageBoxCanvas::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(m_Calls, testing::CallLog{"ShowMainMenu"});
    // The second dispatch finds the panel closed: the other listener counts on to 2 while the menu
    // log stays at one call, so the panel removed its own handler and no more.
    EventCenter::Instance()->DispatchEvent(MessageBoxCanvas::SHARE_OPEN_EVENT, {}, 1);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(m_Calls.size(), 1u) << "a closed panel listens no more";
}

TEST_F(MessageBoxTest, TheBellShowsUnreadOpensTheInboxAndLoadsOnlyAfterTheFirstStart) {
    auto share = std::make_shared<testing::FakeShareSide>();
    share->shareRead = false;
    ShareMessageSide::Register(share);
    // Marks the first start as over; without this the bells would send no request, as the last
    // bell test shows.
    DataPersistence::Set(Constant::IsFirstStartUpKey, false);
    // Both bells are made before time moves on, so they start together and each could try to load
    // the history.
    const Ref<MessageDing> first = engine::Templates::Instantiate(MessageDing::TEMPLATE)->GetComponent<MessageDing>();
    const Ref<MessageDing> second = engine::Templates::Instantiate(MessageDing::TEMPLATE)->GetComponent<MessageDing>();
    ASSERT_TRUE(AnsweredRequests(1));
    Seconds(0.5f);
    EXPECT_EQ(Bodies().size(), 1u) << "two bells starting in one frame load once";
    EXPECT_TRUE(first->m_DingImage->activeSelf());
    // True together with the lit bell, so this state says that something is unread, not that
    // everything has been read.
    EXPECT_TRUE(Controller().GetPushMsgReadState());

    // Opening the inbox from a bell marks the share side as read, but pushed messages stay unread
    // until they are looked up, which is why the other bell remains lit.
    first->m_Interactive->onClick().Invoke();
    EXPECT_TRUE(share->shareRead);
    EXPECT_TRUE(MessageBoxCanvas::Instance()->sceneObject()->activeSelf());
    EXPECT_EQ(Manager()->AllMessageList.size(), 3u);
    EXPECT_TRUE(second->m_DingImage->activeSelf()) << "the pushed messages are still unread";

    // Key L queues a test invitation in developer mode only.
    for (bool developer : {false, true}) {
        Constant::UseDebugView() = developer;
        // The panel is still open from the press above, so a queued invitation becomes an entry at
        // once and shows up in this count.
        const std::size_t before = Manager()->AllMessageList.size();
        engine::Input::QueueKey(engine::KeyCode::L, true);
        Seconds(0.1f);
        // The key is released and time passes before the next round, so that round's press is a
        // new one and not a key still held.
        engine::Input::QueueKey(engine::KeyCode::L, false);
        Seconds(0.1f);
        // Both bells listen for the key, so one press in developer mode adds 2 entries, and 0
        // otherwise.
        EXPECT_EQ(Manager()->AllMessageList.size(), before + (developer ? 2u : 0u)) << "one per bell";
        if (developer) {
            const Ref<RefuseAndAcceptMessageBox> test = Manager()->AllMessageList.back().As<RefuseAndAcceptMessageBox>();
            ASSERT_TRUE(test);
            EXPECT_EQ(test->m_RefuseText->text(), "确定");
            EXPECT_EQ(test->m_AcceptText->text(), "accept");
        }
    }
}

TEST_F(MessageBoxTest, TheBellOfAFirstStartLeavesTheMessagesToTheTutorial) {
    const Ref<MessageDing> bell = engine::Templates::Instantiate(MessageDing::TEMPLATE)->GetComponent<MessageDing>();
    // The first-start key is left unset here. The wait gives a load time to show itself, so an
    // empty request list means that none was sent.
    Seconds(0.5f);
    ASSERT_TRUE(bell);
    EXPECT_TRUE(Bodies().empty());
    EXPECT_FALSE(Controller().IsLoaded());
}

}  // namespace
}  // namespace dirudu

namespace dirudu {
namespace {

// Builds on the inbox fixture with a share side whose switch and invite panel the tests can
// control, and with invitations whose state they change by hand.
class InvitationBoxTest : public MessageBoxTest {
protected:
    void SetUp() override {
        MessageBoxTest::SetUp();
        ShareMessageSide::Register(m_Side);
        // Texts that show they were looked up.
        LocalizedText::Register([](const std::string& key) { return "text of " + key; });
    }
    void TearDown() override {
        // The registered lookup would outlast this test, so it is replaced before the base fixture
        // is torn down.
        LocalizedText::Register(nullptr);
        MessageBoxTest::TearDown();
    }
    // A new invitation's builder as the share makes it, in the inbox's cache.
    std::shared_ptr<ImMsgBoxBuilder> Cached(const std::shared_ptr<Invitation>& invitation) {
        auto builder = std::make_shared<ImMsgBoxBuilder>();
        // InitData makes the builder listen to the invitation, so a change of state while it waits
        // in the cache still shapes the entry it makes later.
        builder->SetButtonText("No", "Yes").SetMessage("Invitation", "Ann shares", "").SetSpawnTime(5).InitData(invitation);
        Manager()->AddMessageCache(builder);
        return builder;
    }
    // The panel open a moment, its newest entry started.
    Ref<RefuseAndAcceptMessageBox> Open() {
        Manager()->ShowUnShownMessage();
        Seconds(0.1f);
        return Manager()->AllMessageList.back().As<RefuseAndAcceptMessageBox>();
    }
    static bool Visible(const Ref<engine::Button>& button) { return button->sceneObject()->activeSelf(); }
    std::shared_ptr<SwitchedShareSide> m_Side = std::make_shared<SwitchedShareSide>();
};

TEST_F(InvitationBoxTest, TheEntryFollowsItsInvitationBeforeAndAfterItExists) {
    // Over before the panel opened: the entry is made with the end's text and no answer.
    const struct {
        ShareDataState state;
        const char* sub;
    } ended[] = {{ShareDataState::Expired, "share_channel_outline"},
                 {ShareDataState::Refuse, "share_channel_refuse"},
                 {ShareDataState::JoinFail, "share_channel_accept_fail"},
                 {ShareDataState::Over, "share_channel_over"}};
    for (const auto& c : ended) {
        auto invitation = std::make_shared<Invitation>();
        Cached(invitation);
        // Changed between caching and opening, so the state can reach the entry only through its
        // builder.
        invitation->ChangeShareState(c.state);
        const Ref<RefuseAndAcceptMessageBox> entry = Open();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->m_SubMessageText->text(), std::string("text of ") + c.sub);
        EXPECT_FALSE(Visible(entry->m_RefuseBtn)) << c.sub;
        EXPECT_FALSE(Visible(entry->m_AcceptBtn)) << c.sub;
        // The panel must be closed before the next pass: while it is open, the next builder would
        // make its entry as soon as it is cached, before the state changes.
        MessageBoxCanvas::Instance()->sceneObject()->SetActive(false);
    }

    // Shown unanswered, then accepted by the share: only the share button stays, and it opens the
    // invite panel.
    auto invitation = std::make_shared<Invitation>();
    Cached(invitation);
    const Ref<RefuseAndAcceptMessageBox> entry = Open();
    EXPECT_TRUE(Visible(entry->m_RefuseBtn));
    EXPECT_TRUE(Visible(entry->m_AcceptBtn));
    // This time the entry already exists and is checked without any wait, so it has to update
    // itself within the state change.
    invitation->ChangeShareState(ShareDataState::Accept);
    EXPECT_FALSE(Visible(entry->m_RefuseBtn));
    ASSERT_TRUE(Visible(entry->m_AcceptBtn));
    EXPECT_EQ(entry->m_AcceptText->text(), "text of share_channel_share");
    EXPECT_EQ(entry->m_SubMessageText->text(), "text of share_channel_accepted");
    // The same button that accepts an open invitation now shares: the press opens the invite
    // panel, and the state stays Accept instead of being answered a second time.
    entry->m_AcceptBtn->onClick().Invoke();
    EXPECT_EQ(m_Side->panels, 1);
    EXPECT_EQ(invitation->state, ShareDataState::Accept);
}

TEST_F(InvitationBoxTest, AnsweringAnUnansweredInvitation) {
    // Refusing leads to Refuse. Accepting leads to ReadyAccept, a step before the Accept that the
    // share itself sets. Accepting while this kind of share is switched off ends as Refuse and
    // brings up one notice dialog.
    const struct {
        bool accept;
        bool switchedOn;
        ShareDataState after;
        int notices;
    } cases[] = {{false, true, ShareDataState::Refuse, 0},
                 {true, true, ShareDataState::ReadyAccept, 0},
                 {true, false, ShareDataState::Refuse, 1}};
    for (const auto& c : cases) {
        // Set before the press, because m_Side serves all the cases and would otherwise keep the
        // previous one's setting.
        m_Side->switchedOn = c.switchedOn;
        auto invitation = std::make_shared<Invitation>();
        Cached(invitation);
        const Ref<RefuseAndAcceptMessageBox> entry = Open();
        (c.accept ? entry->m_AcceptBtn : entry->m_RefuseBtn)->onClick().Invoke();
        EXPECT_EQ(invitation->state, c.after) << c.accept << c.switchedOn;
        const Ref<DialogContainer> container = DialogContainer::Instance();
        // The container may not exist yet when no dialog has been needed, and that counts as no
        // notice.
        const bool notice = container && container->GetCurrentDialog();
        EXPECT_EQ(notice, c.notices == 1) << c.accept << c.switchedOn;
        // A refused press and an acceptance that was turned down end with the same text on the
        // entry.
        if (c.after == ShareDataState::Refuse) {
            EXPECT_EQ(entry->m_SubMessageText->text(), "text of share_channel_refuse");
        }
        Seconds(2.5f);
    }
}

TEST_F(InvitationBoxTest, ABuilderStopsFollowingItsInvitationWhenItGoes) {
    auto invitation = std::make_shared<Invitation>();
    {
        ImMsgBoxBuilder builder;
        builder.InitData(invitation);
        // The copy has to register a listener of its own. If it merely copied the members, the
        // count would stay at 1 and the copy would miss the change to Over. This matters because
        // tests cache builders by copying them.
        ImMsgBoxBuilder copy(builder);
        EXPECT_EQ(invitation->Listeners(), 2u);
        invitation->ChangeShareState(ShareDataState::Over);
        EXPECT_EQ(copy.NewShareState(), ShareDataState::Over);
    }
    // Both builders have left their scope, and each destructor must take out its own handler; one
    // left behind would be called by the next state change on a builder that no longer exists.
    EXPECT_EQ(invitation->Listeners(), 0u);
    invitation->ChangeShareState(ShareDataState::Expired);
}

}  // namespace
}  // namespace dirudu
