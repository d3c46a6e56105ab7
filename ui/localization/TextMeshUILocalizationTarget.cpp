/*
 * Shows a key's text and font on a canvas text. Onlocalization skips a language already shown,
 * while ShowKey draws without that check and can be called directly after a key change.
 */
#include "ui/localization/TextMeshUILocalizationTarget.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TextMeshUILocalizationTarget::Awake() {
    m_TxtPro = GetComponent<engine::Text>();
    if (!m_TxtPro) DisableForMissingElement("[TextMeshUILocalizationTarget] No Text Component!");
}

// Until Localization is initialised, enabling takes no language, so the first Onlocalization
// afterwards is not skipped on its account.
bool TextMeshUILocalizationTarget::RefreshesOnEnable() const { return Localization::IsInited(); }

void TextMeshUILocalizationTarget::Onlocalization() {
    if (!TakeCurrentLanguage()) return;
    ShowKey();
}

void TextMeshUILocalizationTarget::ShowKey() {
    if (!m_TxtPro) return;
    // Returns before the font is set, so an empty key leaves the font as it was.
    if (languageKey.empty()) {
        m_TxtPro->SetText(std::string());
        return;
    }
    const std::string& text = Localization::GetText(languageKey);
    if (text.empty()) {
        ZVDebugger::Warning("[TextMeshUILocalizationTarget] unknown key: " + languageKey);
        m_TxtPro->SetText(languageKey);
    } else {
        m_TxtPro->SetText(text);
    }
    m_TxtPro->SetFont(Localization::GetTextMeshFont());
}

}  // namespace dirudu
