#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/themes/ARThemeUIBase.h"

namespace dirudu {

// Shows or hides an object by a flag of the theme.
class ARThemeActiveObject : public ARThemeUIBase {
public:
    engine::Ref<engine::SceneObject> targetObj;

    void UpdateUI() override;
};

}  // namespace dirudu
