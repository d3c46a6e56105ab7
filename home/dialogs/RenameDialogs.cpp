/*
 * Runs the rename prompts: the input's events switch the confirm button and show the limit toast,
 * and confirming hands over the name. Awake makes the subscriptions, and the builders fill the
 * prompt after it was added. The bundle prompt also places an icon and hides it during the close.
 */
#include "home/dialogs/RenameDialogs.h"

#include "android/phoneui/CStringExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/input/InputTextFilter.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogSounds.h"
#include "tween/DelayedCall.h"

namespace dirudu {

void RenameDialog::Awake() {
    if (!m_InputField) return;
    const engine::Ref<RenameDialog> self(this);
    // The handlers check self first, because the input may still report after the prompt is gone.
    m_InputField->onInputExceedLimit.Subscribe([self] {
        if (self) self->OnInputExceedLimit();
    });
    m_InputField->onInputChanged.Subscribe([self](const std::string& text) {
        if (self) self->OnInputChanged(text);
    });
}

void RenameDialog::OnClickConfirmButton() {
    if (!IsShown()) return;
    // The name is read before the close and handed over after it, so the action may open another
    // dialog while this one is already closing.
    const std::string name = m_InputField ? m_InputField->text() : std::string();
    DialogSounds::PlayConfirm();
    Close();
    if (onConfirm) onConfirm(name);
}

void RenameDialog::OnInputChanged(const std::string& text) {
    if (m_ConfirmButton) m_ConfirmButton->SetInteractable(!text.empty());
}

void RenameDialog::OnInputExceedLimit() {
    CStringExtension::ShowAsToast(LocalizedText::GetText(LimitTipKey()) + "\n" + LocalizedText::GetText(LimitTipDetailKey()));
}

void RenameDialog::SetInputText(const std::string& text) {
    if (m_InputField) m_InputField->SetText(text);
}

std::string RenameDialog::MessageText() const { return m_InputField ? m_InputField->text() : std::string(); }

void RenameGroupDialog_Common::Builder::FillDialog(RenameGroupDialog_Common& dialog) {
    if (dialog.m_Message) dialog.m_Message->SetText(m_Message);
}

void BundleRenameDialog::AddIcon(const engine::Ref<engine::SceneObject>& icon) {
    if (!icon || !m_IconAnchor) return;
    const engine::Ref<engine::Transform> placed = icon->transform();
    placed->SetParent(m_IconAnchor, false);
    placed->SetLocalPosition(engine::Vector3::zero);
    // Multiplies the icon's own scale, so 0.5 becomes 0.85. Adding the same icon twice would
    // enlarge it twice.
    placed->SetLocalScale(placed->localScale() * ICON_SCALE);
}

void BundleRenameDialog::OnExit() {
    const engine::Ref<engine::Transform> anchor = m_IconAnchor;
    // Captures the anchor itself, so the delayed call does not go through the dialog.
    tween::DelayedCall(ICON_HIDE_DELAY, [anchor] {
        if (anchor) anchor->sceneObject()->SetActive(false);
    })
        .SetUpdate(true)
        .SetLink(sceneObject());
    RenameDialog::OnExit();
}

}  // namespace dirudu
