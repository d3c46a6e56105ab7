/*
 * Sends the web view module's notifications through its facade and checks what follows: opened
 * windows, the browser state, frame bookmarks and analytics events. A body travels as std::any,
 * windows open and close through WidgetManager, and the tests step the engine before they read a
 * window. WebViewMediator keeps its state in static members, so the fixture sets them back around
 * a test. A second fixture adds a frame table with the bookmark commands, because bookmarks live
 * behind another facade than the one the tests send to.
 */
#include <gtest/gtest.h>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/core/Transform.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/AnswerDialog.h"
#include "home/dialogs/DialogContainer.h"
#include "home/frame/commands/FrameCommands.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVDeviceType.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;
using Animation = WebSearchFromHome::OpenAnimation;

class WebViewMediatorTest : public testing::WindowFixture {
protected:
    // The registrations run before the module is loaded by name. A failed ASSERT_TRUE in SetUp
    // keeps the test body from running without a module.
    void SetUp() override {
        WindowFixture::SetUp();
        BrowserRegistrations::Register();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    }
    // These members are static and survive the unloading of the module, so a state left here would
    // leak into the next test.
    void TearDown() override {
        ModuleRegistry::Unload(WebViewModule::NAME);
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }
    // std::any remembers the exact type it was given: a plain literal would arrive as const char*,
    // which is why the tests wrap texts in std::string.
    void Send(const std::string& name, std::any body) { FacadeRefer::WebViewFacade()->SendNotification(name, std::move(body)); }
    // The last window the manager opened.
    Ref<MovableWidget> Last() {
        const std::vector<Ref<MovableWidget>> open = WidgetManager::Instance().GetCurrentOpenedWebWidgetList();
        return open.empty() ? nullptr : open.back();
    }
    static Vector3 HeadPosition() {
        Ref<engine::Transform> head = CacheTransform::headCenter();
        return head ? head->position() : Vector3::zero;
    }
    std::shared_ptr<Module> m_Module;
};

TEST_F(WebViewMediatorTest, AHomeSearchOpensAtThePoseOfItsAnimationAndAnEmptyOneOpensTheStartPage) {
    const float screen = AppSettings::DefaultScreenScale();
    const struct {
        WebBrowserState state;
        Animation animation;
        float openScale;
    } cases[] = {
        {WebBrowserState::Freestyle, Animation::Normal, 1.0f},
        {WebBrowserState::Freestyle, Animation::PickUp, 0.3f},
        {WebBrowserState::Freestyle, Animation::FlyIn, 0.3f},
        {WebBrowserState::Around, Animation::Normal, 1.0f},
        {WebBrowserState::Around, Animation::FlyIn, 0.3f},
    };
    std::size_t count = 0;
    for (const auto& c : cases) {
        WebViewMediator::CurrentWebBrowserState = c.state;
        // count is still 0 here for the first case and already 1 in the checks below, so both
        // conditions pick the same case: an empty search, which opens the start page.
        Send(Constant::Event_WebViewModule_SearchFromHome, WebSearchFromHome{count == 0 ? "" : "cats", c.animation});
        Step(1);
        Ref<MovableWidget> widget = Last();
        ASSERT_TRUE(widget) << count;
        ++count;
        EXPECT_EQ(WidgetManager::Instance().GetCurrentOpenedWebWidgetList().size(), 1u) << count;
        const AppInfo* entry = &widget->appInfo();
        EXPECT_EQ(entry->url, count == 1 ? WebViewMediator::DefaultStartPage() : "cats");
        EXPECT_EQ(entry->label, "Custom Web");
        EXPECT_EQ(entry->packageName.rfind("webview.", 0), 0u);
        EXPECT_NEAR(widget->transform()->localScale().z, screen * c.openScale, 1e-4f) << count;
        if (c.openScale < 1.0f) {
            EXPECT_NEAR((widget->transform()->position() - HeadPosition()).Magnitude(), 1.0f, 0.05f) << count;
        }
        EXPECT_TRUE(WebViewMediator::isOpeningWeb);
        // The last window stays open for the growth check after the loop. Earlier ones are closed,
        // as each case expects exactly one open window.
        if (count == std::size(cases)) break;
        WidgetManager::Instance().CloseWidget(widget);
        Step(1);
    }
    // Around: the small FlyIn window grows to its end pose after a second's wait, taking a second.
    Ref<MovableWidget> flying = Last();
    // Has to cover the wait and the growth together, about two seconds; with too few steps the
    // scale would be read in mid-flight.
    Step(150);
    EXPECT_NEAR(flying->transform()->localScale().z, screen, 1e-3f);
    EXPECT_EQ(WebViewMediator::DefaultStartPage().rfind("https://", 0), 0u);
}

