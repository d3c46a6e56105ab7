#include "home/dialogs/AlertDialog_Common.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogIcon.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/RectTransformChangeDetector.h"

namespace dirudu {

void AlertDialog_Common::Awake() {
    if (m_MessageComponent) m_MessageComponent->onRectTransformDimensionsChange = [this] { Message_OnSizeChanged(); };
    if (engine::Ref<engine::RectTransform> view = rect()) m_InitialSizeY = view->sizeDelta().y;
}

void AlertDialog_Common::SetIcon(const std::string& path) { DialogIcon::Load(m_IconAnchor, m_IconObject, m_IconPath, path); }

void AlertDialog_Common::SetTitleText(const std::string& title) {
    if (m_Title) m_Title->SetText(title);
}

void AlertDialog_Common::SetMessage(const std::string& message) {
    if (!m_Message) return;
    m_Message->SetText(message);
    // The view may be inactive, where no layout runs: the text takes its height now.
    m_Message->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Message->preferredHeight());
}

void AlertDialog_Common::Message_OnSizeChanged() {
    engine::Ref<engine::RectTransform> view = rect();
    if (!view || !m_Message) return;
    const float height = m_Message->rectTransform()->sizeDelta().y;
    view->SetSizeDelta(engine::Vector2(view->sizeDelta().x, m_InitialSizeY + (height - TEMPLATE_MESSAGE_HEIGHT)));
}

std::string AlertDialog_Common::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

void AlertDialog_Common::Acknowledge(const std::function<void()>& action) {
    if (!IsShown()) return;
    if (action) action();
    Close();
    DialogSounds::PlayConfirm();
}

}  // namespace dirudu
