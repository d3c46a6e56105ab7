/*
 * Registers a click action at its start and removes it when destroyed, so that the input system
 * does not call into a component that is gone.
 */
#include "devtools/sdk_samples/tracking/CameraResetController.h"

#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void CameraResetController::Start() {
    // Kept in a member because the removal in OnDestroy has to name the same action that was
    // added.
    m_Click = ControllerState::ButtonAction([this] { ResetCameraToOrigin(true); });
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::APP, m_Click);
}

void CameraResetController::OnDestroy() {
    if (m_Click) ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::APP, m_Click);
}

void CameraResetController::ResetCameraToOrigin(bool resetPitch) {
    // Without a tracker the click has no effect.
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->ResetWorldMatrix(resetPitch);
}

}  // namespace dirudu
