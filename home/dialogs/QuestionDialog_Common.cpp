/*
 * Runs a question with a confirm and an optional cancel button. The builder collects texts and
 * actions, and Create adds the dialog first and fills it afterwards. Either button runs its action
 * once, closes the dialog and plays its sound.
 */
#include "home/dialogs/QuestionDialog_Common.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void QuestionDialog_Common::OnClickConfirmButton() {
    // A second press while it fades out asks nothing more.
    if (!IsShown()) return;
    // The action runs before Close, so it still finds the dialog on show; whatever it does comes
    // ahead of the fade and the sound.
    if (onConfirmAction) onConfirmAction();
    Close();
    DialogSounds::PlayConfirm();
}

void QuestionDialog_Common::OnClickCancelButton() {
    if (!IsShown()) return;
    if (onCancelAction) onCancelAction();
    Close();
    DialogSounds::PlayCancel();
}

void QuestionDialog_Common::SetCancelButtonEnabled(bool enabled) {
    // Switches the label's parent object, not the label, so the whole button goes. This needs the
    // label to sit directly under the button.
    if (m_CancelBtnTxt) m_CancelBtnTxt->transform()->parent()->sceneObject()->SetActive(enabled);
}

void QuestionDialog_Common::SetBgState(bool isMedia) {
    if (m_BgOutLineObj) m_BgOutLineObj->SetActive(!isMedia);
    if (m_BgOutLineMediaObj) m_BgOutLineMediaObj->SetActive(isMedia);
}

std::string QuestionDialog_Common::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

using Builder = QuestionDialog_Common::Builder;

Builder& Builder::SetTextContent(std::string message, std::string confirm, std::string cancel, bool isKey) {
    m_Message = std::move(message);
    m_Confirm = std::move(confirm);
    m_Cancel = std::move(cancel);
    m_IsKey = isKey;
    // Setting the texts also resets the background, so SetMediaPlayerState(true) has an effect
    // only when called after SetTextContent.
    m_IsMedia = false;
    return *this;
}

Builder& Builder::SetMediaPlayerState(bool isMedia) {
    m_IsMedia = isMedia;
    return *this;
}

Builder& Builder::SetOnConfirm(std::function<void()> action) {
    m_OnConfirm = std::move(action);
    return *this;
}

Builder& Builder::SetOnCancel(std::function<void()> action) {
    m_OnCancel = std::move(action);
    return *this;
}

Builder& Builder::SetLabel(std::string label) {
    m_Label = std::move(label);
    return *this;
}

engine::Ref<QuestionDialog_Common> Builder::Create(engine::Ref<DialogContainer> container) {
    // Passing true adds the dialog to the container at once, so the texts and actions below are
    // set on a dialog already added.
    engine::Ref<QuestionDialog_Common> dialog = BaseDialogBuilder<QuestionDialog_Common>::Create(container, true);
    if (!dialog) return nullptr;
    if (dialog->m_Message) dialog->m_Message->SetText(DialogTexts::Resolve(m_Message, m_IsKey));
    if (dialog->m_ConfirmBtnTxt) dialog->m_ConfirmBtnTxt->SetText(DialogTexts::Resolve(m_Confirm, m_IsKey));
    if (dialog->m_CancelBtnTxt) dialog->m_CancelBtnTxt->SetText(DialogTexts::Resolve(m_Cancel, m_IsKey));
    dialog->onConfirmAction = m_OnConfirm;
    // The text as given decides, not the resolved one. With an empty cancel text the button is
    // hidden and an action from SetOnCancel is not passed on; with "No" both are there.
    if (m_Cancel.empty()) {
        dialog->SetCancelButtonEnabled(false);
    } else {
        dialog->SetCancelButtonEnabled(true);
        dialog->onCancelAction = m_OnCancel;
    }
    dialog->SetLabel(m_Label);
    dialog->SetBgState(m_IsMedia);
    return dialog;
}

}  // namespace dirudu