TEST_F(WebViewMediatorTest, ANewTabIsPushedTowardsTheWearerUnlessItIsAtTheHead) {
    const Vector3 head = HeadPosition();
    // Distances are from the head. A window asked for at 2 ends up at 1.928. The last offset has
    // length 0.0707, less than the push of 0.072 itself, and that window stays where it is.
    const struct {
        Vector3 spawn;
        float expectedNearer;
    } cases[] = {
        {head + Vector3(0, 0, 2), 0.072f},
        {head + Vector3(2, 0, 0), 0.072f},
        {head + Vector3(0.05f, 0, 0.05f), 0.0f},
    };
    for (const auto& c : cases) {
        Send(Constant::Event_WebViewModule_AddNewTab, WebViewMediator::NewTabBody{WebViewBrowseMode::Incognito, c.spawn, Vector3::one});
        Step(1);
        Ref<MovableWidget> widget = Last();
        ASSERT_TRUE(widget);
        const AppInfo* entry = &widget->appInfo();
        EXPECT_EQ(entry->label, "Browser");
        // The window takes the mode from the entry as it opens on its home page.
        const auto* content = dynamic_cast<const VODodIvorWidgetContent*>(widget->widgetContent.get());
        ASSERT_TRUE(content);
        EXPECT_EQ(content->CurrentBrowseMode, WebViewBrowseMode::Incognito);
        const float before = (c.spawn - head).Magnitude();
        const float after = (widget->transform()->position() - head).Magnitude();
        EXPECT_NEAR(before - after, c.expectedNearer, 2e-3f) << before;
        WidgetManager::Instance().CloseWidget(widget);
        Step(1);
    }
}

TEST_F(WebViewMediatorTest, APagesChildWindowOpensWithItsOwnNameSizeAndTurnWithoutPickUp) {
    const Vector3 spawn = HeadPosition() + Vector3(0, 0, 2);
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 30, 0);
    // A turn that differs from simply facing the wearer, so a window that ignored the given
    // rotation would fail the angle check.
    WebViewMediator::OpenFromJSBody body;
    body.url = "https://a.test/child";
    body.packageName = "webview.child";
    body.browseMode = WebViewBrowseMode::Incognito;
    body.width = 800;
    body.height = 600;
    body.pose = {spawn, Vector3::one, turn};
    Send(Constant::Event_WebViewModule_OpenFromJS, body);
    Step(1);
    Ref<MovableWidget> widget = Last();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->appInfo().packageName, "webview.child");
    EXPECT_EQ(widget->appInfo().appWidth, 800);
    EXPECT_EQ(widget->appInfo().appHeight, 600);
    EXPECT_FALSE(widget->isPickedUp());
    EXPECT_NEAR(engine::Quaternion::Angle(widget->transform()->rotation(), turn), 0.0f, 0.5f);
    // The rotation is kept as given, but the position still gets the push of 0.072 towards the
    // head: 2 becomes 1.928.
    EXPECT_NEAR((spawn - HeadPosition()).Magnitude() - (widget->transform()->position() - HeadPosition()).Magnitude(), 0.072f, 2e-3f);
}

TEST_F(WebViewMediatorTest, OpeningWhileOneIsMaximisedRestoresItAndClosingAllResetsTheBrowser) {
    int restores = 0;
    const EventCenter::Handler counter([&](const std::any&, const EventCenter::Args&) { ++restores; });
    EventCenter::Instance()->AddEventListener(WebViewMediator::Event_WebViewModule_BackFromMax, counter);
    // Set by hand, as no window is really maximised here. The flag alone is enough to make the
    // next opening send BackFromMax.
    WebViewMediator::isOneWebMax = true;
    Send(Constant::Event_WebViewModule_SearchFromHome, WebSearchFromHome{"dogs", Animation::Normal});
    // Checked without a Step, so the restore has to happen inside the send itself and not a frame
    // later.
    EXPECT_EQ(restores, 1);
    EventCenter::Instance()->RemoveEventListener(WebViewMediator::Event_WebViewModule_BackFromMax, counter);

    Send(Constant::Event_WebViewModule_EnterFreeBrowserState, std::any());
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle);
    WebViewMediator::isOneWebMax = true;
    // The event is dispatched directly and does the reset without a window being closed.
    // isOneWebMax was set again just before, so finding it false below shows that this event
    // cleared it.
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_CLOSED);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Around);
    EXPECT_FALSE(WebViewMediator::isOpeningWeb);
    EXPECT_FALSE(WebViewMediator::isOneWebMax);
}

