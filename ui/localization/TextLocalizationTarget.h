#pragma once

#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace engine {
class Text;
}

namespace dirudu {

// A plain UI text in the current language; a key without text leaves the old text.
class TextLocalizationTarget : public LocalizationTargetBehaviour {
public:
    engine::Ref<engine::Text> m_Txt;

    void Awake() override;
    void Onlocalization() override;
};

}  // namespace dirudu
