/*
 * Attaches a queue-logging mediator to the module's own facade at load; the facade has to be
 * fetched before the mediator can be registered on it.
 */
#include "devtools/sdk_samples/modules/AppStoreModule.h"

#include <memory>

#include "devtools/sdk_samples/modules/AppStoreBrokerMediator.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu::Examples::TestModules {

void AppStoreModule::OnLoad() {
    ZVLogger::Info("AppStoreModule: OnLoad");
    Facade = mvc::Facade::GetInstance(Name());
    Facade->RegisterMediator(std::make_shared<AppStoreBrokerMediator>());
}

void AppStoreModule::OnUnload() { ZVLogger::Info("AppStoreModule: OnUnload"); }

}  // namespace dirudu::Examples::TestModules
