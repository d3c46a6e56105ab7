/*
 * Makes a bottom bar for a given window: it finds the anchor, checks the template, instantiates
 * the bar as the anchor's child and returns the bar's adapter component.
 */
#include "home/shell/features/mrlab/RURirWidgetBottomAdapterFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/features/mrlab/RURirWidgetBottomUI.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

engine::Ref<WidgetComponentAdapter> RURirWidgetBottomAdapterFactory::CreateWidgetComponentAdapter(
    const engine::Ref<MovableWidget>& widget) {
    // A null window yields an empty anchor, so a missing window, anchor or template all end in the
    // one check below.
    engine::Ref<engine::Transform> anchor = widget ? widget->GetAnchor(MovableWidget::AnchorEnum::FrontBottomCenter)
                                                   : engine::Ref<engine::Transform>();
    if (!anchor || !engine::Templates::Exists(RURirWidgetBottomUI::TEMPLATE)) {
        ZVLogger::Error("[RURirWidgetBottomAdapterFactory] no bottom bar for the window");
        return {};
    }
    engine::Ref<engine::SceneObject> bar = engine::Templates::Instantiate(RURirWidgetBottomUI::TEMPLATE, anchor);
    bar->SetName(RURirWidgetBottomUI::TEMPLATE);
    return bar->GetComponent<RURirWidgetBottomUI>();
}

}  // namespace dirudu
