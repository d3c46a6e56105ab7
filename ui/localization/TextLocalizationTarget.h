#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

// A plain UI text in the current language; a key without text leaves the old text.
class TextLocalizationTarget : public LocalizationTargetBehaviour {
public:
    engine::Ref<engine::Text> m_Txt;

    // Shows the key's text of the current language on the text and keeps it in the language.
    static engine::Ref<engine::Text> Bind(const engine::Ref<engine::Text>& text, const std::string& key);

    void Awake() override;
    void Onlocalization() override;
};

}  // namespace dirudu
