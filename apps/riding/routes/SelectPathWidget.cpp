/*
 * Keeps the last continent key and turns it into the localized title, setting the text again
 * whenever the panel is enabled.
 */
#include "apps/riding/routes/SelectPathWidget.h"

#include <algorithm>
#include <cctype>

#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ConstantData.h"
#include "engine/ui/Text.h"
#include "intake/AsciiCase.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void SelectPathWidget::Awake() { OnAwake(*this); }

void SelectPathWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void SelectPathWidget::OnEnable() {
    if (!m_CurrentContinentKey.empty()) ChangeContinentTitle(m_CurrentContinentKey);
}

void SelectPathWidget::ChangeContinentTitle(const std::string& continent) {
    // Stored before the text is checked and in its given case, so OnEnable can repeat the call
    // even if no text was there.
    m_CurrentContinentKey = continent;
    const std::string key = intake::ToLowerAscii(continent);
    if (m_ContinentText) m_ContinentText->SetText(Localization::GetText(ConstantData::ContinentKey + key));
}

}  // namespace dirudu
