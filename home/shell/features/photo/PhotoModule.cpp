/*
 * Has the registered photo application fill the photo facade on load, and on unload drops its
 * texture loader and then the facade's core.
 */
#include "home/shell/features/photo/PhotoModule.h"

#include "foundation/logging/ZVLogger.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "mvc/Facade.h"

namespace dirudu {

void PhotoModule::OnLoad() {
    ZVLogger::Info("[PhotoModule] OnLoad");
    if (PhotoViews* views = PhotoViews::Current()) views->RegisterModuleParts(views->Facade());
}

void PhotoModule::OnUnload() {
    ZVLogger::Info("[PhotoModule] OnUnload");
    if (PhotoViews* views = PhotoViews::Current()) views->DestroyPhotoTextureLoader();
    // The core is removed even when no photo application is registered.
    mvc::Facade::RemoveCore(NAME);
}

}  // namespace dirudu
