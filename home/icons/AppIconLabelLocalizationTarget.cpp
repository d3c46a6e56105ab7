/*
 * Finds the label on waking, a UI text before a 3D text, and on a new language writes the entry's
 * label and that language's font to it.
 */
#include "home/icons/AppIconLabelLocalizationTarget.h"

#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "framework/applist/AppInfo.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void AppIconLabelLocalizationTarget::Awake() {
    m_TxtProUGUI = GetComponent<engine::Text>();
    if (!m_TxtProUGUI) m_TxtPro = GetComponent<engine::TextMesh>();
    if (!m_TxtProUGUI && !m_TxtPro)
        DisableForMissingElement("[AppIconLabelLocalizationTarget] No TextMeshPro component!");
}

bool AppIconLabelLocalizationTarget::RefreshesOnEnable() const { return Localization::IsInited(); }

void AppIconLabelLocalizationTarget::Onlocalization() {
    if (TakeCurrentLanguage()) UpdateLabelText();
}

void AppIconLabelLocalizationTarget::UpdateLabelText() {
    // Without an entry or package name the shown text stays and only the font is set.
    if (appInfo && !appInfo->packageName.empty()) {
        // Refreshes appInfo->label, so it has to come before the two reads below.
        appInfo->UpdateLocalizationLabel();
        if (m_TxtProUGUI) m_TxtProUGUI->SetText(appInfo->label);
        if (m_TxtPro) m_TxtPro->SetText(appInfo->label);
    }
    engine::Ref<engine::Font> font = Localization::GetTextMeshFont();
    if (m_TxtProUGUI) m_TxtProUGUI->SetFont(font);
    if (m_TxtPro) m_TxtPro->SetFont(font);
}

}  // namespace dirudu
