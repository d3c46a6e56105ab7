/*
 * Runs two dialogs: an alert whose confirm button reports the state of its check box, and a
 * countdown that rewrites its message every second and then fires its action. Both builders let
 * the base builder create and add the dialog, then set its contents, and return null when none was
 * created. The countdown starts from AfterEnter, the hook that follows the entering step, and
 * reads the message and action from the dialog, not from the builder.
 */
#include "home/dialogs/AlertDialog.h"

#include <exception>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

namespace {

// A text that is not a format with one placeholder shows as it stands.
std::string Counted(const std::string& format, int left) {
    // Caught here because an exception escaping into CountDown would end the routine before its
    // final action.
    try {
        return StringUtility::Format(format, left);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[LowBatteryDialog] CountDown: ") + error.what());
        return format;
    }
}

}  // namespace

void AlertDialog::OnClickConfirmButton() {
    if (!IsShown()) return;
    // The action runs while the dialog is still the current one; an alert without a check box
    // reports false.
    if (onConfirmAction) onConfirmAction(m_Toggle && m_Toggle->isOn());
    Close();
    DialogSounds::PlayConfirm();
}

// This alert has no separate body text, so its title stands as the message.
std::string AlertDialog::MessageText() const { return m_Title ? m_Title->text() : std::string(); }

AlertDialog::Builder& AlertDialog::Builder::SetTextContent(std::string toggleText, std::string confirmText, bool isKey) {
    m_ToggleText = std::move(toggleText);
    m_ConfirmText = std::move(confirmText);
    m_TextIsKey = isKey;
    return *this;
}

AlertDialog::Builder& AlertDialog::Builder::SetTitle(std::string title, bool isKey) {
    m_Title = std::move(title);
    m_TitleIsKey = isKey;
    return *this;
}

AlertDialog::Builder& AlertDialog::Builder::SetToggleDefaultState(bool isOn) {
    m_ToggleOn = isOn;
    return *this;
}

AlertDialog::Builder& AlertDialog::Builder::SetOnConfirm(std::function<void(bool)> action) {
    m_OnConfirm = std::move(action);
    return *this;
}

engine::Ref<AlertDialog> AlertDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<AlertDialog> dialog = BaseDialogBuilder<AlertDialog>::Create(container, true);
    if (!dialog) return nullptr;
    if (dialog->m_ConfirmBtnTxt) dialog->m_ConfirmBtnTxt->SetText(DialogTexts::Resolve(m_ConfirmText, m_TextIsKey));
    if (dialog->m_ToggleTxt) dialog->m_ToggleTxt->SetText(DialogTexts::Resolve(m_ToggleText, m_TextIsKey));
    if (dialog->m_Title) dialog->m_Title->SetText(DialogTexts::Resolve(m_Title, m_TitleIsKey));
    // Setting the initial state this way does not call the toggle's change listeners, so it is not
    // taken for a user's click.
    if (dialog->m_Toggle) dialog->m_Toggle->SetIsOnWithoutNotify(m_ToggleOn);
    if (m_OnConfirm) dialog->onConfirmAction = m_OnConfirm;
    return dialog;
}

engine::Routine LowBatteryDialog::CountDown() {
    // Each number, 1 included, stays for a second: 5 shows at 0 s, 1 at 4 s, and the action
    // follows at about 5 s.
    for (int left = COUNT_FROM; left >= 1; --left) {
        if (m_MessageText) m_MessageText->SetText(Counted(m_Message, left));
        co_await engine::WaitForSeconds{1.0f};
    }
    if (m_OnConfirm) m_OnConfirm();
}

void LowBatteryDialog::AfterEnter() { StartCoroutine(CountDown()); }

std::string LowBatteryDialog::MessageText() const { return m_MessageText ? m_MessageText->text() : std::string(); }

LowBatteryDialog::Builder& LowBatteryDialog::Builder::SetMessage(std::string format) {
    m_Message = std::move(format);
    return *this;
}

LowBatteryDialog::Builder& LowBatteryDialog::Builder::SetConfirm(std::function<void()> action) {
    m_OnConfirm = std::move(action);
    return *this;
}

engine::Ref<LowBatteryDialog> LowBatteryDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<LowBatteryDialog> dialog = BaseDialogBuilder<LowBatteryDialog>::Create(container, true);
    if (!dialog) return nullptr;
    // The format is stored with its placeholder; CountDown fills in the number at each step.
    // Message and action are copied, so the builder keeps its own.
    dialog->m_Message = m_Message;
    dialog->m_OnConfirm = m_OnConfirm;
    return dialog;
}

}  // namespace dirudu
