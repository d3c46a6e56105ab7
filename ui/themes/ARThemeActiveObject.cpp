/*
 * Applies the theme's flag to the target; without a flag its state stays.
 */
#include "ui/themes/ARThemeActiveObject.h"

#include "engine/core/SceneObject.h"

namespace dirudu {

void ARThemeActiveObject::UpdateUI() {
    const std::optional<bool> show = GetFlexibleFlag();
    if (show && targetObj) targetObj->SetActive(*show);
}

}  // namespace dirudu
