/*
 * Builds the waterfall side panel for one web window from its template, places it at the window's
 * right anchor and connects it to the content's messages. The caller receives the part before Init
 * has been called on it.
 */
#include "apps/browser/controls/WebViewWidgetRightSideAdapterFactory.h"

#include "apps/browser/controls/WebViewWidgetRightSideUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

engine::Ref<WidgetComponentAdapter> WebViewWidgetRightSideAdapterFactory::CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return {};
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(WebViewWidgetRightSideUI::TEMPLATE);
    engine::Ref<WebViewWidgetRightSideUI> part = object ? object->GetComponent<WebViewWidgetRightSideUI>() : nullptr;
    // A failed instantiation and an object without the component end the same way: an error in the
    // log and an empty result.
    if (!part) {
        ZVLogger::Error("{0} missing", WebViewWidgetRightSideUI::TEMPLATE);
        return {};
    }
    object->transform()->SetParent(widget->GetAnchor(MovableWidget::AnchorEnum::FrontCenterRight), false);
    object->SetName("WebView_WidgetRightSideUI");
    // The panel's buttons reach the content only through this handler, so it is set before the
    // part is handed out.
    part->SetWidgetContentHandler(m_WidgetContentHandler);
    return part;
}

}  // namespace dirudu
