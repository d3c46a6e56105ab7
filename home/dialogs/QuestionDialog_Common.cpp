#include "home/dialogs/QuestionDialog_Common.h"

#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void QuestionDialog_Common::Confirm() {
    if (m_Answered) return;
    m_Answered = true;
    if (onConfirm) onConfirm();
    Close();
    DialogSounds::PlayConfirm();
}

void QuestionDialog_Common::Cancel() {
    if (m_Answered) return;
    m_Answered = true;
    Close();
    DialogSounds::PlayCancel();
}

std::vector<BaseDialog::Answer> QuestionDialog_Common::Answers() {
    std::vector<Answer> answers{
        {CONFIRM_BUTTON, confirmText, [](BaseDialog& dialog) { static_cast<QuestionDialog_Common&>(dialog).Confirm(); }}};
    // No cancel text, no cancel button.
    if (!cancelText.empty())
        answers.push_back(
            {CANCEL_BUTTON, cancelText, [](BaseDialog& dialog) { static_cast<QuestionDialog_Common&>(dialog).Cancel(); }});
    return answers;
}

QuestionDialog_Common::Builder::Builder() : m_Dialog(std::make_shared<QuestionDialog_Common>()) {
    m_Dialog->aliveTimeout = 0.0f;
}

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetTextContent(const std::string& content,
                                                                               const std::string& confirm,
                                                                               const std::string& cancel, bool isKey) {
    m_Dialog->message = DialogTexts::Resolve(content, isKey);
    m_Dialog->confirmText = DialogTexts::Resolve(confirm, isKey);
    m_Dialog->cancelText = DialogTexts::Resolve(cancel, isKey);
    return *this;
}

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetOnConfirm(std::function<void()> onConfirm) {
    m_Dialog->onConfirm = std::move(onConfirm);
    return *this;
}

QuestionDialog_Common::Builder& QuestionDialog_Common::Builder::SetLabel(const std::string& label) {
    m_Dialog->label = label;
    return *this;
}

std::shared_ptr<QuestionDialog_Common> QuestionDialog_Common::Builder::Create() {
    return AddToDialogContainer(m_Dialog, nullptr) ? m_Dialog : nullptr;
}

}  // namespace dirudu
