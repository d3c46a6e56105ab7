#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

// An input field's preset text in the current language; never overwrites a field being edited.
class InputFieldLocalizationTarget : public LocalizationTargetBehaviour {
public:
    engine::Ref<engine::InputField> m_InputField;

    void Awake() override;
    void Onlocalization() override;
};

}  // namespace dirudu
