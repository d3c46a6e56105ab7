#include "apps/share/ScreenShareMediator.h"

#include "apps/share/ui/ScreenShareProxy.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Notification.h"

namespace dirudu {

std::vector<std::string> ScreenShareMediator::ListNotificationInterests() const {
    return {OpenShareInputPanel, NotSufficeShareCondition};
}

void ScreenShareMediator::HandleNotification(const mvc::Notification& notification) {
    if (notification.Name() == OpenShareInputPanel) {
        const ShareType* type = notification.BodyAs<ShareType>();
        ZVLogger::Info("[ScreenShareMediator] OpenShareInputPanel: " + std::to_string(type ? static_cast<int>(*type) : 0));
    } else if (notification.Name() == NotSufficeShareCondition) {
        ZVLogger::Info("[ScreenShareMediator] NotSufficeShareCondition");
    }
}

void ScreenShareMediator::SendShareMessage() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && m_WidgetContentHandler)
        m_WidgetContentHandler->SendMessage(EVENT_START_SHARE);
}

void ScreenShareMediator::OpenExitPanel(bool closeWeb, const engine::Ref<MovableWidget>& widget, const std::string& packageName) {
    if (m_ExitPanelOpen) return;
    m_ExitPanelOpen = true;
    ZVLogger::Info("[ScreenShareMediator] OpenExitPanel: " + packageName + (closeWeb ? ", close web" : ""));
    if (widget && widget->boxCollider()) widget->boxCollider()->SetEnabled(false);
    m_HeldWidget = widget;
}

void ScreenShareMediator::CloseExitPanel() {
    if (!m_ExitPanelOpen) return;
    m_ExitPanelOpen = false;
    if (m_HeldWidget && m_HeldWidget->boxCollider()) m_HeldWidget->boxCollider()->SetEnabled(true);
    m_HeldWidget = nullptr;
}

}  // namespace dirudu
