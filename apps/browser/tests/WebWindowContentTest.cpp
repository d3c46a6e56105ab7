/*
 * Opens real browser windows and checks what their bar, bottom row and side panel show, what they
 * send, and which analytics events result. The fixture loads the browser module and puts a
 * recording mediator on its facade. A test then sends a message through a window's handler or
 * works a control, and reads the result from the recorder, the window's content or the captured
 * events. To look at one control's messages alone, a test hands that control a recording handler
 * in place of the content's. The browser's state sits in statics that outlive a test, so the
 * fixture sets them before each test and resets them after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/controls/WebViewFadeSearchPanelElement.h"
#include "apps/browser/controls/WebViewModeToggle.h"
#include "apps/browser/controls/WebViewRightAddUI.h"
#include "apps/browser/controls/WebViewSearchBar.h"
#include "apps/browser/controls/WebViewStarButton.h"
#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "apps/browser/controls/WebViewWidgetRightSideUI.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/photos/tools/VideoRecordMediator.h"
#include "apps/photos/tools/VideoRecordModule.h"
#include "apps/photos/tools/VideoRecordTool.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/settings/AppSettings.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "framework/settings/SharedSettings.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/shell/WidgetManager.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;
using M = WebWindowMessages;

// Addresses on the desktop-agent list, whether it is the built-in one or the loopback services'
// answer (a running simulator may hold the services' default port).
const std::string kDesktopPage = "https://www.youtube.com/watch?from=127.0.0.1:8080/web/desktop";
// Differs from kDesktopPage so that a second search visibly changes the stored url. Decided
// afresh, it too would give the desktop agent, so a window that stays on the mobile agent after
// searching for it has kept an earlier choice.
const std::string kOtherDesktopPage = "https://tubitv.com/other?from=127.0.0.1:8080/web/desktop";

// What reaches the browser module from a window: the names and bodies, in order.
class RecordingMediator : public mvc::Mediator {
public:
    // The interests are fixed here and there is no setter, so an empty names list proves silence
    // only for the notifications listed at construction.
    explicit RecordingMediator(std::vector<std::string> interests)
        : mvc::Mediator("RecordingMediator"), m_Interests(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() const override { return m_Interests; }
    // Name and body are appended together, so names.back() and bodies.back() belong to the same
    // notification. Some tests clear names alone; after that the two lists no longer match by
    // index and only the last entries still pair up.
    void HandleNotification(const mvc::Notification& notification) override {
        names.push_back(notification.Name());
        bodies.push_back(notification.Body());
    }
    std::vector<std::string> names;
    std::vector<std::any> bodies;

private:
    std::vector<std::string> m_Interests;
};

// What a window's part sends to its content.
class RecordingHandler : public MessageHandler::IHandler {
public:
    // The body is copied out, so a test can inspect it after the message itself is gone. The
    // message arrives by non-const reference but is left unchanged.
    void HandleMessage(MessageHandler::Message& message) override {
        names.push_back(message.Name());
        bodies.push_back(message.Body());
    }
    std::vector<std::string> names;
    std::vector<std::any> bodies;
};

// Gives each test a loaded browser module in the free state, with m_Recorder already listening on
// its facade. The share module is not loaded here: a test that needs it loads it itself, which
// lets other tests cover a click on share without it.
class WebWindowContentTest : public testing::BrowserWindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        ShareRegistrations::Register();
        ShareRegistrations::RegisterTemplates();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown has to cope with a browser module that never loaded.
        ASSERT_TRUE(m_Module);
        // Tests count on starting in the free state: the mode switch test expects the free toggle
        // to be on in freshly opened windows, and the zero-dof test expects the state to be
        // unchanged at its end.
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        WebViewMediator::LastStateBeforeWaterfall = WebBrowserState::Around;
        // Only facade notifications arrive here. Event_WebViewModule_BackFromMax goes through
        // EventCenter instead, so the test that needs it adds its own listener.
        m_Recorder = std::make_shared<RecordingMediator>(std::vector<std::string>{
            Constant::Event_WebViewModule_AddBookmark, Constant::Event_WebViewModule_RemoveBookmark,
            Constant::Event_WebViewModule_AddNewTab, Constant::Event_WebViewModule_EnterFreeBrowserState,
            Constant::Event_WebViewModule_EnterAroundBrowserState, Constant::Event_WebViewModule_EnterWaterfallBrowserState});
        FacadeRefer::WebViewFacade()->RegisterMediator(m_Recorder);
    }
    void TearDown() override {
        // Windows go first, with two frames to finish closing, while the recorder and the module
        // they report to are still in place.
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        // The core may be missing if the load in SetUp failed, so it is checked before the facade
        // is asked to drop the recorder.
        if (mvc::Facade::HasCore(WebViewModule::NAME)) FacadeRefer::WebViewFacade()->RemoveMediator("RecordingMediator");
        ModuleRegistry::Unload(WebViewModule::NAME);
        // Runs for tests that never loaded the share module as well, so unloading has to accept a
        // module that is not there.
        ModuleRegistry::Unload(ScreenShareModule::NAME);
        // Takes back the account callbacks installed by the login test, so that no later test
        // inherits its made-up user id.
        AccountManager::Instance().SetUserIdSource(nullptr, nullptr);
        ScreenShareProxy::k_ShareType = static_cast<ShareType>(0);
        // These are statics, so a window left maximised or a changed state would carry over into
        // the next test of the process. Around with isOpeningWeb false is also what the browser
        // itself returns to when its last window closes.
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }

    // The counter is static, so ids run on through the whole process (webview.test1, webview.test2
    // and so on) and two windows of one test never share one. The extra info is attached for a
    // special mode only, which means normal windows are opened without any and also cover the case
    // where it is absent.
    static std::shared_ptr<AppInfo> Entry(const std::string& url, WebViewBrowseMode mode = WebViewBrowseMode::Normal) {
        static int count = 0;
        auto entry = testing::WebEntry("Page", "webview.test" + std::to_string(++count), url);
        if (mode != WebViewBrowseMode::Normal) entry->SetExtraMessage(WebViewExtraInfo{mode});
        return entry;
    }
    static Ref<WebViewWidgetBarUI> Bar(const Ref<MovableWidget>& widget) { return Content(widget).Bar(); }
    // Goes through the content's own handler, as a control's message does. std::any matches exact
    // types, so a text body has to be a std::string: a bare literal would be stored as a const
    // char* and a cast to std::string would fail. That is why callers wrap their literals.
    static void Send(const Ref<MovableWidget>& widget, const char* name, std::any body = {}) {
        Content(widget).handler()->SendMessage(name, std::move(body));
    }
    // The names of the page events sent, in order.
    std::vector<std::string> PageEvents() const {
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test: vezaruvuzer_wv_page_load is kept, virtual_click is not.
        std::vector<std::string> names;
        for (const auto& sent : *Events)
            if (sent.name.rfind("vezaruvuzer_wv_page_", 0) == 0) names.push_back(sent.name);
        return names;
    }
    // Scans the whole list and keeps the latest match; null means the event was never sent, which
    // some tests check directly. The pointer refers into *Events, so it must be used before the
    // next clear() and not held while further events are being recorded.
    const testing::RecordingAnalytics::Sent* Last(const std::string& name) const {
        const testing::RecordingAnalytics::Sent* found = nullptr;
        for (const auto& sent : *Events)
            if (sent.name == name) found = &sent;
        return found;
    }
    std::shared_ptr<WebViewHistoryProxy> History() const {
        return FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    }

    std::shared_ptr<Module> m_Module;
    std::shared_ptr<RecordingMediator> m_Recorder;
};

// An empty url is what makes a window open on its home page. The star and the agent toggle both
// act on a page, and here there is none yet.
TEST_F(WebWindowContentTest, AWindowWithoutAnAddressShowsItsHomePageWithTheMobileAgentAndNeitherStarNorAgentToggle) {
    Ref<MovableWidget> widget = Open(Entry(""));
    ASSERT_TRUE(widget);
    VODodIvorWidgetContent& content = Content(widget);
    ASSERT_TRUE(content.homePage());
    EXPECT_TRUE(content.homePage()->sceneObject()->activeSelf());
    EXPECT_FALSE(content.voDodIvor()) << "no page before the first address";
    EXPECT_TRUE(content.IsDisplayUseMobileAgent);
    Ref<WebViewWidgetBarUI> bar = Bar(widget);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsHomePageOpen());
    EXPECT_FALSE(bar->m_StarBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(bar->m_UseMobileAgentTgl->sceneObject()->activeSelf());
    // The window is the page's 1.12 x 0.7 m and its margin.
    EXPECT_NEAR(content.Size.x, 1.12f + 0.12f, 1e-4f);
    // In numbers the window is 1.24 m wide and 0.89 m high. The tolerance absorbs float rounding
    // in the sums.
    EXPECT_NEAR(content.Size.y, 0.7f + 0.19f, 1e-4f);
    EXPECT_NEAR(content.Size.z, 0.15f, 1e-4f);
    EXPECT_TRUE(widget->IsLayoutTarget());
    EXPECT_TRUE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI));
    // The panel exists in every state and only its m_Content is switched on and off, so tests can
    // reach its controls without entering the waterfall.
    Ref<WebViewWidgetRightSideUI> right = content.RightSide();
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->m_Content->sceneObject()->activeSelf()) << "the side panel is the waterfall's";
}

// Covers the two moments at which the agent is decided, on opening with an address and on the
// first search from the home page, and then that a later search does not decide again.
TEST_F(WebWindowContentTest, TheAgentIsDecidedFromTheDesktopHostsOnceAndTheWearersChoiceOutlivesALaterSearch) {
    const struct {
        const char* url;
        bool mobile;
    } cases[] = {
        {kDesktopPage.c_str(), false},
        {"https://page.example/", true},
    };
    // Each address gets a window of its own because the decision is made on opening. Closing it
    // and stepping two frames keeps the cases apart.
    for (const auto& c : cases) {
        Ref<MovableWidget> widget = Open(Entry(c.url));
        ASSERT_TRUE(widget) << c.url;
        EXPECT_EQ(Content(widget).IsDisplayUseMobileAgent, c.mobile) << c.url;
        EXPECT_EQ(Bar(widget)->m_UseMobileAgentTgl->IsOn(), c.mobile) << c.url;
        EXPECT_TRUE(Bar(widget)->m_UseMobileAgentTgl->sceneObject()->activeSelf());
        EXPECT_FALSE(Content(widget).homePage()) << "an address never shows the home page";
        WidgetManager::Instance().CloseWidget(widget);
        Step(2);
    }

    // A search from the home page decides from the typed address; a later one keeps the choice.
    Ref<MovableWidget> widget = Open(Entry(""));
    VODodIvorWidgetContent& content = Content(widget);
    // The window came up with the mobile agent because it had no address. This first search
    // decides from the typed one, so the flag turns from true to false.
    Send(widget, M::EVENT_ON_SEARCH, kDesktopPage);
    EXPECT_EQ(widget->appInfo().url, kDesktopPage);
    EXPECT_FALSE(content.IsDisplayUseMobileAgent);
    EXPECT_FALSE(content.homePage()->sceneObject()->activeSelf());
    EXPECT_FALSE(Bar(widget)->IsHomePageOpen());
    // The wearer flips the toggle: one message, the page reloads with the mobile agent.
    Bar(widget)->m_UseMobileAgentTgl->OnClick();
    // The flag has gone true (home page), false (first search), true (the click). The next search
    // is for another desktop address, which would turn it to false again if the agent were decided
    // anew.
    EXPECT_TRUE(content.IsDisplayUseMobileAgent);
    Send(widget, M::EVENT_ON_SEARCH, kOtherDesktopPage);
    EXPECT_EQ(widget->appInfo().url, kOtherDesktopPage);
    EXPECT_TRUE(content.IsDisplayUseMobileAgent) << "a search inside the page keeps the agent";
    // The content setting the toggle sends nothing back.
    content.IsDisplayUseMobileAgent = false;
    // Content and bar are set to opposite values on purpose. If setting the toggle from code sent
    // a message, the content would follow the bar and its flag would become true.
    Bar(widget)->SetUseMobileAgent(true);
    EXPECT_FALSE(content.IsDisplayUseMobileAgent);
}

// A leave concerns the page shown before the new one, so it is reported when the next title
// arrives or the window closes. Two windows are opened because the close event carries a count of
// open windows.
TEST_F(WebWindowContentTest, PageEventsReportLoadsLeavesAndOneCloseThatCountsOnlyTheOtherWindows) {
    Ref<MovableWidget> other = Open(Entry("https://other.example/"));
    Ref<MovableWidget> widget = Open(Entry("https://a.example/"));
    VODodIvorWidgetContent& content = Content(widget);
    content.OnReceivedTitle("https://a.example/", "A");
    EXPECT_TRUE(PageEvents().empty()) << "the stored address loads nothing new";
    // The first address that differs from the stored one counts as a load. The next title, for
    // c.example, is then the first to produce a leave, and that leave names b.example.
    content.OnReceivedTitle("https://b.example/", "B");
    EXPECT_EQ(PageEvents(), (std::vector<std::string>{"vezaruvuzer_wv_page_load"})) << "no load time yet: no leave";
    EXPECT_EQ(Last("vezaruvuzer_wv_page_load")->bundle.GetValue<std::string>("url_host"), "b.example");
    content.OnReceivedTitle("https://c.example/", "C");
    EXPECT_EQ(Last("vezaruvuzer_wv_page_leave")->bundle.GetValue<std::string>("url_host"), "b.example");
    // Drops the loads and leaves seen so far, so the exact list compared after the close holds
    // only what closing sent.
    Events->clear();

    WidgetManager::Instance().CloseWidget(widget);
    Step(2);
    ASSERT_EQ(PageEvents(), (std::vector<std::string>{"vezaruvuzer_wv_page_leave", "vezaruvuzer_wv_page_close"}));
    // This reference points into the captured events, so every check on it must come before the
    // clear() that precedes the quit.
    const Bundle& close = Last("vezaruvuzer_wv_page_close")->bundle;
    // Two windows were open and the one being closed is left out: 2 - 1 = 1. At the quit only the
    // other window remains, and by the same rule it reports 0.
    EXPECT_EQ(close.GetValue<std::int32_t>("curr_webview_open_count"), 1);
    EXPECT_EQ(close.GetValue<std::string>("url_host"), "c.example");
    EXPECT_EQ(close.GetValue<std::string>("trigger"), "click_closebtn");
    EXPECT_EQ(close.GetValue<std::string>("event_scope"), "webview");
    // The quit reports the window still open, once, never counting below nothing; the closed one
    // sends nothing more.
    Events->clear();
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    ASSERT_EQ(PageEvents(), (std::vector<std::string>{"vezaruvuzer_wv_page_close"}));
    EXPECT_EQ(Last("vezaruvuzer_wv_page_close")->bundle.GetValue<std::int32_t>("curr_webview_open_count"), 0);
    EXPECT_EQ(Last("vezaruvuzer_wv_page_close")->bundle.GetValue<std::string>("url_host"), "other.example");
    // The list still holds the quit's close event. If closing this window reported again, the size
    // would be 2.
    WidgetManager::Instance().CloseWidget(other);
    Step(2);
    EXPECT_EQ(PageEvents().size(), 1u) << "no second close after the quit's";
}

// Sends a search and two page titles through a private window, then looks for the address in the
// three places it could end up: the history, the analytics and the log. A normal window follows as
// the control, showing that the same steps do record a page when the mode allows it.
TEST_F(WebWindowContentTest, AnIncognitoWindowKeepsNoHistoryAndSendsAndLogsNoAddress) {
    // Capturing starts before the window opens, so lines logged while it is being set up are
    // checked too.
    testing::LogCapture log;
    Ref<MovableWidget> widget = Open(Entry("", WebViewBrowseMode::Incognito));
    VODodIvorWidgetContent& content = Content(widget);
    EXPECT_EQ(content.CurrentBrowseMode, WebViewBrowseMode::Incognito);
    EXPECT_TRUE(Bar(widget)->m_IncognitoIconImg->sceneObject()->activeSelf());
    // The history may already hold entries from earlier tests, so sizes are compared with this
    // starting value and not with zero.
    const std::size_t before = History()->GetRecentlyBrowsedInfoList()->size();
    Send(widget, M::EVENT_ON_SEARCH, std::string("https://secret.example/a"));
    content.OnReceivedTitle("https://secret.example/b", "Secret");
    content.OnReceivedTitle("https://secret.example/c", "Secret too");
    EXPECT_EQ(Bar(widget)->m_WidgetTitleTxt->text(), "Secret too") << "the title still shows";
    EXPECT_EQ(History()->GetRecentlyBrowsedInfoList()->size(), before);
    for (const auto& sent : *Events) {
        // Only the browser's own events are held to this rule; events of other origins in the same
        // list are skipped.
        if (sent.name.rfind("vezaruvuzer_wv_", 0) != 0) continue;
        EXPECT_FALSE(sent.bundle.Contains<std::string>("url_host")) << sent.name;
        EXPECT_FALSE(sent.bundle.Contains<std::string>("url_scheme")) << sent.name;
    }
    EXPECT_TRUE(Last("vezaruvuzer_wv_page_load")) << "the events are still sent";
    // The load event comes from the titles and the refresh event from the search. Finding both
    // shows that the loop above really had browser events to examine.
    EXPECT_TRUE(Last("vezaruvuzer_wv_page_refresh"));
    // The host is searched for without its scheme, so a line that printed only part of the address
    // would be caught as well.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.Message.find("secret.example"), std::string::npos) << line.Message;

    // A normal window records the same pages.
    Ref<MovableWidget> normal = Open(Entry("https://open.example/a"));
    Content(normal).OnReceivedTitle("https://open.example/b", "Open");
    // The list keeps the four sites browsed last; earlier tests of the process may have filled it.
    EXPECT_EQ(History()->GetRecentlyBrowsedInfoList()->size(), std::min<std::size_t>(before + 1, 4));
    // With 0 entries before, the size becomes 1; with 4 it stays 4, so in a full list the size
    // cannot show that the page was recorded. The newest entry being at the front does.
    EXPECT_EQ(History()->GetRecentlyBrowsedInfoList()->front()->url, "https://open.example/b");
}

// A window on its home page gets messages that have nothing to act on, then bodies of the wrong
// type and names given as plain strings. The checks after them confirm that nothing reached the
// module and that the home page is still showing.
TEST_F(WebWindowContentTest, MessagesThatNeedAPageOrTheRightBodyChangeNothing) {
    Ref<MovableWidget> widget = Open(Entry(""));
    for (const char* name : {M::EVENT_ON_BACK, M::EVENT_ON_FORWARD, M::EVENT_ON_REFRESH, M::EVENT_ON_STAR})
        Send(widget, name);
    Send(widget, M::EVENT_ON_SEARCH, std::string());
    // The search expects a text, so an int must be ignored and not thrown on. The string sent as a
    // new-tab request on the next line is the same case for the other message that carries a body.
    Send(widget, M::EVENT_ON_SEARCH, 42);
    Send(widget, M::EVENT_ON_NEWTAB, std::string("not a request"));
    Send(widget, "event_on_back");
    Send(widget, "");
    EXPECT_TRUE(m_Recorder->names.empty());
    EXPECT_FALSE(Content(widget).voDodIvor());
    EXPECT_TRUE(widget->appInfo().url.empty());
    EXPECT_TRUE(Content(widget).homePage()->sceneObject()->activeSelf());
    EXPECT_FALSE(Last("vezaruvuzer_wv_page_refresh")) << "an empty search sends no analytics";

    Send(widget, M::EVENT_ON_NEWTAB, M::NewTabRequest{WebViewBrowseMode::Incognito, Vector3(1, 2, 3)});
    ASSERT_EQ(m_Recorder->names, (std::vector<std::string>{Constant::Event_WebViewModule_AddNewTab}));
    // Given a pointer, any_cast returns null on a type mismatch where the value form would throw,
    // so the ASSERT below can report a changed body type cleanly.
    const auto* tab = std::any_cast<WebViewMediator::NewTabBody>(&m_Recorder->bodies.back());
    ASSERT_TRUE(tab);
    EXPECT_EQ(std::get<0>(*tab), WebViewBrowseMode::Incognito);
    EXPECT_EQ(std::get<1>(*tab), Vector3(1, 2, 3));
    // The message carries only mode and position. The scale is added from the window that sent it,
    // so the new tab can match its size.
    EXPECT_EQ(std::get<2>(*tab), widget->transform()->localScale());

    // Star is among the messages ignored above for want of a page. Unstar has no such condition
    // and reaches the module even from the home page.
    Send(widget, M::EVENT_ON_UNSTAR);
    EXPECT_EQ(m_Recorder->names.back(), Constant::Event_WebViewModule_RemoveBookmark);
}

// The window never enters the waterfall before leaving it, so the notification can come only from
// LastStateBeforeWaterfall, which each case sets by hand.
TEST_F(WebWindowContentTest, LeavingTheWaterfallReturnsToTheStateItCameFrom) {
    const struct {
        WebBrowserState before;
        const char* notification;
    } cases[] = {
        {WebBrowserState::Around, Constant::Event_WebViewModule_EnterAroundBrowserState},
        {WebBrowserState::Freestyle, Constant::Event_WebViewModule_EnterFreeBrowserState},
    };
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    for (const auto& c : cases) {
        WebViewMediator::LastStateBeforeWaterfall = c.before;
        Send(widget, M::EVENT_EXIT_WATERFALL_STATE);
        EXPECT_EQ(m_Recorder->names.back(), c.notification);
        // The body is the window itself, held as exactly Ref<MovableWidget>. Sending a derived or
        // raw pointer type would make this cast return null.
        const auto* body = std::any_cast<Ref<MovableWidget>>(&m_Recorder->bodies.back());
        ASSERT_TRUE(body);
        EXPECT_EQ(body->Get(), widget.Get());
    }
    Send(widget, M::EVENT_ENTER_WATERFALL_STATE);
    EXPECT_EQ(m_Recorder->names.back(), Constant::Event_WebViewModule_EnterWaterfallBrowserState);
}

// The login check comes before the share engine's state is looked at: logged out, the wearer gets
// a question and no error is logged; logged in, the same message gets as far as the engine and
// stops there.
TEST_F(WebWindowContentTest, AShareAsksALoggedOutWearerToLogInAndOtherwiseEndsWithTheShareNotReady) {
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    testing::LogCapture log;
    // An empty user id stands for a logged-out wearer. The second callback does nothing, so the
    // question dialog is the only visible result.
    AccountManager::Instance().SetUserIdSource([] { return std::string(); }, [] {});
    Send(widget, M::EVENT_ON_SCREEN_SHARE);
    Step(2);
    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs);
    EXPECT_TRUE(dynamic_cast<QuestionDialog_Common*>(dialogs->GetCurrentDialog().Get())) << "the login question";
    EXPECT_EQ(log.CountContaining(engine::LogType::Error, "[share] not ready to share"), 0);

    AccountManager::Instance().SetUserIdSource([] { return std::string("wearer"); }, [] {});
    Send(widget, M::EVENT_ON_SCREEN_SHARE);
    // One capture spans both attempts, so a count of exactly 1 belongs to the second attempt, the
    // first having left it at 0.
    EXPECT_EQ(log.CountContaining(engine::LogType::Error, "[share] not ready to share"), 1) << "the share-not-ready notice";
    EXPECT_EQ(log.CountStartingWith(engine::LogType::Log, "[ScreenShareMediator] OpenShareInputPanel"), 0);
}

// The title shown is a shortened copy of the page's title, and hovering swaps it for the address.
// When the pointer leaves, the field must get the shortened copy back, not the full title and not
// the address.
TEST_F(WebWindowContentTest, TheBarFitsLongTitlesAndPutsTheTitleBackWhenThePointerLeavesTheAddress) {
    Ref<MovableWidget> widget = Open(Entry("https://page.example/path"));
    Ref<WebViewWidgetBarUI> bar = Bar(widget);
    const std::string title(400, 'W');
    Content(widget).OnReceivedTitle("https://page.example/path", title);
    const std::string shown = bar->m_WidgetTitleTxt->text();
    // Has to be an ASSERT: with fewer than two characters, size() - 2 below would wrap around and
    // substr would throw.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_LT(shown.size(), title.size());
    EXPECT_EQ(shown.substr(shown.size() - 2), "..");

    bar->m_SearchPanelFadeElement->OnHover.Invoke();
    EXPECT_FALSE(bar->m_WidgetTitleTxt->sceneObject()->activeSelf());
    EXPECT_EQ(bar->m_SearchBar->m_InputField->text(), "https://page.example/path");
    bar->m_SearchPanelFadeElement->OnOut.Invoke();
    EXPECT_TRUE(bar->m_WidgetTitleTxt->sceneObject()->activeSelf());
    EXPECT_EQ(bar->m_SearchBar->m_InputField->text(), shown);
}

// The state is shared by all windows: the first one is maximised, yet it is the second one's move
// button that has to react. The restore is seen twice, by the test's own listener and by the
// module resetting isOneWebMax.
TEST_F(WebWindowContentTest, WhileAWindowIsMaximisedAMoveButtonRestoresTheLayoutInsteadOfMoving) {
    Ref<MovableWidget> first = Open(Entry("https://one.example/"));
    Ref<MovableWidget> second = Open(Entry("https://two.example/"));
    int restores = 0;
    const auto counter = [&restores](const std::any&, const EventCenter::Args&) { ++restores; };
    // Kept in a variable so the same handler can be removed at the end. It writes to the local
    // counter, so nothing between adding and removing it may leave the test early; that is why the
    // checks in between are EXPECT and not ASSERT.
    EventCenter::Handler handler(counter);
    EventCenter::Instance()->AddEventListener(Constant::Event_WebViewModule_BackFromMax, handler);
    Bar(first)->minMaxToggle->SetIsOn(true);
    EXPECT_TRUE(WebViewMediator::isOneWebMax);
    Bar(second)->m_MoveBtn->Click();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(second->isPickedUp());
    EXPECT_FALSE(WebViewMediator::isOneWebMax) << "the module restored the layout";
    EXPECT_FALSE(Bar(first)->minMaxToggle->IsOn());
    EventCenter::Instance()->RemoveEventListener(Constant::Event_WebViewModule_BackFromMax, handler);
}

// Runs the same close request on the same window twice. It is held back while the window is the
// shared one and goes through once the share has ended. In between, another window closes, to show
// that the browser is reset by the last window and not by each one.
TEST_F(WebWindowContentTest, ClosingASharedWindowKeepsItOpenWithTheExitPanelAndAnyOtherClosesAndResetsTheBrowser) {
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    Ref<AgoraEngine> share = AgoraEngine::Instance();
    ASSERT_TRUE(share);
    Ref<MovableWidget> shared = Open(Entry("https://shared.example/"));
    Ref<MovableWidget> other = Open(Entry("https://other.example/"));
    share->OnLocalUserRegisteredHandler(7, "zv-10002");  // in a channel another user owns
    ScreenShareProxy::k_ShareType = ShareType::Web;
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    // Tells the share side which window is being shared. Without this the share type alone would
    // not single out one of the two open windows.
    facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME)->SetMoveableWidget(shared);

    Bar(shared)->TriggerCloseButtonClick();
    Step(2);
    EXPECT_TRUE(WidgetManager::Instance().IsWidgetOpened(shared));
    EXPECT_TRUE(facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME)->IsExitPanelOpen());
    EXPECT_FALSE(shared->boxCollider()->enabled()) << "the shared window waits for the exit panel";

    // Left outside a web share: the guest's shared window is not closed by the leave itself.
    ScreenShareProxy::k_ShareType = ShareType::None;
    share->OnLeaveChannelHandler();
    // The state and the flag are set by hand to values other than the reset ones. Otherwise Around
    // and false at the end would prove nothing.
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
    WebViewMediator::isOpeningWeb = true;
    Bar(other)->TriggerCloseButtonClick();
    Step(2);
    EXPECT_FALSE(WidgetManager::Instance().IsWidgetOpened(other));
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle) << "a web window is still open";
    // With the share type None and the channel left, nothing holds this window back any more. It
    // is also the last one, so its closing triggers the reset.
    Bar(shared)->TriggerCloseButtonClick();
    Step(2);
    EXPECT_EQ(WidgetManager::Instance().GetCurrentOpenedWebWidgetCount(), 0);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Around);
    EXPECT_FALSE(WebViewMediator::isOpeningWeb);
}

// Entering the waterfall changes the height and swaps the bar and bottom row for the side panel;
// leaving it must undo all of that. The waterfall is entered twice so that each of the other two
// states is reached from it.
TEST_F(WebWindowContentTest, TheWaterfallMakesTheWindowALongStripWithOnlyItsSidePanel) {
    Ref<MovableWidget> widget = Open(Entry(""));
    VODodIvorWidgetContent& content = Content(widget);
    Ref<engine::SceneObject> anchor = engine::SceneObject::Create("CenterAnchor");
    // Width and scale per pixel stay the same while the height goes up four times: 2.8 m / 5600 px
    // and 0.7 m / 1400 px are both 0.0005 m per pixel.
    const struct {
        WebBrowserState state;
        int height;
        float screenHeight;
        bool barShown;
    } cases[] = {
        {WebBrowserState::Waterfall, 4 * 1400, 2.8f, false},
        {WebBrowserState::Freestyle, 1400, 0.7f, true},
        {WebBrowserState::Waterfall, 4 * 1400, 2.8f, false},
        {WebBrowserState::Around, 1400, 0.7f, true},
    };
    for (const auto& c : cases) {
        // The anchor and the half scale are passed in every case, but they are checked only for
        // the waterfall, which is where the window is attached to that anchor.
        content.OnAdaptToWebBrowser(BrowserMainInfo{c.state, anchor->transform(), Vector3::one * 0.5f});
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(widget->appInfo().appWidth, 2240) << state;
        EXPECT_EQ(widget->appInfo().appHeight, c.height) << state;
        EXPECT_NEAR(content.Size.y, c.screenHeight + 0.19f, 1e-4f) << state;
        // For both heights this gives 0.0005 * 2240 + 0.12 = 1.24 m. The division comes first and
        // in float, so the int height does not truncate it.
        EXPECT_NEAR(content.Size.x, c.screenHeight / c.height * 2240 + 0.12f, 1e-4f) << state;
        EXPECT_EQ(content.Bar()->m_Content->sceneObject()->activeSelf(), c.barShown) << state;
        EXPECT_EQ(content.Bottom()->m_Content->sceneObject()->activeSelf(), c.barShown) << state;
        EXPECT_EQ(content.RightSide()->m_Content->sceneObject()->activeSelf(), !c.barShown) << state;
        if (c.state == WebBrowserState::Waterfall) {
            EXPECT_EQ(widget->transform()->parent(), anchor->transform());
            EXPECT_EQ(widget->transform()->localScale(), Vector3::one * 0.5f);
        } else {
            EXPECT_TRUE(widget->sceneObject()->activeSelf()) << state;
        }
    }
}

// Clicks and submissions by the wearer must each send one message, while the same control set from
// code must send none. Without that difference the content and its panels would answer each
// other's updates.
TEST_F(WebWindowContentTest, TheSidePanelsControlsSendTheirMessagesAndOnlyTheWearersAgentFlipSendsOne) {
    Ref<MovableWidget> widget = Open(Entry("https://page.example/a"));
    Ref<WebViewWidgetRightSideUI> side = Content(widget).RightSide();
    ASSERT_TRUE(side);
    auto recording = std::make_shared<RecordingHandler>();
    // From here the panel's messages end in the recorder and no longer reach the content, so
    // clicking a button does not navigate the page or leave the waterfall.
    side->SetWidgetContentHandler(std::make_shared<MessageHandler>(*recording));
    // In this panel the close button leaves the waterfall; it does not close the window.
    const std::pair<Ref<MXTweenButton>, std::string> buttons[] = {
        {side->m_BackBtn, M::EVENT_ON_BACK},
        {side->m_ForwardBtn, M::EVENT_ON_FORWARD},
        {side->m_RefreshBtn, M::EVENT_ON_REFRESH},
        {side->m_CloseBtn, M::EVENT_EXIT_WATERFALL_STATE},
    };
    for (const auto& [button, name] : buttons) {
        ASSERT_TRUE(button) << name;
        recording->names.clear();
        button->Click();
        EXPECT_EQ(recording->names, (std::vector<std::string>{name}));
    }

    recording->names.clear();
    // Setting both values in turn makes sure the toggle really changes at least once, whatever it
    // started as. It ends switched on, so the click that follows must send false.
    side->SetUseMobileAgent(false);
    side->SetUseMobileAgent(true);
    EXPECT_TRUE(recording->names.empty()) << "the content's setting sends nothing";
    side->m_UseMobileAgentTgl->OnClick();
    ASSERT_EQ(recording->names, (std::vector<std::string>{M::EVENT_ON_USE_MOBILE_AGENT_CHANGE}));
    EXPECT_FALSE(std::any_cast<bool>(recording->bodies.back()));

    // The address field submits a text, then empties; an empty one sends nothing. It listens from
    // its first frame shown.
    side->ShowContent(true);
    Step(1);
    recording->names.clear();
    Ref<engine::InputField> input = side->m_SearchBar->m_InputField;
    input->onEndEdit().Invoke(std::string());
    EXPECT_TRUE(recording->names.empty());
    input->SetText("https://typed.example/");
    // Setting the text does not submit it. The end-edit event is raised by hand, as when the
    // wearer finishes typing.
    input->onEndEdit().Invoke(input->text());
    ASSERT_EQ(recording->names, (std::vector<std::string>{M::EVENT_ON_SEARCH}));
    EXPECT_EQ(std::any_cast<std::string>(recording->bodies.back()), "https://typed.example/");
    EXPECT_TRUE(input->text().empty());
}

// The side panel stays hidden in this test, yet it has to be kept current, because entering the
// waterfall shows it in place of the bar.
TEST_F(WebWindowContentTest, TheSidePanelFollowsTheWindowsTitleHomePageAndPrivateMode) {
    Ref<MovableWidget> widget = Open(Entry("", WebViewBrowseMode::Incognito));
    VODodIvorWidgetContent& content = Content(widget);
    Ref<WebViewWidgetRightSideUI> side = content.RightSide();
    EXPECT_TRUE(side->IsHomePageOpen());
    EXPECT_FALSE(side->m_StarBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(side->m_UseMobileAgentTgl->sceneObject()->activeSelf());
    EXPECT_TRUE(side->m_IncognitoIconImg->sceneObject()->activeSelf()) << "the private mark follows the window";

    Send(widget, M::EVENT_ON_SEARCH, std::string("https://page.example/path"));
    EXPECT_FALSE(side->IsHomePageOpen());
    EXPECT_TRUE(side->m_StarBtn->sceneObject()->activeSelf());
    content.OnReceivedTitle("https://page.example/path", "A page");
    // This title is short enough to be shown whole, unlike the 400 letters of the bar's test, so
    // it can be compared exactly.
    EXPECT_EQ(side->m_WidgetTitleTxt->text(), "A page");
    side->m_SearchPanelFadeElement->OnHover.Invoke();
    EXPECT_FALSE(side->m_WidgetTitleTxt->sceneObject()->activeSelf());
    EXPECT_FALSE(side->m_IconImg->sceneObject()->activeSelf());
    EXPECT_EQ(side->m_SearchBar->m_InputField->text(), "https://page.example/path");
    side->m_SearchPanelFadeElement->OnOut.Invoke();
    EXPECT_TRUE(side->m_WidgetTitleTxt->sceneObject()->activeSelf());
    EXPECT_EQ(side->m_SearchBar->m_InputField->text(), side->m_WidgetTitleTxt->text());

    // The control case: it rules out an incognito icon that is simply on in every window.
    Ref<MovableWidget> normal = Open(Entry(""));
    EXPECT_FALSE(Content(normal).RightSide()->m_IncognitoIconImg->sceneObject()->activeSelf());
}

// A switch in one window changes a state common to all of them, so every row has to follow.
// Setting the other toggles from code must not set off the same switch again, which the exact
// single notification and single click event check.
TEST_F(WebWindowContentTest, TheModeSwitchOfOneWindowSetsEveryOtherWithoutActingTwice) {
    std::vector<Ref<MovableWidget>> windows;
    for (int i = 0; i < 3; ++i) windows.push_back(Open(Entry("https://page" + std::to_string(i) + ".example/")));
    Step(2);
    for (const auto& window : windows) {
        EXPECT_TRUE(Content(window).Bottom()->m_NewtabBtn->sceneObject()->activeSelf()) << "a new tab in the free state";
        EXPECT_TRUE(Content(window).Bottom()->webViewModeToggle->m_freeToggle->isOn());
    }
    // Opening three windows may already have recorded something. Both lists are emptied so that
    // what they hold next comes from the switch alone.
    m_Recorder->names.clear();
    Events->clear();
    Content(windows[0]).Bottom()->webViewModeToggle->m_aroundToggle->SetIsOn(true);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Around);
    // Comparing the whole list matters: with three windows, toggles that each acted on being set
    // would have produced further entries.
    EXPECT_EQ(m_Recorder->names, (std::vector<std::string>{Constant::Event_WebViewModule_EnterAroundBrowserState}));
    int clicks = 0;
    for (const auto& sent : *Events) clicks += sent.name == "virtual_click" ? 1 : 0;
    EXPECT_EQ(clicks, 1) << "one analytics event for one switch";
    for (const auto& window : windows) {
        Ref<WebViewWidgetBottomUI> bottom = Content(window).Bottom();
        EXPECT_TRUE(bottom->webViewModeToggle->m_aroundToggle->isOn());
        EXPECT_FALSE(bottom->webViewModeToggle->m_freeToggle->isOn());
        EXPECT_FALSE(bottom->m_NewtabBtn->sceneObject()->activeSelf()) << "no new tab in the surround state";
        EXPECT_TRUE(bottom->m_IncognitoNewtabBtn->sceneObject()->activeSelf());
        EXPECT_TRUE(Bar(window)->minMaxToggle->sceneObject()->activeSelf()) << "the surround state can maximise";
    }

    m_Recorder->names.clear();
    // Switches back from a window whose toggle was last set from code and not by the wearer,
    // showing that being updated silently does not stop it from acting later.
    Content(windows[2]).Bottom()->webViewModeToggle->m_freeToggle->SetIsOn(true);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle);
    EXPECT_EQ(m_Recorder->names, (std::vector<std::string>{Constant::Event_WebViewModule_EnterFreeBrowserState}));
    for (const auto& window : windows) {
        EXPECT_TRUE(Content(window).Bottom()->webViewModeToggle->m_freeToggle->isOn());
        EXPECT_TRUE(Content(window).Bottom()->m_NewtabBtn->sceneObject()->activeSelf());
    }
}

// The table covers the buttons that send at once. The share button is tried separately because
// whether it sends depends on the engine: it is clicked with no share module, then inside a
// channel, then after leaving it, and only the third click sends.
TEST_F(WebWindowContentTest, TheRowsButtonsSendTheirMessagesAndAShareWithoutAReadyEngineOnlyAsks) {
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    Ref<WebViewWidgetBottomUI> bottom = Content(widget).Bottom();
    auto recording = std::make_shared<RecordingHandler>();
    bottom->SetWidgetContentHandler(std::make_shared<MessageHandler>(*recording));
    const struct {
        Ref<MXTweenButton> button;
        const char* name;
        int newTab;  // -1: no body
    } cases[] = {
        {bottom->m_BackBtn, M::EVENT_ON_BACK, -1},
        {bottom->m_ForwardBtn, M::EVENT_ON_FORWARD, -1},
        {bottom->m_RefreshBtn, M::EVENT_ON_REFRESH, -1},
        {bottom->m_NewtabBtn, M::EVENT_ON_NEWTAB, static_cast<int>(WebViewBrowseMode::Normal)},
        {bottom->m_IncognitoNewtabBtn, M::EVENT_ON_NEWTAB, static_cast<int>(WebViewBrowseMode::Incognito)},
        {bottom->m_WaterfallBtn, M::EVENT_ENTER_WATERFALL_STATE, -1},
    };
    for (const auto& c : cases) {
        recording->names.clear();
        // Bodies are cleared along with the names, so bodies.back() below can only come from this
        // click and not from an earlier case.
        recording->bodies.clear();
        c.button->Click();
        ASSERT_EQ(recording->names, (std::vector<std::string>{c.name}));
        if (c.newTab < 0) continue;
        const auto* request = std::any_cast<M::NewTabRequest>(&recording->bodies.back());
        ASSERT_TRUE(request);
        EXPECT_EQ(static_cast<int>(request->first), c.newTab);
        // The request carries the button's own position, which lets the new tab appear where the
        // wearer clicked.
        EXPECT_EQ(request->second, c.button->transform()->position());
    }

    // Without the share engine, and with it in a channel, the wearer is only told.
    recording->names.clear();
    bottom->m_ShareBtn->Click();
    Step(2);
    EXPECT_TRUE(recording->names.empty());
    // With the share module not loaded, the click ends in a question dialog and the content is not
    // told.
    EXPECT_TRUE(dynamic_cast<QuestionDialog_Common*>(DialogContainer::Instance()->GetCurrentDialog().Get()));
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    AgoraEngine::Instance()->OnLocalUserRegisteredHandler(7, "zv-10002");
    bottom->m_ShareBtn->Click();
    EXPECT_TRUE(recording->names.empty());
    AgoraEngine::Instance()->OnLeaveChannelHandler();
    // The module is loaded and the channel has been left, so nothing stands in the way now. The
    // recorder has stayed empty since before the first share click, so the single message belongs
    // to this one.
    bottom->m_ShareBtn->Click();
    EXPECT_EQ(recording->names, (std::vector<std::string>{M::EVENT_ON_SCREEN_SHARE}));
    EXPECT_TRUE(Last("vezaruvuzer_share_enty"));
}

// Two rules meet here. Being in a channel hides the waterfall button in every window, whereas the
// swap from share button to channel button concerns only the window registered as shared. A
// second, unshared window is needed to tell them apart.
TEST_F(WebWindowContentTest, WithTheWaterfallSupportedItsButtonHidesWhileAChannelIsJoinedAndOnlyTheSharedWindowSwapsItsShare) {
    // This is a reference to a process-wide setting, and waterfall support follows from it. This
    // test and the next each set it themselves and assert the result, so neither depends on the
    // order they run in.
    AppSettings::supportNativeAppConfig() = false;
    ASSERT_TRUE(AppSettings::SupportWebBrowserWaterfall());
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    Ref<MovableWidget> shared = Open(Entry("https://shared.example/"));
    Ref<MovableWidget> other = Open(Entry("https://other.example/"));
    Step(2);
    for (const auto& window : {shared, other}) EXPECT_TRUE(Content(window).Bottom()->m_WaterfallBtn->sceneObject()->activeSelf());
    Ref<AgoraEngine> share = AgoraEngine::Instance();
    // In its own channel: the owner's shared window stays when it leaves.
    share->SetChannelOwnerAccountId("zv-10002");
    // The registered id equals the channel owner's, which makes the wearer the owner. The closing
    // test above registers the same id without naming an owner and so plays a guest.
    share->OnLocalUserRegisteredHandler(7, "zv-10002");
    Step(1);
    for (const auto& window : {shared, other}) EXPECT_FALSE(Content(window).Bottom()->m_WaterfallBtn->sceneObject()->activeSelf());
    ScreenShareProxy::k_ShareType = ShareType::Web;
    FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME)->SetMoveableWidget(shared);
    // The share type and the shared window are set before this event, since the rows choose their
    // button when it arrives. No frame is stepped before the checks, so the swap has to be
    // complete when Invoke returns.
    share->OnInChannelEvent.Invoke(7u, true, true);
    EXPECT_TRUE(Content(shared).Bottom()->m_ChannelBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(Content(shared).Bottom()->m_ShareBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(Content(other).Bottom()->m_ChannelBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(Content(other).Bottom()->m_ShareBtn->sceneObject()->activeSelf());
    share->OnLeaveChannelHandler();
    // The last argument tells joining (true) from leaving (false). The event is raised by hand
    // after the leave handler, and the shared window must then get its share button back.
    share->OnInChannelEvent.Invoke(7u, true, false);
    Step(1);
    EXPECT_FALSE(Content(shared).Bottom()->m_ChannelBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(Content(shared).Bottom()->m_ShareBtn->sceneObject()->activeSelf());
    for (const auto& window : {shared, other}) EXPECT_TRUE(Content(window).Bottom()->m_WaterfallBtn->sceneObject()->activeSelf());
}

// Leaving a channel shows the waterfall button again where it is supported. Going through a join
// and a leave checks that this step also respects the setting, which a check just after opening
// would miss.
TEST_F(WebWindowContentTest, WithoutWaterfallSupportItsButtonNeverShowsAlsoAfterAChannelEnds) {
    AppSettings::supportNativeAppConfig() = true;
    ASSERT_FALSE(AppSettings::SupportWebBrowserWaterfall());
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    Step(2);
    Ref<MXTweenButton> waterfall = Content(widget).Bottom()->m_WaterfallBtn;
    EXPECT_FALSE(waterfall->sceneObject()->activeSelf());
    AgoraEngine::Instance()->OnLocalUserRegisteredHandler(7, "zv-10002");
    Step(1);
    AgoraEngine::Instance()->OnLeaveChannelHandler();
    Step(1);
    EXPECT_FALSE(waterfall->sceneObject()->activeSelf());
}

// The control is assembled by hand, so its button must be assigned before Init binds to it. Init
// runs twice on purpose: a second binding would make one click send two messages.
TEST_F(WebWindowContentTest, TheAddControlAsksForANormalTabAtItsButtonOnlyWithAHandler) {
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    Ref<engine::SceneObject> object = engine::SceneObject::Create("WebViewRightAddUI");
    Ref<WebViewRightAddUI> add = object->AddComponent<WebViewRightAddUI>();
    add->m_NewtabBtn = engine::SceneObject::Create("NewtabBtn", object->transform())->AddComponent<MXTweenButton>();
    // A position that is not the origin, so the request's second value can be told from a default
    // one.
    add->m_NewtabBtn->transform()->SetPosition(Vector3(0.5f, 0.25f, 2));
    add->Init(widget);
    add->Init(widget);
    // No handler is set yet. This click must do no harm, and it must not be delivered later when a
    // handler arrives: the list below holds one message, from the second click.
    add->m_NewtabBtn->Click();
    auto recording = std::make_shared<RecordingHandler>();
    add->SetWidgetMessageHandler(std::make_shared<MessageHandler>(*recording));
    add->m_NewtabBtn->Click();
    ASSERT_EQ(recording->names, (std::vector<std::string>{M::EVENT_ON_NEWTAB})) << "bound once, sent with a handler only";
    const auto* request = std::any_cast<M::NewTabRequest>(&recording->bodies.back());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->first, WebViewBrowseMode::Normal);
    EXPECT_EQ(request->second, Vector3(0.5f, 0.25f, 2));
}

TEST_F(WebWindowContentTest, InZeroDofTheWaterfallIsRefusedWithOneNoticeAtATime) {
    // The follow mode is shared beyond this test, so the old value is kept here and put back on
    // the last line.
    const int followMode = SharedSettings::FollowMode();
    SharedSettings::SetFollowMode(2, false);
    ASSERT_EQ(SharedSettings::FollowMode(), 2);
    Ref<MovableWidget> widget = Open(Entry("https://page.example/"));
    Ref<WebViewWidgetBottomUI> bottom = Content(widget).Bottom();
    auto recording = std::make_shared<RecordingHandler>();
    bottom->SetWidgetContentHandler(std::make_shared<MessageHandler>(*recording));
    Ref<DialogContainer> dialogs = DialogContainer::Instance();
    // Counts the waiting dialogs together with the one on show, so a second notice queued behind
    // the first would give 2 even though the wearer sees only one.
    const auto notices = [&] {
        return static_cast<int>(dialogs->pendingCount()) + (dialogs->GetCurrentDialog().As<MessageDialog_Common>() ? 1 : 0);
    };

    bottom->m_WaterfallBtn->Click();
    Step(2);
    Ref<MessageDialog_Common> first = dialogs->GetCurrentDialog().As<MessageDialog_Common>();
    ASSERT_TRUE(first);
    bottom->m_WaterfallBtn->Click();
    Step(2);
    EXPECT_EQ(notices(), 1) << "no second notice while the first shows";
    // The same dialog object must still be showing; a count of 1 alone would also fit a notice
    // that had been replaced by a new one.
    EXPECT_EQ(dialogs->GetCurrentDialog().Get(), first.Get());

    // Turns the notice's lifetime into a number of frames. The 20 extra frames cover the
    // truncating cast and the time the dialog needs to go away.
    Step(static_cast<int>(WebViewWidgetBottomUI::NotSupportDialogSeconds / k_Frame) + 20);
    EXPECT_EQ(notices(), 0) << "the notice closes itself after 3 s";
    // Once the first notice has gone, a new click has to bring up another, so the block on repeats
    // must end together with the dialog.
    bottom->m_WaterfallBtn->Click();
    Step(2);
    EXPECT_EQ(notices(), 1);
    EXPECT_TRUE(recording->names.empty()) << "the waterfall is never asked for";
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle);
    SharedSettings::SetFollowMode(followMode, false);
}

// Each bottom row listens to the recording tool's event and switches raycastTarget on its share
// area. The recorder is built first and its mediator registered before the windows open, so that
// their rows find the tool to listen to.
TEST_F(WebWindowContentTest, WhileARecordingRunsEveryShareAreaLetsTheLaserThrough) {
    VideoRecordView::RegisterTemplate();
    Ref<engine::SceneObject> recorder = engine::Templates::Instantiate(VideoRecordView::TEMPLATE);
    ASSERT_TRUE(recorder);
    Step(2);
    Ref<VideoRecordView> view = recorder->GetComponent<VideoRecordView>();
    ASSERT_TRUE(view && view->Tool());
    mvc::Facade::GetInstance(VideoRecordModule::NAME)->RegisterMediator(std::make_shared<VideoRecordMediator>(recorder));

    std::vector<Ref<MovableWidget>> windows{Open(Entry("https://one.example/")), Open(Entry("https://two.example/"))};
    // One listener for each window; a row that registered twice would push the count above 2.
    EXPECT_EQ(view->Tool()->VideoRecordEvent.Count(), 2u);
    const auto catching = [&](const Ref<MovableWidget>& window) { return Content(window).Bottom()->m_ShareTriggerArea->raycastTarget(); };
    for (const auto& window : windows) EXPECT_TRUE(catching(window));
    view->Tool()->VideoRecordEvent.Invoke(true);
    for (const auto& window : windows) EXPECT_FALSE(catching(window)) << "ignored while recording";
    view->Tool()->VideoRecordEvent.Invoke(false);
    for (const auto& window : windows) EXPECT_TRUE(catching(window)) << "back once the recording stops";

    // The object is destroyed directly, not closed through WidgetManager, so the row has to detach
    // itself when it is torn down. Otherwise the next Invoke would call into a row that no longer
    // exists.
    engine::Object::Destroy(windows.back()->sceneObject());
    Step(2);
    EXPECT_EQ(view->Tool()->VideoRecordEvent.Count(), 1u) << "a destroyed row stops listening";
    // Removed here because TearDown unloads only the browser and share modules. The recorder
    // object is also this test's own to destroy.
    mvc::Facade::RemoveCore(VideoRecordModule::NAME);
    engine::Object::Destroy(recorder);
}

// The bar's text fields must shrink with the window, or a long title would run under the star. The
// entry gets its size before it is opened, so the bar is laid out narrow from the start.
TEST_F(WebWindowContentTest, ANarrowWindowsTitleAndAddressStopShortOfTheStar) {
    std::shared_ptr<AppInfo> entry = Entry("https://narrow.example/");
    WebViewMediator::SetWebViewAppSize(*entry, 1600, 1400);
    Ref<MovableWidget> widget = Open(entry);
    Ref<WebViewWidgetBarUI> bar = Bar(widget);
    Content(widget).OnReceivedTitle("https://narrow.example/", std::string(200, 'W'));
    Step(1);
    // Edges in the bar row's own space (the window may still be growing in).
    const auto right = [](const Ref<engine::RectTransform>& rect) { return rect->localPosition().x + rect->rect().XMax(); };
    // An edge is the object's local position plus the rect's own offset. Two edges can be compared
    // only when both objects have the same parent, as the title, the panel and the star do.
    const auto left = [](const Ref<engine::RectTransform>& rect) { return rect->localPosition().x + rect->rect().x; };
    const Ref<engine::RectTransform> star = bar->m_StarBtn->sceneObject()->GetComponent<engine::RectTransform>();
    const Ref<engine::RectTransform> title = bar->m_WidgetTitleTxt->rectTransform();
    const Ref<engine::RectTransform> panel = bar->m_SearchPanelFadeElement->sceneObject()->GetComponent<engine::RectTransform>();
    const Ref<engine::RectTransform> field = bar->m_SearchBar->m_InputField->sceneObject()->GetComponent<engine::RectTransform>();
    EXPECT_LT(right(title), left(star));
    EXPECT_LT(right(panel), left(star));
    // The field's edge is measured in the panel's space, so it is compared with the panel's rect
    // alone, without adding the panel's position.
    EXPECT_LE(right(field), panel->rect().XMax() + 1e-3f) << "the field stays inside its panel";
    EXPECT_GT(title->rect().width, 100.0f) << "an 800-wide bar still has room for a title";
    const std::string shown = bar->m_WidgetTitleTxt->text();
    // The length is tested first, so substr is never reached with a text too short for size() - 2.
    EXPECT_TRUE(shown.size() > 2 && shown.substr(shown.size() - 2) == "..") << "shortened to the narrower field: " << shown;
}

}  // namespace
}  // namespace dirudu
