#include "home/dialogs/RGBCameraErrorAlertDialog.h"

#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void RGBCameraErrorAlertDialog::Confirm() {
    if (m_Confirmed) return;
    m_Confirmed = true;
    if (onConfirm) onConfirm(true);
    Close();
}

void RGBCameraErrorAlertDialog::Hide() {
    const bool wasShown = static_cast<bool>(panel());
    BaseDialog::Hide();
    if (!wasShown || m_Closed) return;
    m_Closed = true;
    if (onClose) onClose();
}

std::vector<BaseDialog::Answer> RGBCameraErrorAlertDialog::Answers() {
    return {{CONFIRM_BUTTON, confirmText,
             [](BaseDialog& dialog) { static_cast<RGBCameraErrorAlertDialog&>(dialog).Confirm(); }}};
}

using Builder = RGBCameraErrorAlertDialog::Builder;

Builder::Builder() : m_Dialog(std::make_shared<RGBCameraErrorAlertDialog>()) { m_Dialog->aliveTimeout = 0.0f; }

Builder& Builder::SetTextContent(const std::string& content, const std::string& confirm, bool isKey) {
    m_Dialog->message = DialogTexts::Resolve(content, isKey);
    m_Dialog->confirmText = DialogTexts::Resolve(confirm, isKey);
    return *this;
}

Builder& Builder::SetTitle(const std::string& title, bool isKey) {
    m_Dialog->title = DialogTexts::Resolve(title, isKey);
    return *this;
}

Builder& Builder::SetIcon(const std::string& resourcePath) {
    m_Dialog->iconPath = resourcePath;
    return *this;
}

Builder& Builder::SetOnConfirm(std::function<void(bool)> onConfirm) {
    m_Dialog->onConfirm = std::move(onConfirm);
    return *this;
}

Builder& Builder::SetOnClose(std::function<void()> onClose) {
    m_Dialog->onClose = std::move(onClose);
    return *this;
}

std::shared_ptr<RGBCameraErrorAlertDialog> Builder::Create() {
    return AddToDialogContainer(m_Dialog, nullptr) ? m_Dialog : nullptr;
}

}  // namespace dirudu
