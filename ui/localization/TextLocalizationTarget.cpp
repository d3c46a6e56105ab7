#include "ui/localization/TextLocalizationTarget.h"

#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TextLocalizationTarget::Awake() {
    m_Txt = GetComponent<engine::Text>();
    if (!m_Txt) DisableForMissingElement("No Text Component!");
}

void TextLocalizationTarget::Onlocalization() {
    if (!TakeCurrentLanguage()) return;
    const std::string& text = Localization::GetText(languageKey);
    if (!text.empty() && m_Txt) m_Txt->SetText(text);
}

}  // namespace dirudu
