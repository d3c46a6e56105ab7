/*
 * Passes each button press to the session's head tracker as a request for one mode. The outcome
 * comes back through a callback that writes a log line. The tracker is looked up at each press,
 * and when there is none, the press does nothing and logs nothing.
 */
#include "devtools/sdk_samples/tracking/ChangeModeController.h"

#include <string>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

// Makes the callback for one request. It keeps the bare pointer to the name, so the text must
// outlive the request, as the string literals below do. It holds no reference to the controller
// and can therefore run after the controller is destroyed.
ZVHMDPoseTracker::OnTrackingModeChanged Logger(const char* name) {
    return [name](TrackingModeChangedResult result) {
        ZVDebugger::Info(std::string("[ChangeModeController] ") + name + " result:" + (result.success ? "True" : "False"));
    };
}

}  // namespace

void ChangeModeController::ChangeTo6Dof() {
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->ChangeTo6Dof(Logger("ChangeTo6Dof"), false);
}

void ChangeModeController::ChangeTo3Dof() {
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->ChangeTo3Dof(Logger("ChangeTo3Dof"), false);
}

void ChangeModeController::ChangeTo0Dof() {
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->ChangeTo0Dof(Logger("ChangeTo0Dof"), false);
}

void ChangeModeController::ChangeTo0DofStable() {
    if (engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker())
        tracker->ChangeTo0DofStable(Logger("ChangeTo0DofStable"), false);
}

}  // namespace dirudu
