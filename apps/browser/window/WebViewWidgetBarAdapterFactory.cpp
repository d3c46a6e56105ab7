/*
 * Builds a web window's bar from its template, ready to send through the content's message
 * channel.
 */
#include "apps/browser/window/WebViewWidgetBarAdapterFactory.h"

#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

engine::Ref<WidgetComponentAdapter> WebViewWidgetBarAdapterFactory::CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) {
    if (!widget) return {};
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(WebViewWidgetBarUI::TEMPLATE);
    // A template that cannot be made and one without the bar component both leave this empty, and
    // so share the error path below.
    engine::Ref<WebViewWidgetBarUI> bar = object ? object->GetComponent<WebViewWidgetBarUI>() : nullptr;
    if (!bar) {
        ZVLogger::Error("{0} missing", WebViewWidgetBarUI::TEMPLATE);
        return {};
    }
    object->transform()->SetParent(widget->GetAnchor(MovableWidget::AnchorEnum::FrontTopCenter), false);
    object->SetName(WebViewWidgetBarUI::OBJECT_NAME);
    // Attached before the bar is handed over, so the channel is already there when the widget
    // first uses it.
    bar->SetWidgetContentHandler(m_WidgetContentHandler);
    return bar;
}

}  // namespace dirudu