TEST_F(WebViewMediatorTest, BodiesOfTheWrongFormAreRefusedOrIgnored) {
    testing::LogCapture log;
    // A search body of the wrong type throws to the sender; the two sends after it, with wrong
    // bodies for other notifications, return quietly.
    EXPECT_THROW(Send(Constant::Event_WebViewModule_SearchFromHome, std::string("text")), std::invalid_argument);
    Send(Constant::Event_WebViewModule_OpenWidgetFromHome, std::string("text"));
    Send(Constant::Event_WebViewModule_AddNewTab, 3);
    // The body has the right type here but no target to open from, which gives one logged error
    // and no window.
    Send(Constant::Event_WebViewModule_OpenWidgetFromHome,
         WebViewMediator::OpenFromHomeBody{std::make_shared<AppInfo>(APPType::WebView, "B", "pkg.b", "https://b.test/"), nullptr});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[WebViewMediator] OpenWidgetFromHome: fromTarget is null!!"), 1);
    // An entry of another app type is refused with an error, where a web entry would be removed as
    // a bookmark.
    Send(Constant::Event_WebViewModule_RemoveBookmark, std::make_shared<AppInfo>(APPType::Native, "App", "pkg.app", ""));
    EXPECT_EQ(log.Count(engine::LogType::Error, "invalid app type"), 1);
    EXPECT_FALSE(Last());
}

// The frame's own bookmark commands over a frame table of the test's.
class WebViewBookmarkTest : public WebViewMediatorTest {
protected:
    void SetUp() override {
        WebViewMediatorTest::SetUp();
        // The same proxy object is registered and kept by the test, so the table can be read
        // directly after a command has changed it.
        m_Frames = std::make_shared<FrameInfoProxy>(nullptr);
        std::shared_ptr<mvc::Facade> frame = FacadeRefer::FrameFacade();
        frame->RegisterProxy(m_Frames);
        frame->RegisterCommand<FrameAddBookmarkCommand>(Constant::Command_Frame_AddBookmark);
        frame->RegisterCommand<FrameRemoveBookmarkCommand>(Constant::Command_Frame_RemoveBookmark);
    }
    void TearDown() override {
        // The frame facade is found by name and outlives the fixture; without this, its proxy and
        // commands would still be there for the next test.
        mvc::Facade::RemoveCore("FrameModule");
        WebViewMediatorTest::TearDown();
    }
    std::vector<const testing::RecordingAnalytics::Sent*> Sent(const std::string& name) const {
        // Returns pointers into the recorded events rather than copies, in the order they were
        // recorded. Call it after the last send of interest, and again after further sends.
        std::vector<const testing::RecordingAnalytics::Sent*> found;
        for (const auto& sent : *Events)
            if (sent.name == name) found.push_back(&sent);
        return found;
    }
    std::shared_ptr<FrameInfoProxy> m_Frames;
};

TEST_F(WebViewBookmarkTest, ABookmarkIsAddedOnceAndRemovedWithTheReasonOfItsWay) {
    auto page = std::make_shared<AppInfo>(APPType::WebView, "Page", "webview.page", "https://a.test/page");
    page->iconTexturePath = "https://a.test/icon.png";
    // The title given in the body becomes the label in place of the entry's own. The stored entry
    // is a separate one with another package name and an empty icon path, so page itself can be
    // used again below.
    Send(Constant::Event_WebViewModule_AddBookmark, WebViewMediator::AddBookmarkBody{page, "Title A", std::any()});
    std::shared_ptr<AppInfo> stored = m_Frames->GetAppInfoByUrl("https://a.test/page");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->label, "Title A");
    EXPECT_EQ(stored->iconTexturePath, "");
    EXPECT_NE(stored->packageName, page->packageName);
    ASSERT_EQ(Sent("vezaruvuzer_wv_add_bookmark").size(), 1u);
    EXPECT_EQ(Sent("vezaruvuzer_wv_add_bookmark")[0]->bundle.GetValue<std::string>("url_host"), "a.test");

    // Already bookmarked, or nothing to bookmark: no command, no event.
    Send(Constant::Event_WebViewModule_AddBookmark, WebViewMediator::AddBookmarkBody{page, "Again", std::any()});
    Send(Constant::Event_WebViewModule_AddBookmark,
         WebViewMediator::AddBookmarkBody{std::make_shared<AppInfo>(APPType::WebView, "None", "webview.none", ""), "x", std::any()});
    EXPECT_EQ(m_Frames->GetAppInfoByUrl("https://a.test/page")->label, "Title A");
    EXPECT_EQ(Sent("vezaruvuzer_wv_add_bookmark").size(), 1u);

    // The type of the body decides the reported trigger: an address as text counts as click_star,
    // an entry as drop_in_recycle_area.
    Send(Constant::Event_WebViewModule_RemoveBookmark, std::string("https://a.test/page"));
    EXPECT_FALSE(m_Frames->GetAppInfoByUrl("https://a.test/page"));
    Send(Constant::Event_WebViewModule_AddBookmark, WebViewMediator::AddBookmarkBody{page, "B", std::any()});
    Send(Constant::Event_WebViewModule_RemoveBookmark, m_Frames->GetAppInfoByUrl("https://a.test/page"));
    EXPECT_FALSE(m_Frames->GetAppInfoByUrl("https://a.test/page"));
    Send(Constant::Event_WebViewModule_RemoveBookmark, std::string("https://a.test/page"));  // none left
    const auto removed = Sent("vezaruvuzer_wv_delete_bookmark");
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0]->bundle.GetValue<std::string>("trigger"), "click_star");
    EXPECT_EQ(removed[1]->bundle.GetValue<std::string>("trigger"), "drop_in_recycle_area");
}

