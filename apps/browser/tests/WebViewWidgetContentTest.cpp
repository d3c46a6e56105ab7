/*
 * Opens browser windows whose pages run in displays of a simulated phone and follows them from
 * opening to closing. Opening a window with an address, or searching on its home page, asks for a
 * display; the display-added event then lets the window with the same package name take it, and
 * the picture becomes a child of the window. Page messages sent to the window's handler update its
 * address, bar, history and reported events. Phone and engine advance together in RunUntil, so
 * tests poll for what has to pass between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "android/AndroidNativeInterfaceService.h"
#include "android/Application2DManager.h"
#include "android/tests/AppWindowSupport.h"
#include "android/web/WebApplication2D.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchManager.h"
#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/vd/WebViewWidgetContent.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/android/AndroidServices.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/DebugSettings.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "phone/Phone.h"
#include "phone/web/WebService.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Browser windows whose pages run in web displays of the simulated phone's web service (without a
// browser: displays come at once, on the error page).
class WebViewWidgetContentTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        std::random_device random;
        // A random suffix keeps the folder apart from that of another run on the same machine;
        // TearDown removes it.
        m_Folder = std::filesystem::temp_directory_path() / ("vd-content-test-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder / "phone";
        options.browserBinary = m_Folder / "no-browser";
        m_Phone = std::make_unique<phone::Phone>(options);
        // The phone and the Android interface are in place before the window fixture and the
        // module start, and TearDown lets go of them only after both have been shut down.
        AndroidServices::Register(std::make_shared<AndroidNativeInterfaceService>());
        WindowFixture::SetUp();
        CallbackUtil::Init();
        WebApplication2D::RegisterTemplates();
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        // Decides which content a window opened from now on gets, so it must be set before Open.
        // It is shared state, which TearDown switches off again.
        DebugSettings::webContentVirtualDisplay() = true;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        m_Log = std::make_unique<testing::LogCapture>();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
    }
    void TearDown() override {
        // Windows are closed while the module is still loaded, and two frames run so that the
        // closing can be carried out before it is unloaded.
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        ModuleRegistry::Unload(WebViewModule::NAME);
        DebugSettings::webContentVirtualDisplay() = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WebViewMediator::isOpeningWeb = false;
        WebLaunchManager::Dispose();
        m_Log.reset();
        WindowFixture::TearDown();
        AndroidServices::Register(std::shared_ptr<IAndroidNativeInterface>());
        m_Phone.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

    // Tests the condition before each frame and once more after the last, so a change made by the
    // final frame still counts. The phone is synced before each engine frame.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            m_Phone->Sync();
            Step(1);
        }
        return condition();
    }
    // The result points into m_Pages, which the next call replaces, so a pointer must not be kept
    // across calls. It is null when no page has the key.
    const phone::WebPageInfo* PageOf(const std::string& key) {
        m_Pages = m_Phone->Web().Pages();
        for (const phone::WebPageInfo& page : m_Pages)
            if (page.key == key) return &page;
        return nullptr;
    }
    Ref<MovableWidget> Open(const std::string& url) {
        // The counter is static, so package names stay distinct across the tests of one process,
        // not just within one; windows, displays and pages are matched by that name.
        static int count = 0;
        Ref<MovableWidget> widget = WidgetManager::Instance().OpenWidget(testing::WebEntry("Page", "webview.vd" + std::to_string(++count), url),
                                                                         Vector3(0, 0, 2), engine::Quaternion::identity, false);
        Step(2);
        return widget;
    }
    static WebViewWidgetContent& Content(const Ref<MovableWidget>& widget) {
        // A cast to a reference throws std::bad_cast when the window has other content, so the
        // virtual display setting must have been on when it was opened.
        return dynamic_cast<WebViewWidgetContent&>(*widget->widgetContent);
    }
    // Runs frames until the window's page runs in its display.
    bool WaitForPage(const Ref<MovableWidget>& widget) {
        return RunUntil([&] { return Content(widget).WebApplication() != nullptr; });
    }
    std::vector<std::string> PageEvents() const {
        std::vector<std::string> names;
        for (const auto& sent : *Events)
            if (sent.name.rfind("vezaruvuzer_wv_page_", 0) == 0) names.push_back(sent.name);
        return names;
    }
    // The event is not addressed to one window; each window has to decide by package name whether
    // the display is its own.
    static void Added(const std::shared_ptr<IDisplayProxy>& display) {
        EventCenter::Instance()->DispatchEvent(WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, {}, display);
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
    std::unique_ptr<testing::LogCapture> m_Log;
    std::shared_ptr<Module> m_Module;
    std::vector<phone::WebPageInfo> m_Pages;
};

TEST_F(WebViewWidgetContentTest, TheSettingPicksThisContentForWebEntriesAndItsWindowsCountAsWebWindows) {
    DebugSettings::webContentVirtualDisplay() = false;
    Ref<MovableWidget> xr = Open("");
    ASSERT_TRUE(xr);
    EXPECT_TRUE(dynamic_cast<VODodIvorWidgetContent*>(xr->widgetContent.get())) << "off: the XR content";
    DebugSettings::webContentVirtualDisplay() = true;
    Ref<MovableWidget> vd = Open("");
    ASSERT_TRUE(vd);
    ASSERT_TRUE(dynamic_cast<WebViewWidgetContent*>(vd->widgetContent.get()));
    EXPECT_EQ(WidgetManager::Instance().GetCurrentOpenedWebWidgetCount(), 2);
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error, "barRightAnchor missing"), 0) << "both bars have it";

    // Without an address: the home page, its agent mobile, no display asked for; only bar and
    // bottom controls, the window the page and the shared margin.
    WebViewWidgetContent& content = Content(vd);
    ASSERT_TRUE(content.homePage());
    EXPECT_TRUE(content.homePage()->sceneObject()->activeSelf());
    EXPECT_TRUE(content.Bar() && content.Bar()->IsHomePageOpen());
    EXPECT_TRUE(content.Bottom());
    EXPECT_FALSE(vd->GetWidgetComponent(MovableWidget::ComponentEnum::RightSideUI));
    EXPECT_FALSE(PageOf(vd->appInfo().packageName));
    const Vector3 margin = AppSettings::AppOutsideSize();
    EXPECT_NEAR(content.Size.x, 1.12f + margin.x, 1e-4f);
    EXPECT_NEAR(content.Size.y, 0.7f + margin.y, 1e-4f);

    // A search on the home page asks for the display; the page loads in it once it is there.
    const std::string url = "http://127.0.0.1:9/typed";
    content.handler()->SendMessage(WebWindowMessages::EVENT_ON_SEARCH, url);
    // The display arrives first and its page's address can follow in a later frame, so the two are
    // waited for one after the other.
    ASSERT_TRUE(WaitForPage(vd));
    EXPECT_FALSE(content.homePage()->sceneObject()->activeSelf());
    EXPECT_FALSE(content.Bar()->IsHomePageOpen());
    ASSERT_TRUE(RunUntil([&] { return PageOf(vd->appInfo().packageName) && PageOf(vd->appInfo().packageName)->url == url; }));
    EXPECT_EQ(content.WebApplication()->Model()->transform()->parent(), vd->transform());
}

TEST_F(WebViewWidgetContentTest, EachWindowTakesOnlyTheDisplayOfItsOwnEntryAndAKnownDisplayKeepsItsApplication) {
    Ref<MovableWidget> first = Open("http://127.0.0.1:9/first");
    Ref<MovableWidget> second = Open("http://127.0.0.1:9/second");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(WaitForPage(first) && WaitForPage(second));
    const std::shared_ptr<WebApplication2D> app = Content(first).WebApplication();
    EXPECT_EQ(app->PackageName, first->appInfo().packageName);
    EXPECT_TRUE(app->IsMainApplication2D);
    EXPECT_EQ(Content(second).WebApplication()->PackageName, second->appInfo().packageName);
    EXPECT_NE(Content(second).WebApplication(), app);

    // The second window's display raised again: the first keeps its page, nothing new starts.
    Ref<Application2DManager> windows = Application2DManager::Instance();
    // Taken once both pages run, so an application started by the repeated events below would
    // raise it.
    const int count = windows->AppCount();
    Added(Content(second).WebApplication()->Display());
    Added(app->Display());
    EXPECT_EQ(windows->AppCount(), count);
    EXPECT_EQ(Content(first).WebApplication(), app);
    EXPECT_EQ(Content(second).WebApplication()->PackageName, second->appInfo().packageName);

    // A display no window asked for gets a hidden picture until one places it.
    WebLaunchManager::Instance().OpenWebView("webview.nobody", 320, 200);
    ASSERT_TRUE(RunUntil([&] { return windows->AppCount() == count + 1; }));
    int strays = 0;
    // getApplicationByName is given a number, and the stray's id is not known to the test, so a
    // range of ids is tried and the package name compared.
    for (int id = 0; id < 1000; ++id) {
        const std::shared_ptr<BaseApplication2D> stray = windows->getApplicationByName(id);
        if (!stray || stray->PackageName != "webview.nobody") continue;
        ++strays;
        EXPECT_FALSE(stray->Model()->activeSelf());
    }
    EXPECT_EQ(strays, 1);
}

TEST_F(WebViewWidgetContentTest, AnOddQuarterTurnSwapsTheWindowsSidesAndThePictureIsTurnedAndFlipped) {
    const Vector3 margin = AppSettings::AppOutsideSize();
    const struct {
        int rotation;
        float width, height;  // of the window less its margin
    } cases[] = {{0, 1.12f, 0.7f}, {1, 0.7f, 1.12f}, {2, 1.12f, 0.7f}, {3, 0.7f, 1.12f}};
    int id = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        Ref<MovableWidget> widget = Open("");
        ASSERT_TRUE(widget);
        // A display of the window's package the window manager already holds is the one taken.
        auto display = std::make_shared<testing::FakeDisplay>(++id, 1120, 700, c.rotation);
        Ref<Application2DManager> windows = Application2DManager::Instance();
        // The picture is started and given the window's package name before the event is raised,
        // so the window finds it by name and takes it over instead of starting a second one.
        auto app = std::dynamic_pointer_cast<WebApplication2D>(windows->StartApp<WebApplication2D>(display));
        ASSERT_TRUE(app);
        app->PackageName = widget->appInfo().packageName;
        Added(display);
        WebViewWidgetContent& content = Content(widget);
        ASSERT_EQ(content.WebApplication(), app);
        const Ref<engine::Transform> model = app->Model()->transform();
        EXPECT_EQ(model->parent(), widget->transform());
        const Vector3 euler = model->localRotation().EulerAngles();
        // Euler angles may come back negative: -90 + 360 = 270, while the remainder by 360 brings
        // 90 + 360 back to 90.
        EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 90.0f * static_cast<float>(c.rotation), 0.01f);
        // The picture keeps its unturned size, 1120 / 1000 = 1.12 by 700 / 1000 = 0.7, with y
        // negative for the flip; its rotation does the turning. Only the window's size swaps: at
        // rotation 1 it is 0.7 + margin.x wide and 1.12 + margin.y high.
        EXPECT_NEAR(model->localScale().x, 1.12f, 1e-4f);
        EXPECT_NEAR(model->localScale().y, -0.7f, 1e-4f);
        EXPECT_NEAR(content.Size.x, c.width + margin.x, 1e-4f);
        EXPECT_NEAR(content.Size.y, c.height + margin.y, 1e-4f);
        EXPECT_FALSE(content.homePage()->sceneObject()->activeSelf());
        WidgetManager::Instance().CloseWidget(widget);
        Step(2);
        EXPECT_FALSE(windows->hasApplication(id)) << "the closed window's picture goes with it";
    }
}

TEST_F(WebViewWidgetContentTest, PauseAndResumeReachTheDisplayAndClosingClosesItWithTheXRWindowsEvents) {
    Ref<MovableWidget> widget = Open("http://127.0.0.1:9/a");
    ASSERT_TRUE(widget && WaitForPage(widget));
    const std::string key = widget->appInfo().packageName;
    ASSERT_TRUE(PageOf(key));
    for (bool paused : {true, false}) {
        // The event's value is the paused state, sent as true and then as false, so that resuming
        // is tested from a paused page. The phone's page shows the change only as frames run,
        // hence the wait.
        EventCenter::Instance()->DispatchEvent(HomeCenter::Event_Orvik_OnApplicationPause, {}, paused);
        EXPECT_TRUE(RunUntil([&] { return PageOf(key) && PageOf(key)->paused == paused; }, 60)) << paused;
    }

    // The page's title of a new address: the bar and the history have it, the load is reported.
    WebViewWidgetContent& content = Content(widget);
    // The body must have the type the handler expects for this message, here a pair with the
    // address first and the title second. The address ends in /b while the window was opened on
    // /a, so this counts as a new page.
    content.handler()->SendMessage(WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE,
                                   std::make_pair(std::string("http://127.0.0.1:9/b"), std::string("Bee")));
    EXPECT_EQ(widget->appInfo().url, "http://127.0.0.1:9/b");
    EXPECT_EQ(content.Bar()->m_WidgetTitleTxt->text(), "Bee");
    auto history = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    ASSERT_TRUE(history);
    std::string label;
    for (const auto& entry : *history->GetRecentlyBrowsedInfoList())
        if (entry->url == "http://127.0.0.1:9/b") label = entry->label;
    EXPECT_EQ(label, "Bee");
    EXPECT_EQ(PageEvents(), (std::vector<std::string>{"vezaruvuzer_wv_page_load"}));
    // A finished page names the address; an icon of another body is only logged.
    content.handler()->SendMessage(WebApplication2D::WEBVIEW_ON_PAGE_FINISHED, std::string("http://127.0.0.1:9/c"));
    EXPECT_EQ(widget->appInfo().url, "http://127.0.0.1:9/c");
    // A plain string is not the type expected for an icon, so the handler logs one error and goes
    // on.
    content.handler()->SendMessage(WebApplication2D::WEBVIEW_ON_RECEIVE_ICON, std::string("http://127.0.0.1:9/c"));
    EXPECT_EQ(m_Log->CountStartingWith(engine::LogType::Error, "[WebViewWidgetContent] HandleMessage: invalid param type"), 1);

    // Drops the load event, so the next comparison sees only what closing sends, in order.
    Events->clear();
    // Read while the window still has its application; the id is needed after CloseWidget to check
    // that the picture is gone.
    const int display = content.WebApplication()->DisplayId();
    WidgetManager::Instance().CloseWidget(widget);
    Step(2);
    EXPECT_EQ(PageEvents(), (std::vector<std::string>{"vezaruvuzer_wv_page_leave", "vezaruvuzer_wv_page_close"}));
    EXPECT_TRUE(RunUntil([&] { return PageOf(key) == nullptr; }, 300)) << "the entry's display is closed";
    EXPECT_FALSE(Application2DManager::Instance()->hasApplication(display));
}

}  // namespace
}  // namespace dirudu
