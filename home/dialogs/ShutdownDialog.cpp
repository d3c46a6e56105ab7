/*
 * Runs the exit or cancel action handed over by the builder, and only while the dialog is on show,
 * so a click that comes in after the close does nothing.
 */
#include "home/dialogs/ShutdownDialog.h"

#include <utility>

#include "engine/ui/Text.h"
#include "home/dialogs/DialogSounds.h"

namespace dirudu {

void ShutdownDialog::OnClickExitButton() {
    if (!IsShown()) return;
    if (onExitAction) onExitAction();
    DialogSounds::PlayConfirm();
}

void ShutdownDialog::OnClickCancelButton() {
    if (!IsShown()) return;
    if (onCancelAction) onCancelAction();
    // The cancel action runs ahead of Close, so a check for a shown dialog inside it is not
    // affected by this close.
    Close();
    DialogSounds::PlayCancel();
}

std::string ShutdownDialog::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

ShutdownDialog::Builder& ShutdownDialog::Builder::SetOnExit(std::function<void()> action) {
    m_OnExit = std::move(action);
    return *this;
}

ShutdownDialog::Builder& ShutdownDialog::Builder::SetOnCancel(std::function<void()> action) {
    m_OnCancel = std::move(action);
    return *this;
}

engine::Ref<ShutdownDialog> ShutdownDialog::Builder::Create(engine::Ref<DialogContainer> container) {
    engine::Ref<ShutdownDialog> dialog = BaseDialogBuilder<ShutdownDialog>::Create(container, true);
    if (!dialog) return nullptr;
    // The actions are copied, not moved, so the builder keeps them and can create another dialog.
    dialog->onCancelAction = m_OnCancel;
    dialog->onExitAction = m_OnExit;
    return dialog;
}

}  // namespace dirudu
