#include "home/icons/rurir/RURirModule.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"

namespace dirudu {

void RURirModule::OnLoad() {
    ZVLogger::Info("[RURirModule] OnLoad");
    FacadeRefer::RURirFacade();
}

void RURirModule::OnUnload() {
    ZVLogger::Info("[RURirModule] OnUnload");
    mvc::Facade::RemoveCore(NAME);
}

}  // namespace dirudu
