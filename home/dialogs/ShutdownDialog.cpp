#include "home/dialogs/ShutdownDialog.h"

#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void ShutdownDialog::Exit() {
    if (onExit) onExit();
    DialogSounds::PlayConfirm();
}

void ShutdownDialog::Cancel() {
    if (m_Cancelled) return;
    m_Cancelled = true;
    if (onCancel) onCancel();
    Close();
    DialogSounds::PlayCancel();
}

std::vector<BaseDialog::Answer> ShutdownDialog::Answers() {
    return {{EXIT_BUTTON, DialogTexts::Resolve("common_exit", true),
             [](BaseDialog& dialog) { static_cast<ShutdownDialog&>(dialog).Exit(); }},
            {CANCEL_BUTTON, DialogTexts::Resolve("common_cancel", true),
             [](BaseDialog& dialog) { static_cast<ShutdownDialog&>(dialog).Cancel(); }}};
}

ShutdownDialog::Builder::Builder() : m_Dialog(std::make_shared<ShutdownDialog>()) {
    m_Dialog->aliveTimeout = 0.0f;
    m_Dialog->message = DialogTexts::Resolve(MESSAGE_KEY, true);
}

ShutdownDialog::Builder& ShutdownDialog::Builder::SetOnExit(std::function<void()> onExit) {
    m_Dialog->onExit = std::move(onExit);
    return *this;
}

ShutdownDialog::Builder& ShutdownDialog::Builder::SetOnCancel(std::function<void()> onCancel) {
    m_Dialog->onCancel = std::move(onCancel);
    return *this;
}

std::shared_ptr<ShutdownDialog> ShutdownDialog::Builder::Create() {
    return AddToDialogContainer(m_Dialog, nullptr) ? m_Dialog : nullptr;
}

}  // namespace dirudu
