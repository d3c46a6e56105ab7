#pragma once

#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace engine {
class Text;
}

namespace dirudu {

// Gives its UI text the theme's font, size, style, colour and material.
class ARThemeText : public ARThemeUIBase {
public:
    engine::Ref<engine::Text> m_Text;

    void UpdateUI() override;
};

}  // namespace dirudu
