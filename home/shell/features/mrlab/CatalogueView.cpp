/*
 * Holds the set-up steps that the catalogue window and the detail window share. Each window's Init
 * first chooses its bar factories here, then has its view built from a template and hung under the
 * window.
 */
#include "home/shell/features/mrlab/CatalogueView.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/features/mrlab/RURirWidgetBottomAdapterFactory.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"

namespace dirudu {

engine::Ref<engine::SceneObject> CreateCatalogueView(const char* templatePath, const engine::Ref<engine::Transform>& parent,
                                                     const char* errorFormat) {
    // Checking first lets the caller's own message name the missing template. The empty result
    // travels back to the caller, which must test it before asking for a component.
    if (!engine::Templates::Exists(templatePath)) {
        ZVLogger::Error(errorFormat, templatePath);
        return {};
    }
    engine::Ref<engine::SceneObject> view =
        engine::Templates::Instantiate(templatePath, engine::Vector3::zero, engine::Quaternion::identity);
    // The world origin becomes the view's place in the window.
    if (view) view->transform()->SetParent(parent, false);
    return view;
}

void UseCatalogueBars(const engine::Ref<MovableWidget>& widget) {
    // The window's bar is asked for here, during the content's Init, and not when the factory is
    // later put to use.
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WidgetBarAdapterFactoryDefault>(widget->widgetBarUI()));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<RURirWidgetBottomAdapterFactory>());
}

}  // namespace dirudu
