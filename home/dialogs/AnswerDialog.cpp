/*
 * Takes a question from its contents to its answer. Fill puts texts, actions, label and outline on
 * the dialog, and WireButtons routes clicks to the two handlers. Each handler runs its action
 * before closing, while the dialog is still the container's current one.
 */
#include "home/dialogs/AnswerDialog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "home/dialogs/DialogSounds.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void AnswerDialog::OnClickConfirmButton() {
    // A second press while it fades out asks nothing more.
    if (!IsShown()) return;
    if (onConfirmAction) onConfirmAction();
    Close();
    DialogSounds::PlayConfirm();
}

void AnswerDialog::OnClickCancelButton() {
    if (!IsShown()) return;
    if (onCancelAction) onCancelAction();
    Close();
    DialogSounds::PlayCancel();
}

void AnswerDialog::SetCancelButtonEnabled(bool enabled) {
    // The text's parent is switched, so the whole button goes, not just its caption; a text
    // without a parent is left alone.
    if (m_CancelBtnTxt && m_CancelBtnTxt->transform()->parent())
        m_CancelBtnTxt->transform()->parent()->sceneObject()->SetActive(enabled);
}

void AnswerDialog::SetBgState(bool isMedia) {
    if (m_BgOutLineObj) m_BgOutLineObj->SetActive(!isMedia);
    if (m_BgOutLineMediaObj) m_BgOutLineMediaObj->SetActive(isMedia);
}

void AnswerDialog::WireButtons(const engine::Ref<engine::Button>& exitButton, const engine::Ref<engine::Button>& cancelButton) {
    // The listeners hold a reference and test it at the click, since the button may outlast the
    // dialog.
    const engine::Ref<AnswerDialog> self(this);
    if (exitButton) {
        // Clearing first means that wiring the same button twice still gives one answer per click.
        exitButton->onClick().RemoveAllListeners();
        exitButton->onClick().AddListener([self] {
            if (self) self->OnClickConfirmButton();
        });
    }
    if (cancelButton) {
        cancelButton->onClick().RemoveAllListeners();
        cancelButton->onClick().AddListener([self] {
            if (self) self->OnClickCancelButton();
        });
    }
}

std::string AnswerDialog::MessageText() const { return m_Message ? m_Message->text() : std::string(); }

void AnswerDialog::Fill(const Content& content) {
    if (m_Message) m_Message->SetText(DialogTexts::Resolve(content.message, content.isKey));
    if (m_ConfirmBtnTxt) m_ConfirmBtnTxt->SetText(DialogTexts::Resolve(content.confirm, content.isKey));
    if (m_CancelBtnTxt) m_CancelBtnTxt->SetText(DialogTexts::Resolve(content.cancel, content.isKey));
    // An empty action does not clear one already set on the dialog.
    if (content.onConfirm) onConfirmAction = content.onConfirm;
    // The unresolved text decides: a key whose translation is empty still keeps the button.
    if (content.cancel.empty()) {
        SetCancelButtonEnabled(false);
    } else {
        SetCancelButtonEnabled(true);
        if (content.onCancel) onCancelAction = content.onCancel;
    }
    SetLabel(content.label);
    SetBgState(content.isMedia);
}

}  // namespace dirudu
