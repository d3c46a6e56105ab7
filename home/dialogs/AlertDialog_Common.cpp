#include "home/dialogs/AlertDialog_Common.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogSounds.h"

namespace dirudu {

void AlertDialog_Common::SetTitleText(const std::string& title) {
    if (m_Title) m_Title->SetText(title);
}

void AlertDialog_Common::SetMessage(const std::string& message) {
    if (!m_Message) return;
    m_Message->SetText(message);
    // The view may be inactive, where no layout runs: the text takes its height now.
    m_Message->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_Message->preferredHeight());
}

void AlertDialog_Common::Acknowledge(const std::function<void()>& action) {
    if (!IsShown()) return;
    if (action) action();
    Close();
    DialogSounds::PlayConfirm();
}

}  // namespace dirudu
