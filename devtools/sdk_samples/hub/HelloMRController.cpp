/*
 * On a trigger press, casts a ray from the current pointer and instantiates the model at the hit
 * point if the object hit is a tracked plane. A condition that is not met ends the frame's work
 * silently, and nothing is remembered between presses.
 */
#include "devtools/sdk_samples/hub/HelloMRController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/templates/Templates.h"
#include "sdk/core/trackables/TrackableTypes.h"
#include "sdk/core/trackables/ZVTrackable.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void HelloMRController::Update() {
    if (!ZVInput::GetButtonDown(ControllerButton::TRIGGER)) return;
    const engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return;
    // The gaze anchor serves for modes other than Laser. In Laser mode the hand picks the side,
    // with anything but Left counting as right.
    ControllerAnchorEnum which = ControllerAnchorEnum::GazePoseTrackerAnchor;
    if (ZVInput::RaycastMode() == RaycastModeEnum::Laser)
        which = ZVInput::DomainHand() == ControllerHandEnum::Left ? ControllerAnchorEnum::LeftLaserAnchor
                                                                 : ControllerAnchorEnum::RightLaserAnchor;
    const engine::Ref<engine::Transform> anchor = anchors->GetAnchor(which);
    if (!anchor) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(anchor->position(), anchor->forward(), hit, MaxDistance)) return;
    if (!hit.collider) return;
    const engine::Ref<ZVTrackableBehaviour> behaviour = hit.collider->sceneObject()->GetComponent<ZVTrackableBehaviour>();
    if (!behaviour || !behaviour->Trackable) return;
    // The ray gives one hit; if that is not a plane, nothing further along is tried.
    if (behaviour->Trackable->GetTrackableType() != TrackableType::TRACKABLE_PLANE) return;
    // With the identity rotation, neither the surface normal nor the pointer's direction turns the
    // model.
    engine::Templates::Instantiate(modelTemplate, hit.point, engine::Quaternion::identity, behaviour->transform());
}

}  // namespace dirudu
