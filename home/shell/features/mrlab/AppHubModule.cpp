/*
 * Fetches the hub's facade by name on loading, and logs its loading and unloading and each opening
 * and closing that the hub window reports.
 */
#include "home/shell/features/mrlab/AppHubModule.h"

#include "foundation/logging/ZVLogger.h"
#include "mvc/Facade.h"

namespace dirudu {

void AppHubModule::OnLoad() {
    ZVLogger::Info("AppHubModule: OnLoad");
    Facade = mvc::Facade::GetInstance(NAME);
}

void AppHubModule::OnUnload() { ZVLogger::Info("AppHubModule: OnUnload"); }

void AppHubModule::OnWidgetOpen() { ZVLogger::Info("AppHubModule do sth on widget open"); }

void AppHubModule::OnWidgetClose() { ZVLogger::Info("AppHubModule do sth on widget close"); }

}  // namespace dirudu