// A page the wall keeps twice: taking its star off leaves it starred nowhere, so the next star adds it.
TEST_F(WebViewBookmarkTest, TakingTheStarOffRemovesEveryFrameOfThePage) {
    // first and second share the address and differ only in package name, so a removal that
    // stopped at the first match would leave one behind.
    auto first = std::make_shared<AppInfo>(APPType::WebView, "News", "webview.news-1", "https://a.test/news");
    auto second = std::make_shared<AppInfo>(APPType::WebView, "News", "webview.news-2", "https://a.test/news");
    auto other = std::make_shared<AppInfo>(APPType::WebView, "Other", "webview.other", "https://a.test/other");
    // Added straight to the table, because the add notification passes over an address that is
    // already there and could not produce the pair.
    for (const auto& entry : {first, second, other}) m_Frames->AddWrapAppInfo(entry);

    Send(Constant::Event_WebViewModule_RemoveBookmark, std::string("https://a.test/news"));
    EXPECT_FALSE(m_Frames->GetAppInfoByUrl("https://a.test/news"));
    EXPECT_TRUE(m_Frames->GetAppInfoByUrl("https://a.test/other"));
    // One event is sent per removed frame, so a single click reports two here.
    EXPECT_EQ(Sent("vezaruvuzer_wv_delete_bookmark").size(), 2u);
    Send(Constant::Event_WebViewModule_AddBookmark, WebViewMediator::AddBookmarkBody{first, "News", std::any()});
    EXPECT_TRUE(m_Frames->GetAppInfoByUrl("https://a.test/news"));
    EXPECT_EQ(Sent("vezaruvuzer_wv_add_bookmark").size(), 1u);
}

TEST_F(WebViewBookmarkTest, OpeningsReportTheirTriggerAndTheStateTheyOpenedIn) {
    // The state is set before each send, since the report takes the state at the time of opening.
    // Freestyle is reported as free and Around as surround.
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
    Send(Constant::Event_WebViewModule_SearchFromHome, WebSearchFromHome{"https://a.test/", Animation::Normal});
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    Send(Constant::Event_WebViewModule_AddNewTab,
         WebViewMediator::NewTabBody{WebViewBrowseMode::Normal, HeadPosition() + Vector3(0, 0, 2), Vector3::one});
    const auto opened = Sent("vezaruvuzer_wv_page_open");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->bundle.GetValue<std::string>("trigger"), "home_search");
    EXPECT_EQ(opened[0]->bundle.GetValue<std::string>("trigger_source"), "main_page");
    EXPECT_EQ(opened[0]->bundle.GetValue<std::string>("event_scope"), "webview");
    // The count includes the window just being opened: the first reports 1, and as it stays open
    // the second reports 2.
    EXPECT_EQ(opened[0]->bundle.GetValue<std::int32_t>("curr_webview_open_count"), 1);
    EXPECT_EQ(opened[1]->bundle.GetValue<std::string>("trigger"), "click_new_tab");
    EXPECT_EQ(opened[1]->bundle.GetValue<std::string>("trigger_source"), "webpage_view");
    EXPECT_EQ(opened[1]->bundle.GetValue<std::int32_t>("curr_webview_open_count"), 2);
    const auto clicks = Sent("virtual_click");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0]->bundle.GetValue<std::string>("click_position"), "free");
    EXPECT_EQ(clicks[1]->bundle.GetValue<std::string>("click_position"), "surround");
}

