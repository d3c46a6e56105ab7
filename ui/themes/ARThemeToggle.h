#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Gives its toggle the theme's transition with its colours or sprites.
class ARThemeToggle : public ARThemeUIBase {
public:
    engine::Ref<engine::Toggle> m_Toggle;

    void UpdateUI() override;
};

}  // namespace dirudu
