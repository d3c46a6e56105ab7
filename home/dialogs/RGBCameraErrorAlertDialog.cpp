/*
 * Fills and answers the camera alert with its title, message, icon and one confirm button. Create
 * adds the alert first, then sets its texts, timeout and actions. The confirm action belongs to
 * the button alone, while the close action is set on the dialog's general OnClose.
 */
#include "home/dialogs/RGBCameraErrorAlertDialog.h"

#include <utility>

#include "engine/ui/Text.h"
#include "home/dialogs/DialogIcon.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void RGBCameraErrorAlertDialog::SetIcon(const std::string& path) {
    // The current icon object and its path go along with the new path, so the loader can tell what
    // is already in place.
    DialogIcon::Load(m_IconAnchor, m_IconObject, m_IconPath, path);
}

void RGBCameraErrorAlertDialog::SetMessage(const std::string& message) {
    if (m_Message) m_Message->SetText(message);
}

void RGBCameraErrorAlertDialog::OnClickConfirmButton() {
    if (!IsShown()) return;
    // Closing by the timeout does not pass through here, so the confirm action is told only of a
    // real press.
    if (onConfirmAction) onConfirmAction(true);
    Close();
}

std::string RGBCameraErrorAlertDialog::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

using Builder = RGBCameraErrorAlertDialog::Builder;

Builder& Builder::SetTextContent(std::string message, std::string confirm, bool isKey) {
    m_Message = std::move(message);
    m_Confirm = std::move(confirm);
    // Message and button share this flag, and the title has its own: a localised message can stand
    // under a title shown as given.
    m_TextIsKey = isKey;
    return *this;
}

Builder& Builder::SetTitle(std::string title, bool isKey) {
    m_Title = std::move(title);
    m_TitleIsKey = isKey;
    return *this;
}

Builder& Builder::SetIcon(std::string path) {
    m_IconPath = std::move(path);
    return *this;
}

Builder& Builder::SetAliveTimeout(float seconds) {
    m_AliveTimeout = seconds;
    return *this;
}

Builder& Builder::SetOnConfirm(std::function<void(bool)> action) {
    m_OnConfirm = std::move(action);
    return *this;
}

Builder& Builder::SetOnClose(std::function<void()> action) {
    m_OnClose = std::move(action);
    return *this;
}

engine::Ref<RGBCameraErrorAlertDialog> Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<RGBCameraErrorAlertDialog> dialog = BaseDialogBuilder<RGBCameraErrorAlertDialog>::Create(container, true);
    if (!dialog) return nullptr;
    dialog->SetMessage(DialogTexts::Resolve(m_Message, m_TextIsKey));
    if (dialog->m_ConfirmBtnTxt) dialog->m_ConfirmBtnTxt->SetText(DialogTexts::Resolve(m_Confirm, m_TextIsKey));
    if (dialog->m_Title) dialog->m_Title->SetText(DialogTexts::Resolve(m_Title, m_TitleIsKey));
    // An empty path skips the loading and leaves the icon anchor as the template has it.
    if (!m_IconPath.empty()) dialog->SetIcon(m_IconPath);
    dialog->onConfirmAction = m_OnConfirm;
    // AfterEnter reads this value, so it has to be set before the alert has finished appearing; 5
    // would then close it after 5 seconds.
    dialog->m_AliveTimeout = m_AliveTimeout;
    // Assigned even when SetOnClose was not called, so an action already on the dialog is then
    // cleared.
    dialog->OnClose = m_OnClose;
    return dialog;
}

}  // namespace dirudu
