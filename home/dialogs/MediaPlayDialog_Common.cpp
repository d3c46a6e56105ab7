/*
 * Wires the sharing question's buttons whenever its background is set, and fills the icon variant
 * from its builder's values.
 */
#include "home/dialogs/MediaPlayDialog_Common.h"

#include "engine/ui/Text.h"
#include "home/dialogs/DialogIcon.h"
#include "home/dialogs/DialogTexts.h"

namespace dirudu {

void MediaPlayDialog_Common::SetBtnClick() { WireButtons(m_ExitBtn, m_CancelBtn); }

void MediaPlayDialog_Common::SetBgState(bool isMedia) {
    SetBtnClick();
    AnswerDialog::SetBgState(isMedia);
}

void MediaPlayWithIconDialog_Common::SetIcon(const std::string& path) {
    DialogIcon::Load(m_IconAnchor, m_IconObject, m_IconPath, path);
}

void MediaPlayWithIconDialog_Common::Builder::FillDialog(MediaPlayWithIconDialog_Common& dialog) {
    // The title is stored apart from the content but follows its key flag, so one flag governs
    // both.
    if (dialog.m_Title) dialog.m_Title->SetText(DialogTexts::Resolve(m_Title, m_Content.isKey));
    dialog.Fill(m_Content);
    dialog.SetIcon(m_IconPath);
}

}  // namespace dirudu
