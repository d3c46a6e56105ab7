/*
 * Opens browser windows from the registered templates and checks what surrounds a page: the
 * window's size and bars, the bar's right anchor, the layout select bar, and the browser module
 * with its proxies. The fixture registers the browser's contents and templates before each test,
 * since the tests create contents and modules by name. Some of the state touched is static, such
 * as the maximised flag and the icon proxy's factory, so it is put back after use.
 */
#include <gtest/gtest.h>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/WidgetLayoutSelectUI.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/proxy/WebViewIconResourceProxy.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetContentRegistry.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBottomUI.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

class BrowserWindowTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Has to come before the tests, which ask WidgetContentRegistry and ModuleRegistry for the
        // browser's classes by name.
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
    }
    void TearDown() override {
        // The module test ends with this static flag set to true; left so, it would carry over
        // into the next test.
        WebViewMediator::isOneWebMax = false;
        WindowFixture::TearDown();
    }
};

TEST_F(BrowserWindowTest, ABrowserPageOpensByNameInAWindowWithItsBarsAndTakesPartInLayouts) {
    AppSettings::UseCommonDesign() = false;
    Ref<MovableWidget> widget =
        engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
    auto entry = testing::WebEntry("Page", "pkg.browser", "https://page.example");
    widget->widgetContent = WidgetContentRegistry::Create("VODodIvorWidgetContent", entry);
    ASSERT_TRUE(widget->widgetContent);
    widget->Open();
    EXPECT_TRUE(widget->IsLayoutTarget());
    // The default page of 2240 x 1400 pixels, 0.5 mm each, and the window's margin around it.
    EXPECT_NEAR(widget->boxCollider()->size().x, 1.12f + 0.12f, 1e-4f);
    EXPECT_NEAR(widget->boxCollider()->size().y, 0.7f + 0.19f, 1e-4f);
    EXPECT_NEAR(widget->boxCollider()->size().z, 0.15f, 1e-4f);
    EXPECT_TRUE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI));
    EXPECT_TRUE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI));
    EXPECT_FALSE(widget->IsSizeVertical());
}

// The bar's right anchor is looked for once the window has built its bar: a window whose bar has
// it logs nothing, one whose bar lost it logs its path and still opens.
TEST_F(BrowserWindowTest, OnlyABarWithoutItsRightAnchorIsLoggedMissing) {
    const std::string missing = std::string(VODodIvorWidgetContent::BAR_RIGHT_ANCHOR) + " missing";
    for (const bool lose : {false, true}) {
        SCOPED_TRACE(lose ? "the anchor taken away" : "the template's bar");
        // Made anew in each round, so that the second round does not count messages of the first.
        testing::LogCapture log;
        Ref<MovableWidget> widget =
            engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
        // The first round's window is not closed before the second opens, so the two get different
        // package names.
        auto entry = testing::WebEntry("Page", lose ? "pkg.lost" : "pkg.kept", "https://page.example");
        widget->widgetContent = WidgetContentRegistry::Create("VODodIvorWidgetContent", entry);
        ASSERT_TRUE(widget->widgetContent);
        // Init builds the bar ahead of Open, which leaves a moment to take the anchor away before
        // the content looks for it.
        widget->Init();
        Ref<WidgetComponentAdapter> bar = widget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI);
        ASSERT_TRUE(bar) << "the bar is built by Init";
        EXPECT_EQ(bar->transform()->parent(), widget->GetAnchor(MovableWidget::AnchorEnum::FrontTopCenter));
        Ref<engine::Transform> anchor = bar->transform()->Find(VODodIvorWidgetContent::BAR_RIGHT_ANCHOR);
        ASSERT_TRUE(anchor);
        // The anchor must be gone at once, because Open follows with no frame in between.
        if (lose) engine::Object::DestroyImmediate(anchor->sceneObject());
        widget->Open();
        EXPECT_EQ(log.CountContaining(engine::LogType::Error, missing), lose ? 1 : 0);
        EXPECT_TRUE(widget->sceneObject()->activeSelf());
    }
}

// Init is run twice on the same bottom bar, with two different windows; the select bar must stay
// with the window of the first call.
TEST_F(BrowserWindowTest, TheLayoutSelectBarBindsItsWindowOnce) {
    Ref<MovableWidget> first = OpenWindow(false, "pkg.a");
    Ref<MovableWidget> second = OpenWindow(false, "pkg.b");
    Ref<WidgetLayoutSelectUI> select = first->widgetBottomUI()->sceneObject()->AddComponent<WidgetLayoutSelectUI>();
    // Set by hand before Init, which is the call that binds the select bar to a window.
    first->widgetBottomUI()->m_LayoutSelectUI = select;
    first->widgetBottomUI()->Init(first);
    first->widgetBottomUI()->Init(second);
    EXPECT_EQ(select->widget().Get(), first.Get());
}

TEST_F(BrowserWindowTest, TheModuleLoadsByNameAndRestoresAMaximisedPageOnTheHomesRequest) {
    std::shared_ptr<Module> module = ModuleRegistry::Load(WebViewModule::NAME);
    ASSERT_TRUE(module);
    // The flag stands in for a maximised page; that the event clears it shows the module is
    // listening.
    WebViewMediator::isOneWebMax = true;
    EventCenter::Instance()->DispatchEvent(WebViewMediator::Event_WebViewModule_BackFromMax);
    EXPECT_FALSE(WebViewMediator::isOneWebMax);
    ModuleRegistry::Unload(WebViewModule::NAME);
    // Set again because the first event cleared it: this time nobody may answer, so it has to stay
    // true.
    WebViewMediator::isOneWebMax = true;
    EventCenter::Instance()->DispatchEvent(WebViewMediator::Event_WebViewModule_BackFromMax);
    EXPECT_TRUE(WebViewMediator::isOneWebMax) << "no longer listening once unloaded";
}

TEST_F(BrowserWindowTest, TheModuleHoldsTheBrowsersProxiesWhileLoadedAndTheHomeGetsTheSiteIcons) {
    // Asked before the module is loaded: the home can get the site icons without the browser
    // module running.
    EXPECT_TRUE(std::dynamic_pointer_cast<WebViewIconResourceProxy>(IWebViewIconResourceProxy::Create()));
    std::shared_ptr<Module> module = ModuleRegistry::Load(WebViewModule::NAME);
    ASSERT_TRUE(module);
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::WebViewFacade();
    EXPECT_TRUE(facade->RetrieveProxy<WebViewConfigProxy>(WebViewConfigProxy::NAME));
    EXPECT_TRUE(facade->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME));
    ModuleRegistry::Unload(WebViewModule::NAME);
    // The facade is dropped as a whole on unload, and the proxies retrieved above are no longer
    // reachable through it.
    EXPECT_FALSE(mvc::Facade::HasCore(WebViewModule::NAME));
    // The factory is static and would otherwise outlast this test; SetUp registers the browser's
    // classes again for the next one.
    IWebViewIconResourceProxy::RegisterFactory(nullptr);
}

}  // namespace
}  // namespace dirudu
