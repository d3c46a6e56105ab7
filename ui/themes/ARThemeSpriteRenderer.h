#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Gives its sprite renderer the theme's sprite, colour, material (when the entry has one) and
// draw mode.
class ARThemeSpriteRenderer : public ARThemeUIBase {
public:
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;

    void UpdateUI() override;
};

}  // namespace dirudu
