/*
 * Instantiates the lens template and registers a mediator for its view on the facade kept under
 * the module's name. If instantiation gives nothing, the error is logged and loading ends with the
 * facade set but no mediator, so nothing answers the magnifier's events.
 */
#include "home/shell/features/magnifier/MagnifierModule.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/features/magnifier/MagnifierMediator.h"
#include "home/shell/features/magnifier/MagnifierView.h"
#include "mvc/Facade.h"

namespace dirudu {

void MagnifierModule::OnLoad() {
    Facade = mvc::Facade::GetInstance(NAME);
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("Root");
    // Without a "Root" object the parent is an empty reference, and the template is still
    // instantiated.
    engine::Ref<engine::SceneObject> view =
        engine::Templates::Instantiate(MagnifierView::TEMPLATE, root ? root->transform() : engine::Ref<engine::Transform>());
    if (!view) {
        ZVLogger::Error("[MagnifierModule] no template " + std::string(MagnifierView::TEMPLATE));
        return;
    }
    view->SetName(MagnifierView::TEMPLATE);
    Facade->RegisterMediator(std::make_shared<MagnifierMediator>(view->GetComponent<MagnifierView>()));
}

}  // namespace dirudu
