/*
 * Builds the browser's facade on load, registering both proxies before the mediator and then
 * initialising the multi-view manager; unloading takes out the mediator and then the core.
 */
#include "apps/browser/WebViewModule.h"

#include <memory>

#include "apps/browser/multiview/MultiViewManager.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"

namespace dirudu {

void WebViewModule::OnLoad() {
    ZVLogger::Info("[WebViewModule] OnLoad");
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::WebViewFacade();
    facade->RegisterProxy(std::make_shared<WebViewConfigProxy>());
    facade->RegisterProxy(std::make_shared<WebViewHistoryProxy>());
    facade->RegisterMediator(std::make_shared<WebViewMediator>());
    MultiViewManager::Instance().Init();
}

void WebViewModule::OnUnload() {
    ZVLogger::Info("[WebViewModule] OnUnload");
    // The mediator is removed by name only while the core exists, and before the core itself is
    // dropped.
    if (mvc::Facade::HasCore(NAME)) FacadeRefer::WebViewFacade()->RemoveMediator(WebViewMediator::NAME);
    mvc::Facade::RemoveCore(NAME);
}

}  // namespace dirudu
