#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Gives its UI text the theme's font, size, style, colour and material.
class ARThemeText : public ARThemeUIBase {
public:
    engine::Ref<engine::Text> m_Text;

    void UpdateUI() override;
};

}  // namespace dirudu
