#include "home/dialogs/ShutdownDialog.h"

#include "home/dialogs/DialogContainer.h"

namespace dirudu {

void ShutdownDialog::Exit() {
    if (m_Answered) return;
    m_Answered = true;
    if (onExit) onExit();
    if (engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->Close(id);
}

void ShutdownDialog::Cancel() {
    if (m_Answered) return;
    m_Answered = true;
    if (engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->Close(id);
}

ShutdownDialog::Builder::Builder() : m_Dialog(std::make_shared<ShutdownDialog>()) { m_Dialog->aliveTimeout = 0.0f; }

ShutdownDialog::Builder& ShutdownDialog::Builder::SetOnExit(std::function<void()> onExit) {
    m_Dialog->onExit = std::move(onExit);
    return *this;
}

std::shared_ptr<ShutdownDialog> ShutdownDialog::Builder::Create() {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return nullptr;
    container->Add(m_Dialog);
    return m_Dialog;
}

}  // namespace dirudu
