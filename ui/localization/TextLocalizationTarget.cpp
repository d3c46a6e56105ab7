/*
 * Puts a key's text on a plain text component, found in Awake or handed over by Bind, and replaces
 * it on a language change.
 */
#include "ui/localization/TextLocalizationTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TextLocalizationTarget::Awake() {
    m_Txt = GetComponent<engine::Text>();
    if (!m_Txt) DisableForMissingElement("No Text Component!");
}

engine::Ref<engine::Text> TextLocalizationTarget::Bind(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (!text) return text;
    // Shown here directly, since a refresh during AddComponent would run before languageKey is
    // assigned below.
    if (const std::string& shown = Localization::GetText(key); !shown.empty()) text->SetText(shown);
    engine::Ref<TextLocalizationTarget> target = text->sceneObject()->AddComponent<TextLocalizationTarget>();
    target->languageKey = key;
    target->m_Txt = text;
    return text;
}

void TextLocalizationTarget::Onlocalization() {
    // The language counts as taken even when the key has no text, so the old text stays until the
    // next change.
    if (!TakeCurrentLanguage()) return;
    const std::string& text = Localization::GetText(languageKey);
    if (!text.empty() && m_Txt) m_Txt->SetText(text);
}

}  // namespace dirudu
