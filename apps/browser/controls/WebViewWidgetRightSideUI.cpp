#include "apps/browser/controls/WebViewWidgetRightSideUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void WebViewWidgetRightSideUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
}

void WebViewWidgetRightSideUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

}  // namespace dirudu
