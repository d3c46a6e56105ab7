#include "sdk/core/notices/ZVNotificationWindow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

ZVNotificationWindow& ZVNotificationWindow::SetLevle(NotificationLevel level) {
    m_Level = level;
    return *this;
}

ZVNotificationWindow& ZVNotificationWindow::SetDuration(float duration) {
    m_Duration = duration;
    return *this;
}

ZVNotificationWindow& ZVNotificationWindow::SetTitle(std::string title) {
    m_TitleExtra = std::move(title);
    return *this;
}

ZVNotificationWindow& ZVNotificationWindow::SetContent(std::string content) {
    m_MessageExtra = std::move(content);
    return *this;
}

ZVNotificationWindow& ZVNotificationWindow::SetConfirmAction(std::function<void()> callback) {
    if (callback) m_OnConfirm.push_back(std::move(callback));
    return *this;
}

void ZVNotificationWindow::Build() {
    const NotificationInfo* info = nullptr;
    if (m_Level == NotificationLevel::Middle) {
        info = &m_MiddleLevelInfo;
        if (m_ConfirmBtn) m_ConfirmBtn->sceneObject()->SetActive(false);
    } else if (m_Level == NotificationLevel::High) {
        info = &m_HighLevelInfo;
    } else {
        engine::Object::Destroy(sceneObject());
        return;
    }
    if (m_Icon) m_Icon->SetSprite(info->sprite);
    if (m_Title) m_Title->SetText(m_TitleExtra.empty() ? info->title : m_TitleExtra);
    if (m_Message) m_Message->SetText(m_MessageExtra.empty() ? info->message : m_MessageExtra);
    if (m_ConfirmBtn) m_ConfirmBtn->onClick().AddListener([this] { Confirm(); });
    if (m_Duration > 0) Invoke("AutoDestroy", [this] { AutoDestroy(); }, m_Duration);
}

void ZVNotificationWindow::Confirm() {
    // A second click before the window is gone at the end of the frame confirms nothing more.
    if (m_Confirmed) return;
    m_Confirmed = true;
    const std::vector<std::function<void()>> handlers = m_OnConfirm;
    for (const auto& handler : handlers) handler();
    AutoDestroy();
}

void ZVNotificationWindow::AutoDestroy() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
