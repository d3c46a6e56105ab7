/*
 * Builds the bottom row for one web window: instantiates the template, hangs it under the window's
 * anchor and gives it the handler its buttons send to. It does not call Init on the part it
 * returns.
 */
#include "apps/browser/controls/WebViewWidgetBottomAdapterFactory.h"

#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

engine::Ref<WidgetComponentAdapter> WebViewWidgetBottomAdapterFactory::CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return {};
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(WebViewWidgetBottomUI::TEMPLATE);
    engine::Ref<WebViewWidgetBottomUI> part = object ? object->GetComponent<WebViewWidgetBottomUI>() : nullptr;
    // Covers both a template that gave no object and an object without the component.
    if (!part) {
        ZVLogger::Error("{0} missing", WebViewWidgetBottomUI::TEMPLATE);
        return {};
    }
    object->transform()->SetParent(widget->GetAnchor(MovableWidget::AnchorEnum::FrontBottomCenter), false);
    object->SetName("WebView_WidgetBottomUI");
    // Set before the caller gets the part, because the part drops messages while it has no
    // handler.
    part->SetWidgetContentHandler(m_WidgetContentHandler);
    return part;
}

}  // namespace dirudu
