#include "home/dialogs/RGBCameraErrorAlertDialog.h"

#include "engine/templates/Templates.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

using Builder = RGBCameraErrorAlertDialog::Builder;

Builder& Builder::SetTextContent(const std::string& content, const std::string& confirm, bool isKey) {
    m_Content = content;
    m_Confirm = confirm;
    m_TextIsKey = isKey;
    return *this;
}

Builder& Builder::SetTitle(const std::string& title, bool isKey) {
    m_Title = title;
    m_TitleIsKey = isKey;
    return *this;
}

Builder& Builder::SetIcon(const std::string& resourcePath) {
    m_Icon = resourcePath;
    return *this;
}

Builder& Builder::SetOnConfirm(std::function<void(bool)> onConfirm) {
    m_OnConfirm = std::move(onConfirm);
    return *this;
}

Builder& Builder::SetOnClose(std::function<void()> onClose) {
    m_OnClose = std::move(onClose);
    return *this;
}

engine::Ref<BaseDialog> Builder::Create() {
    engine::Ref<BaseDialog> dialog = DialogContainer::Instance().Add(Kind);
    if (!dialog) return {};
    dialog->title = DialogTexts::Resolve(m_Title, m_TitleIsKey);
    dialog->message = DialogTexts::Resolve(m_Content, m_TextIsKey);
    dialog->confirmText = DialogTexts::Resolve(m_Confirm, m_TextIsKey);
    dialog->icon = m_Icon;
    // The icon is a template of its own; one not registered leaves the panel without it.
    if (!m_Icon.empty() && engine::Templates::Exists(m_Icon)) engine::Templates::Instantiate(m_Icon, dialog->transform());
    if (m_OnConfirm) dialog->onConfirm = [onConfirm = m_OnConfirm] { onConfirm(true); };
    dialog->onClose = m_OnClose;
    return dialog;
}

}  // namespace dirudu
