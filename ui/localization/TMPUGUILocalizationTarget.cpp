/*
 * Lets a canvas text switch to another key without waiting for a language change.
 */
#include "ui/localization/TMPUGUILocalizationTarget.h"

#include "ui/localization/Localization.h"

namespace dirudu {

void TMPUGUILocalizationTarget::Awake() {
    TextMeshUILocalizationTarget::Awake();
    UpdateKey(languageKey);
}

void TMPUGUILocalizationTarget::UpdateKey(const std::string& key) {
    languageKey = key;
    // Recorded here because ShowKey does not, so an Onlocalization in the same language returns
    // early.
    m_CurrentLanguageType = Localization::CurrentLanguageType();
    ShowKey();
}

}  // namespace dirudu
