#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

// A text on a canvas in the current language and its font; a key without text shows the key
// itself (with a warning), an empty key empties it. It refreshes on enable only once a language
// is loaded.
class TextMeshUILocalizationTarget : public LocalizationTargetBehaviour {
public:
    engine::Ref<engine::Text> m_TxtPro;

    void Awake() override;
    void Onlocalization() override;

protected:
    bool RefreshesOnEnable() const override;
    void ShowKey();
};

}  // namespace dirudu
