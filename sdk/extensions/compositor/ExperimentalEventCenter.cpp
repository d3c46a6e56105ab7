#include "sdk/extensions/compositor/ExperimentalEventCenter.h"

#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu::experimental {

// The input layer's centre collects the same three raycasters below the rig's anchors; this one
// only differs in ignoring the hand it is asked for.
engine::Ref<ZVPointerRaycaster> ZVEventCenter::GetRaycaster(ControllerHandEnum /*hand*/) {
    return dirudu::ZVEventCenter::GetRaycaster(ZVInput::DomainHand());
}

engine::Ref<engine::SceneObject> ZVEventCenter::GetCurrentRaycastTarget() {
    const engine::Ref<ZVPointerRaycaster> raycaster = GetRaycaster(ZVInput::DomainHand());
    if (!raycaster) return {};
    const engine::RaycastResult hit = raycaster->FirstRaycastResult();
    return hit.isValid() ? hit.gameObject : engine::Ref<engine::SceneObject>();
}

}  // namespace dirudu::experimental
