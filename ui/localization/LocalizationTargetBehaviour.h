#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "ui/localization/ILocalizationTarget.h"

namespace dirudu {

// Base of the components that bind one text element of a view to one key: registered with the
// localisation while enabled, each shows every language once.
class LocalizationTargetBehaviour : public engine::Behaviour, public ILocalizationTarget {
public:
    // Set in the view's template.
    std::string languageKey;

    const std::optional<std::string>& CurrentLanguageType() const override { return m_CurrentLanguageType; }

    // Registers, then refreshes when RefreshesOnEnable says so.
    void OnEnable() override;
    void OnDisable() override;
    ~LocalizationTargetBehaviour() override;

protected:
    virtual bool RefreshesOnEnable() const { return true; }
    // Takes the current language; false when the target shows it already.
    bool TakeCurrentLanguage();
    // Logs the error and switches the component off; for a missing text element.
    void DisableForMissingElement(const char* message);

    std::optional<std::string> m_CurrentLanguageType;
};

}  // namespace dirudu
