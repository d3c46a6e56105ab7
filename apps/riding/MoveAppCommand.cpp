/*
 * Answers the move notification by selecting the interactive item on the riding scene's parent
 * object; the position in the body is not used.
 */
#include "apps/riding/MoveAppCommand.h"

#include "apps/riding/BicycleCommon.h"
#include "engine/core/SceneObject.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void MoveAppCommand::Execute(const mvc::Notification& notification) {
    (void)notification;
    engine::Ref<engine::SceneObject> parent = BicycleCommon::Parent();
    engine::Ref<ARInteractiveItem> item = parent ? parent->GetComponent<ARInteractiveItem>() : engine::Ref<ARInteractiveItem>();
    // An item that is already selected is left alone, so a repeated click does not trigger the
    // selection a second time.
    if (item && !item->IsBeingSelected()) item->TriggerAutoSelect();
}

}  // namespace dirudu
