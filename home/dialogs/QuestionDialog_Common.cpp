#include "home/dialogs/QuestionDialog_Common.h"

#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetTextContent(const std::string& content,
                                                                               const std::string& confirm,
                                                                               const std::string& cancel, bool isKey) {
    m_Content = content;
    m_Confirm = confirm;
    m_Cancel = cancel;
    m_IsKey = isKey;
    return *this;
}

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetOnConfirm(std::function<void()> onConfirm) {
    m_OnConfirm = std::move(onConfirm);
    return *this;
}

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetLabel(const std::string& label) {
    m_Label = label;
    return *this;
}

engine::Ref<BaseDialog> QuestionDialog_Common::Builder::Create() {
    engine::Ref<BaseDialog> dialog = DialogContainer::Instance().Add(Kind);
    if (!dialog) return {};
    dialog->label = m_Label;
    dialog->message = DialogTexts::Resolve(m_Content, m_IsKey);
    dialog->confirmText = DialogTexts::Resolve(m_Confirm, m_IsKey);
    dialog->cancelText = DialogTexts::Resolve(m_Cancel, m_IsKey);
    dialog->onConfirm = m_OnConfirm;
    return dialog;
}

}  // namespace dirudu
