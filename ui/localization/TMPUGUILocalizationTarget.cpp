#include "ui/localization/TMPUGUILocalizationTarget.h"

#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TMPUGUILocalizationTarget::UpdateKey(const std::string& key) {
    m_Key = key;
    engine::Ref<engine::Text> text = GetComponent<engine::Text>();
    if (!text) return;
    if (key.empty()) {
        text->SetText(std::string());
        return;
    }
    std::string localized = Localization::GetText(key);
    text->SetText(localized.empty() ? key : localized);
}

}  // namespace dirudu
