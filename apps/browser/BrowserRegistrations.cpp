#include "apps/browser/BrowserRegistrations.h"

#include "apps/browser/homepage/HomePageTemplates.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/LayoutTemplates.h"

#include "apps/browser/WebViewModule.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/vd/WebViewWidgetContent.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebWindowTemplates.h"
#include "apps/browser/proxy/WebViewIconResourceProxy.h"
#include "apps/share/home/ShareBrowserState.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/collection/WidgetCollectHelper.h"


namespace dirudu {

void BrowserRegistrations::Register() {
    const auto page = [](std::shared_ptr<AppInfo> info) { return std::make_shared<VODodIvorWidgetContent>(std::move(info)); };
    WidgetContentRegistry::Register("VODodIvorWidgetContent", page);
    WidgetContentRegistry::Register("WebViewWidgetContent",
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<WebViewWidgetContent>(std::move(info)); });
    IWebViewIconResourceProxy::RegisterFactory([] { return std::make_shared<WebViewIconResourceProxy>(); });
    ModuleRegistry::Register(WebViewModule::NAME, [] { return std::make_shared<WebViewModule>(); });
    // A collection of all windows arranges the browser's ring too.
    WidgetCollectHelper::RegisterWebLayoutHook(
        {[] { return WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around; },
         [] { return WebViewMediator::isOneWebMax; },
         [](bool immediate) {
             if (WebViewMediator::layout5) WebViewMediator::layout5->EnterAroundLayout(immediate);
         }});
    // An accepted shared ride takes the browser out of its waterfall.
    ShareBrowserState::Register([] { return WebViewMediator::CurrentWebBrowserState == WebBrowserState::Waterfall; });
    // A shared window closed at the end of its share leaves the ring, which closes up behind it.
    ShareBrowserState::RegisterCloseWeb([](const engine::Ref<MovableWidget>& window) {
        if (WebViewMediator::layout5) WebViewMediator::layout5->CloseWeb(window);
        WidgetManager::Instance().CloseSimilarWebWidget(window);
        if (WidgetManager::Instance().GetCurrentOpenedWebWidgetCount() > 0) {
            if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around && WebViewMediator::layout5)
                WebViewMediator::layout5->EnterAroundLayout(false);
        } else {
            WebViewMediator::isOpeningWeb = false;
            WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        }
    });
}

void BrowserRegistrations::RegisterTemplates() {
    XRWebViewTemplates::Register();
    WebWindowTemplates::Register();
    HomePageTemplates::Register();
    LayoutTemplates::Register();
}

}  // namespace dirudu
