#include "apps/browser/controls/WebViewWidgetBottomUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void WebViewWidgetBottomUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
}

void WebViewWidgetBottomUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

}  // namespace dirudu
