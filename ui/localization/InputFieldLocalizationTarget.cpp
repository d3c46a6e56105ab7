#include "ui/localization/InputFieldLocalizationTarget.h"

#include "engine/ui/controls/InputField.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void InputFieldLocalizationTarget::Awake() {
    m_InputField = GetComponent<engine::InputField>();
    if (!m_InputField) DisableForMissingElement("No InputField Component!");
}

void InputFieldLocalizationTarget::Onlocalization() {
    // The language is not taken while the user types, so the field catches up on a later refresh.
    if (!m_InputField || m_InputField->isFocused()) return;
    if (!TakeCurrentLanguage()) return;
    const std::string& text = Localization::GetText(languageKey);
    if (!text.empty()) m_InputField->SetText(text);
}

}  // namespace dirudu
