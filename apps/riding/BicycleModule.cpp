#include "apps/riding/BicycleModule.h"

#include "apps/riding/BicycleFacade.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void BicycleModule::OnLoad() {
    ZVLogger::Info("[BicycleModule] OnLoad");
    if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance()) facade->DataProxy();
}

void BicycleModule::OnUnload() {
    ZVLogger::Info("[BicycleModule] OnUnload");
    mvc::Facade::RemoveCore(NAME);
}

}  // namespace dirudu
