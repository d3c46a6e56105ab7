#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {
class ZVPointerRaycaster;
}  // namespace dirudu

// The compositor's own, experimental look-up of the pointer, kept apart from the input layer's
// event centre of the same name.
namespace dirudu::experimental {

class ZVEventCenter {
public:
    // The current pointer raycaster: the gaze's in gaze mode, the domain hand's laser in laser
    // mode. The hand argument does not choose it.
    static engine::Ref<ZVPointerRaycaster> GetRaycaster(ControllerHandEnum hand);
    // The object of the current raycaster's first valid result, or none.
    static engine::Ref<engine::SceneObject> GetCurrentRaycastTarget();
};

}  // namespace dirudu::experimental
