#pragma once

#include <string>

#include "framework/uikit/ILocalizedTextTarget.h"
#include "ui/localization/TextMeshUILocalizationTarget.h"

namespace dirudu {

// A canvas text whose key views can re-point: it shows its template's key once when created,
// and UpdateKey shows another key at once, in the current language.
class TMPUGUILocalizationTarget : public TextMeshUILocalizationTarget, public ILocalizedTextTarget {
public:
    void Awake() override;
    void UpdateKey(const std::string& key) override;
};

}  // namespace dirudu
