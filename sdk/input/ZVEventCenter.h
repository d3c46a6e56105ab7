#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ControllerHandEnum.h"
#include "sdk/input/visuals/ControllerAnchorEnum.h"

namespace dirudu {

class ZVPointerRaycaster;

// The home space's access to the pointer raycasters of the gaze and of the two lasers: which is
// the pointer now and what it hits, a temporary block of all of them, and whether the current
// touch-pad press has become a scroll. Initialised on first use from the raycasters below the
// input rig's anchors; an anchor without one is looked for again on later calls. Main thread.
class ZVEventCenter {
public:
    static constexpr float JUDGE_TOUCH_SCROLL_DISTANCE = 0.08f;

    // The raycaster of the domain hand.
    static engine::Ref<ZVPointerRaycaster> GetRaycaster();
    // Laser mode: the hand's laser; gaze mode: the gaze raycaster for either hand.
    static engine::Ref<ZVPointerRaycaster> GetRaycaster(ControllerHandEnum hand);
    // The current raycaster's first valid result, else an empty one.
    static engine::RaycastResult GetCurrentRaycastHit();
    // The object under the pointer, or none.
    static engine::Ref<engine::SceneObject> GetCurrentRaycastTarget();
    // Blocking shortens the far distance to just past the near distance; unblocking restores the
    // far distance the raycaster had when the centre found it.
    static void SetRaycasterTempBlockEnabled(bool blockRaycast);
    static void SetRaycasterTempBlockEnabled(ControllerAnchorEnum controllerAnchor, bool blockRaycast);
    static bool IsTouchScrolling();

    // Forgets the raycasters and the scroll state: for test fixtures.
    static void Reset();

private:
    static void Initialize();
    static void OnInputUpdated();
};

}  // namespace dirudu
