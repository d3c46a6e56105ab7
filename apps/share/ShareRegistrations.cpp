/*
 * Hands the share's classes to registries, so that they can be reached by name or through an
 * interface. Modules and the widget content go in as factories, which build a new object when
 * called, while the message side and the riding channel go in as one finished instance. The view
 * templates have their own entry point, because they belong to a running host.
 */
#include "apps/share/ShareRegistrations.h"

#include <memory>

#include "apps/share/ScreenShareModule.h"
#include "apps/share/ServiceModule.h"
#include "apps/share/ShareMessageService.h"
#include "apps/share/ThirdObserverModule.h"
#include "apps/share/home/ShareRidingChannel.h"
#include "apps/share/home/ShareWebViewWidgetContent.h"
#include "apps/share/report/ReportPanelUGUIView.h"
#include "apps/share/observer/ObserverTemplates.h"
#include "apps/share/ui/ShareTemplates.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/shell/WidgetContentRegistry.h"

namespace dirudu {

void ShareRegistrations::Register() {
    ModuleRegistry::Register(ServiceModule::NAME, [] { return std::make_shared<ServiceModule>(); });
    ModuleRegistry::Register(ScreenShareModule::NAME, [] { return std::make_shared<ScreenShareModule>(); });
    ModuleRegistry::Register(ThirdObserverModule::NAME, [] { return std::make_shared<ThirdObserverModule>(); });
    ShareMessageSide::Register(std::make_shared<ShareMessageService>());
    RidingShareChannel::Register(std::make_shared<ShareRidingChannel>());
    // The factory owns its copy of the pointer, so moving it on saves a change of the reference
    // count.
    WidgetContentRegistry::Register(ShareWebViewWidgetContent::NAME, [](std::shared_ptr<AppInfo> info) {
        return std::make_shared<ShareWebViewWidgetContent>(std::move(info));
    });
}

void ShareRegistrations::RegisterTemplates() {
    ShareTemplates::Register();
    ReportPanelUGUIView::RegisterTemplate();
    observer::ObserverTemplates::Register();
}

}  // namespace dirudu
