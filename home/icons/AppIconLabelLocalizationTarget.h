#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

class AppInfo;

// An application icon's label in the current language: on every language change the entry asks
// Android for its label in that language, and each label present shows it in the language's font.
// Without a label of either kind it says so and switches itself off. Main thread.
class AppIconLabelLocalizationTarget : public LocalizationTargetBehaviour {
public:
    // Set by the icon.
    std::shared_ptr<AppInfo> appInfo;
    engine::Ref<engine::Text> m_TxtProUGUI;
    engine::Ref<engine::TextMesh> m_TxtPro;

    void Awake() override;
    void Onlocalization() override;
    void UpdateLabelText();

protected:
    bool RefreshesOnEnable() const override;
};

}  // namespace dirudu
