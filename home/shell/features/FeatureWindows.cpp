/*
 * Ties names to factories, so that window contents and modules can be made later from a string
 * alone. Registering builds no content or module; it only stores a small function under each name.
 * Templates go through a separate call, since they depend on the running host.
 */
#include "home/shell/features/FeatureWindows.h"

#include <memory>

#include "framework/modules/ModuleRegistry.h"
#include "home/dialogs/tutorial/SimulateNativeAppWidgetContent.h"
#include "home/icons/rurir/RURirModule.h"
#include "home/icons/rurir/RURirTemplates.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/features/mrlab/AppDetailWidgetContent.h"
#include "home/shell/features/mrlab/AppHubModule.h"
#include "home/shell/features/mrlab/AppHubWidgetContent.h"
#include "home/shell/features/mrlab/RURirWidgetBottomUI.h"
#include "home/shell/features/mrlab/RURirWidgetContent.h"
#include "home/shell/features/live/LiveModule.h"
#include "home/shell/features/live/LiveWindowWidgetContent.h"
#include "home/shell/features/magnifier/MagnifierModule.h"
#include "home/shell/features/magnifier/MagnifierView.h"
#include "home/shell/features/photo/GalleryWidgetContent.h"
#include "home/shell/features/photo/PhotoModule.h"
#include "home/shell/features/photo/PhotoWidgetContent.h"
#include "home/shell/features/riding/BicycleWidgetContent.h"

namespace dirudu {

namespace {

// Each call of the stored factory makes a new content object, so Content must be constructible
// from a shared AppInfo pointer.
template <class Content>
void RegisterContent(const char* name) {
    WidgetContentRegistry::Register(name, [](std::shared_ptr<AppInfo> info) { return std::make_shared<Content>(std::move(info)); });
}

// The module is default-constructed when the factory runs, not at registration.
template <class M>
void RegisterModule(const char* name) {
    ModuleRegistry::Register(name, [] { return std::make_shared<M>(); });
}

}  // namespace

void FeatureWindows::Register() {
    RegisterContent<RURirWidgetContent>("RURirWidgetContent");
    RegisterContent<AppDetailWidgetContent>("AppDetailWidgetContent");
    RegisterContent<AppHubWidgetContent>("AppHubWidgetContent");
    RegisterContent<PhotoWidgetContent>("PhotoWidgetContent");
    RegisterContent<GalleryWidgetContent>("GalleryWidgetContent");
    RegisterContent<BicycleWidgetContent>("BicycleWidgetContent");
    // Keyed by the module's package constant, not by the class name as the entries above are; a
    // lookup must use that same constant.
    RegisterContent<LiveWindowWidgetContent>(LiveModule::TVPackage);
    RegisterContent<SimulateNativeAppWidgetContent>(SimulateNativeAppWidgetContent::NAME);
    RegisterModule<RURirModule>(RURirModule::NAME);
    RegisterModule<AppHubModule>(AppHubModule::NAME);
    RegisterModule<PhotoModule>(PhotoModule::NAME);
    RegisterModule<LiveModule>(LiveModule::NAME);
    RegisterModule<MagnifierModule>(MagnifierModule::NAME);
}

// Each class registers its own template, so a new one has to be added here as well.
void FeatureWindows::RegisterTemplates() {
    RURirTemplates::Register();
    RURirWidgetBottomUI::RegisterTemplate();
    MagnifierView::RegisterTemplate();
}

}  // namespace dirudu