// The glasses answer their identifier in its whole fixed-size buffer: the click sends the text alone.
TEST_F(WebViewBookmarkTest, TheLayoutClickSendsTheGlassesIdentifierWithoutItsPadding) {
    class PaddedGlasses : public ZVDeviceSubsystem {
    public:
        bool IsAvailable() const override { return true; }
        int GetBrightness() const override { return 0; }
        void SetBrightness(int) override {}
        int ReadTemperature(NativeGlassesTemperaturePosition) const override { return 0; }
        // 3 characters and 61 zero characters make 64. std::string keeps them all and compares by
        // length too, so leftover padding would fail the check below.
        std::string ReadGlassesID() const override { return std::string("G-7") + std::string(61, '\0'); }
        std::string ReadGlassesSN() const override { return std::string(64, '\0'); }

    protected:
        ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoKestrel; }
    };
    ZVDevice::RegisterDescriptor([] { return std::make_shared<PaddedGlasses>(); });
    WebViewMediator::WebLogEvent("free");
    // This factory gives no device, so the second click covers the case without glasses. The
    // registration is static, and the nullptr afterwards takes it away again for later tests.
    ZVDevice::RegisterDescriptor([] { return std::shared_ptr<ZVDeviceSubsystem>(); });
    WebViewMediator::WebLogEvent("surround");
    ZVDevice::RegisterDescriptor(nullptr);
    const auto clicks = Sent("virtual_click");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0]->bundle.GetValue<std::string>("glass_id"), "G-7");
    EXPECT_EQ(clicks[0]->bundle.GetValue<std::string>("glass_type"), std::string(ToString(ZVDeviceType::ZelvoKestrel)));
    EXPECT_FALSE(clicks[1]->bundle.Contains<std::string>("glass_id")) << "none without a device";
}

TEST_F(WebViewMediatorTest, TheWaterfallKeepsOnlyBrowserWindowsAndHomeAsksOnceToLeaveForTheFreeState) {
    // A window of another app type, opened before the page; it is the one that entering the
    // waterfall has to close.
    Ref<MovableWidget> other =
        engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
    other->widgetContent = std::make_shared<testing::SizedContent>(
        std::make_shared<AppInfo>(APPType::MRWidget, "Window", "pkg.other", std::vector<std::uint8_t>(), "", 0, 0, ""));
    WidgetManager::Instance().OpenWidget(other, Vector3(0, 0, 2), engine::Quaternion::identity, Vector3::one, false);
    Step(50);
    Send(Constant::Event_WebViewModule_SearchFromHome, WebSearchFromHome{"https://a.test/", Animation::Normal});
    Step(1);
    Ref<MovableWidget> page = Last();
    ASSERT_TRUE(page);
    ASSERT_TRUE(WidgetManager::Instance().IsWidgetOpened(other));

    Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, page);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Waterfall);
    EXPECT_EQ(WebViewMediator::LastStateBeforeWaterfall, WebBrowserState::Around);
    EXPECT_FALSE(WidgetManager::Instance().IsWidgetOpened(other));
    EXPECT_TRUE(WidgetManager::Instance().IsWidgetOpened(page));
    // Both controls are off while the waterfall lasts and are checked again after leaving it, so
    // entering and leaving have to stay in balance.
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_FALSE(CustomiseControllerExtendHandler::Enable0DOF());

    engine::Ref<DialogContainer> dialogs = DialogContainer::Instance();
    ASSERT_TRUE(dialogs);
    // Each round presses and releases HOME with steps between, so the second press counts as a new
    // one while the first question is still open.
    for (int press = 0; press < 2; ++press) {
        Button(ControllerButton::HOME);
        Step(2);
        Button(ControllerButton{});
        Step(10);
    }
    engine::Ref<BaseDialog> question = dialogs->GetCurrentDialog();
    ASSERT_TRUE(question) << "HOME asks whether to leave";
    EXPECT_EQ(dialogs->pendingCount(), 0u) << "a second HOME asks nothing more";
    auto* answer = dynamic_cast<AnswerDialog*>(question.Get());
    ASSERT_TRUE(answer);
    // Confirming is what leaves the waterfall. LastStateBeforeWaterfall was Around, yet the
    // browser ends in Freestyle, so the remembered state is not what this way out returns to.
    answer->OnClickConfirmButton();
    Step(2);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle) << "even when it came from Around";
    EXPECT_TRUE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_TRUE(CustomiseControllerExtendHandler::Enable0DOF());
}

}  // namespace
}  // namespace dirudu
