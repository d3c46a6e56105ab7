#include "home/frame/MainMenuModule.h"

#include "engine/app/Debug.h"
#include "framework/modules/ModuleManager.h"
#include "home/frame/FrameModule.h"
#include "mvc/Facade.h"

namespace dirudu {

void MainMenuModule::OnLoad() {
    engine::Debug::Log("MainMenuModule: OnLoad");
    mvc::Facade::GetInstance(Name());
    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    if (modules && !modules->HasModule("FrameModule")) modules->LoadModule<FrameModule>(modules->GetModule(Name()));
}

void MainMenuModule::OnUnload() { engine::Debug::Log("MainMenuModule: OnUnload"); }

}  // namespace dirudu
