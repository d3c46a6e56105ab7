/*
 * Shows a group's name cut to the title's width and lets a click rename it. The full name is
 * stored apart from what is drawn: SetText keeps it and Fit cuts it anew, also when the title's
 * dimensions change, so a title that widens can show more again. A click hands the full name to a
 * rename dialog, and the confirmed answer returns through OnEndEdit, which stores it and tells the
 * listeners.
 */
#include "home/icons/groups/IconGroupName.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontStyle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/RenameDialogs.h"
#include "home/icons/groups/IconGroupPanel.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextLocalizationTarget.h"

namespace dirudu {

namespace {

// The length of the UTF-8 sequence that starts with the byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte such as 0x80 counts as one byte, so the walk in CharacterEnds
    // moves on whatever the input.
    return 1;
}

// Byte ends of the string's characters, in order.
std::vector<std::size_t> CharacterEnds(const std::string& text) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size();) {
        // Capped at the string's end, so a sequence that breaks off still ends inside the string.
        // "aé" gives the ends 1 and 3.
        i = std::min(text.size(), i + SequenceLength(static_cast<unsigned char>(text[i])));
        ends.push_back(i);
    }
    return ends;
}

}  // namespace

void IconGroupName::Awake() {
    m_RectTransform = transform().As<engine::RectTransform>();
    if (m_Text) m_OriginFontSize = m_Text->fontSize();
    // The flag keeps a second Awake from subscribing the handlers twice.
    if (!m_InteractiveItem || m_Bound) return;
    m_Bound = true;
    engine::Ref<IconGroupName> self(this);
    m_InteractiveItem->OnClick.Subscribe([self] {
        if (self) self->OnClick();
    });
    m_InteractiveItem->OnHover.Subscribe([self] {
        if (!self || !self->m_Interactable || !self->m_Text) return;
        self->m_Text->SetFontStyle(engine::FontStyle::Bold);
        self->m_Text->SetFontSize(self->m_OriginFontSize + 1);
    });
    m_InteractiveItem->OnOut.Subscribe([self] {
        // The interactable state is not asked here: a title switched off while hovered still gets
        // its normal style back.
        if (!self || !self->m_Text) return;
        self->m_Text->SetFontStyle(engine::FontStyle::Normal);
        self->m_Text->SetFontSize(self->m_OriginFontSize);
    });
}

void IconGroupName::OnDestroy() {
    // The rename dialog outlives the title only until it closes; its answer then goes nowhere.
    m_DialogID = -1;
}

void IconGroupName::SetText(const std::string& name) {
    m_GroupName = name;
    Fit();
}

void IconGroupName::Fit() {
    if (!m_Text) return;
    const float width = m_RectTransform ? m_RectTransform->rect().width : 0.0f;
    m_Text->SetText(AdjustDisplayText(m_GroupName, width));
}

void IconGroupName::SetTextColor(const engine::Color& color) {
    if (m_Text) m_Text->SetColor(color);
}

std::string IconGroupName::AdjustDisplayText(const std::string& str, float maxWidth) {
    if (!m_Text || str.empty()) return str;
    const std::vector<std::size_t> ends = CharacterEnds(str);
    const float limit = maxWidth + m_TextOverflowExtraWidth;
    // Measures by writing each prefix into the text component, longest first, so the caller has to
    // set the result afterwards, as Fit does. "abc" is tried as "abc", "ab" and "a"; the dots are
    // not part of the measured width.
    for (std::size_t count = ends.size(); count >= 1; --count) {
        const std::string prefix = str.substr(0, ends[count - 1]);
        m_Text->SetText(prefix);
        if (m_Text->preferredWidth() < limit) return count == ends.size() ? str : prefix + ELLIPSIS;
    }
    // The early return for an empty string ensures that there is a first end here.
    return str.substr(0, ends.front());
}

void IconGroupName::ChangeLocalizationLanguageKey(bool useDefaultGroupName) {
    engine::Ref<TextLocalizationTarget> target = GetComponent<TextLocalizationTarget>();
    if (!target) return;
    target->languageKey = useDefaultGroupName ? IconGroupPanel::DEFAULT_NAME_KEY : "";
}

void IconGroupName::OnClick() {
    if (!m_Interactable) return;
    // The stored id is not reset when a dialog closes, so the container is asked whether it still
    // has that dialog.
    if (engine::Ref<DialogContainer> container = DialogContainer::Instance())
        if (m_DialogID >= 0 && container->GetDialog(m_DialogID)) return;
    engine::Ref<IconGroupName> self(this);
    auto confirm = [self](const std::string& name) {
        if (self) self->OnEndEdit(name);
    };
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign())
        dialog = RenameGroupDialog_Common::Builder()
                     .SetText(m_GroupName)
                     .SetMessage(Localization::GetText("dialog_rename_group_tip_2") +
                                 Localization::GetText("dialog_rename_group_tip_3"))
                     .SetOnConfirm(confirm)
                     .Create();
    else
        dialog = RenameGroupDialog::Builder().SetText(m_GroupName).SetOnConfirm(confirm).Create();
    if (dialog) m_DialogID = dialog->id;
}

void IconGroupName::OnEndEdit(const std::string& name) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(RENAME_EVENT);
    // Stored before the event is raised, so a listener that reads text() gets the new name.
    SetText(name);
    onEndEdit.Invoke(name);
}

}  // namespace dirudu
