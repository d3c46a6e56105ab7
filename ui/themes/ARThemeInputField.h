#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeImage.h"

namespace dirudu {

// A themed image that also gives its input field the theme's selection colour.
class ARThemeInputField : public ARThemeImage {
public:
    engine::Ref<engine::InputField> m_InputField;

    void UpdateUI() override;
};

}  // namespace dirudu
