#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeImage.h"

namespace dirudu {

// A themed image that also gives its button the theme's transition with its colours or sprites.
class ARThemeButton : public ARThemeImage {
public:
    engine::Ref<engine::Button> m_Button;

    void UpdateUI() override;
};

}  // namespace dirudu
