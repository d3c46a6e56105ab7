#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

// A text mesh in the space, in the current language and its font; a key without text empties it.
class TextMeshLocalizationTarget : public LocalizationTargetBehaviour {
public:
    engine::Ref<engine::TextMesh> m_TxtPro;

    void Awake() override;
    void Onlocalization() override;
};

}  // namespace dirudu
