/*
 * Polls the button on each update to enable or disable the mask image; a missing or inactive
 * button turns the mask off.
 */
#include "home/icons/storage/AppIconRecycleAreaMask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "home/icons/storage/AppIconRecycleButton.h"

namespace dirudu {

void AppIconRecycleAreaMask::Update() {
    if (!maskImg) return;
    const bool lit = appIconRecycleButton && appIconRecycleButton->sceneObject()->activeInHierarchy() &&
                     appIconRecycleButton->IsHoveringByAppIcon();
    maskImg->SetEnabled(lit);
}

}  // namespace dirudu
