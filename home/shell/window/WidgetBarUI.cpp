/*
 * Switches the bar's content on and off through one child object, leaving the bar's own object as
 * it is.
 */
#include "home/shell/window/WidgetBarUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void WidgetBarUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
}

void WidgetBarUI::ShowContent(bool visibility) {
    // Without content the call does nothing.
    if (m_Content) m_Content->sceneObject()->SetActive(visibility);
}

}  // namespace dirudu
