/*
 * Switches its whole object on or off with the recording state; Awake leaves it off until
 * ChangeState turns it on.
 */
#include "apps/riding/behaviours/RecordStateIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace dirudu {

void RecordStateIcon::Awake() {
    icon = GetComponent<engine::Image>();
    sceneObject()->SetActive(false);
}

void RecordStateIcon::ChangeState(bool isactive) {
    sceneObject()->SetActive(isactive);
    if (icon) icon->SetColor(isactive ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}

}  // namespace dirudu
