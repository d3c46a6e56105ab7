/*
 * Keeps a hand's laser in step with its controller. Awake picks the controller side and passes it
 * to the raycaster; while enabled, each controller state update decides whether the laser shows
 * and, if so, moves this object to the controller's pose.
 */
#include "sdk/input/hands/ZVHandPointer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

void ZVHandPointer::Awake() {
    // Any value other than RightHand, None included, becomes the left controller.
    m_controllerHandEnum = handEnum == HandEnum::RightHand ? ControllerHandEnum::Right : ControllerHandEnum::Left;
    if (raycaster) raycaster->SetRelatedHand(m_controllerHandEnum);
}

void ZVHandPointer::OnEnable() {
    ZVInput::OnControllerRecentering += ZVEvent<>::Handler(this, &ZVHandPointer::OnRecentering);
    ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &ZVHandPointer::UpdateTracker);
}

void ZVHandPointer::OnDisable() {
    ZVInput::OnControllerRecentering -= ZVEvent<>::Handler(this, &ZVHandPointer::OnRecentering);
    ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &ZVHandPointer::UpdateTracker);
}

void ZVHandPointer::UpdateTracker() {
    HandsManager& hands = ZVInput::Hands();
    const HandState* state = hands.GetHandState(handEnum);
    // All the conditions are checked afresh at each update, so the laser returns by itself once
    // they hold again. The null test must stay ahead of the pointer test.
    m_PointerEnabled = ZVInput::RaycastersActive() && ZVInput::RaycastMode() == RaycastModeEnum::Laser &&
                       hands.IsRunning() && state && state->pointerPoseValid;
    if (raycaster) raycaster->sceneObject()->SetActive(m_PointerEnabled);
    // While the laser is off this object keeps its last pose.
    if (m_PointerEnabled) TrackPose();
}

void ZVHandPointer::TrackPose() {
    // Both in the world, as the controller tracker places its controller: a rotated parent must
    // not turn the ray away from the hand's.
    transform()->SetPositionAndRotation(ZVInput::GetPosition(m_controllerHandEnum), ZVInput::GetRotation(m_controllerHandEnum));
}

}  // namespace dirudu
