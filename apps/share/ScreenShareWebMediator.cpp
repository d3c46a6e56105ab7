#include "apps/share/ScreenShareWebMediator.h"

#include "engine/physics/BoxCollider.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void ScreenShareWebMediator::SetMoveableWidget(const engine::Ref<MovableWidget>& widget) {
    if (m_MovableWidget && m_MovableWidget.Get() != widget.Get()) {
        if (engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(true);
    }
    m_MovableWidget = widget;
}

void ScreenShareWebMediator::OpenMovableWidgetCollider() {
    if (!m_MovableWidget) return;
    if (engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(true);
}

}  // namespace dirudu
