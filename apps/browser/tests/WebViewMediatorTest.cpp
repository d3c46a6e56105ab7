#include <gtest/gtest.h>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "engine/core/Transform.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;
using Animation = WebSearchFromHome::OpenAnimation;

class WebViewMediatorTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        BrowserRegistrations::Register();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    }
    void TearDown() override {
        ModuleRegistry::Unload(WebViewModule::NAME);
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }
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
        if (count == std::size(cases)) break;
        WidgetManager::Instance().CloseWidget(widget);
        Step(1);
    }
    // Around: the small FlyIn window grows to its end pose after a second's wait, taking a second.
    Ref<MovableWidget> flying = Last();
    Step(150);
    EXPECT_NEAR(flying->transform()->localScale().z, screen, 1e-3f);
    EXPECT_EQ(WebViewMediator::DefaultStartPage().rfind("https://", 0), 0u);
}

TEST_F(WebViewMediatorTest, ANewTabIsPushedTowardsTheWearerUnlessItIsAtTheHead) {
    const Vector3 head = HeadPosition();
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
        const auto* extra = std::any_cast<WebViewExtraInfo>(&entry->GetExtraMessage());
        ASSERT_TRUE(extra);
        EXPECT_EQ(extra->browseMode, WebViewBrowseMode::Incognito);
        const float before = (c.spawn - head).Magnitude();
        const float after = (widget->transform()->position() - head).Magnitude();
        EXPECT_NEAR(before - after, c.expectedNearer, 2e-3f) << before;
        WidgetManager::Instance().CloseWidget(widget);
        Step(1);
    }
}

TEST_F(WebViewMediatorTest, OpeningWhileOneIsMaximisedRestoresItAndClosingAllResetsTheBrowser) {
    int restores = 0;
    const EventCenter::Handler counter([&](const std::any&, const EventCenter::Args&) { ++restores; });
    EventCenter::Instance()->AddEventListener(WebViewMediator::Event_WebViewModule_BackFromMax, counter);
    WebViewMediator::isOneWebMax = true;
    Send(Constant::Event_WebViewModule_SearchFromHome, WebSearchFromHome{"dogs", Animation::Normal});
    EXPECT_EQ(restores, 1);
    EventCenter::Instance()->RemoveEventListener(WebViewMediator::Event_WebViewModule_BackFromMax, counter);

    Send(Constant::Event_WebViewModule_EnterFreeBrowserState, std::any());
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Freestyle);
    WebViewMediator::isOneWebMax = true;
    EventCenter::Instance()->DispatchEvent(MovableWidget::WIDGET_ALL_CLOSED);
    EXPECT_EQ(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Around);
    EXPECT_FALSE(WebViewMediator::isOpeningWeb);
    EXPECT_FALSE(WebViewMediator::isOneWebMax);
}

TEST_F(WebViewMediatorTest, BodiesOfTheWrongFormAreRefusedOrIgnored) {
    testing::LogCapture log;
    EXPECT_THROW(Send(Constant::Event_WebViewModule_SearchFromHome, std::string("text")), std::invalid_argument);
    Send(Constant::Event_WebViewModule_OpenWidgetFromHome, std::string("text"));
    Send(Constant::Event_WebViewModule_AddNewTab, 3);
    Send(Constant::Event_WebViewModule_OpenWidgetFromHome,
         WebViewMediator::OpenFromHomeBody{std::make_shared<AppInfo>(APPType::WebView, "B", "pkg.b", "https://b.test/"), nullptr});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[WebViewMediator] OpenWidgetFromHome: fromTarget is null!!"), 1);
    Send(Constant::Event_WebViewModule_RemoveBookmark, std::make_shared<AppInfo>(APPType::Native, "App", "pkg.app", ""));
    EXPECT_EQ(log.Count(engine::LogType::Error, "invalid app type"), 1);
    EXPECT_FALSE(Last());
}

}  // namespace
}  // namespace dirudu
