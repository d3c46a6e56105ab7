#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Tints what its object draws with a colour of the theme: a UI image (and its own material), a
// raw image, a sprite renderer or a mesh renderer's material, the first one found in that order.
class ARThemeColor : public ARThemeUIBase {
public:
    engine::Ref<engine::Component> Render;

    void UpdateUI() override;
};

}  // namespace dirudu
