/*
 * Both button methods lead to one setter, which edits the plane mode in the session's current
 * configuration and submits that same object again.
 */
#include "devtools/sdk_samples/display/SwitchPlaneDetect.h"

#include <memory>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ZVSessionBehaviour.h"

namespace dirudu {

void SwitchPlaneDetect::EnablePlaneDetect() { SwitchPlaneDetectConfig(true); }

void SwitchPlaneDetect::DisablePlaneDetect() { SwitchPlaneDetectConfig(false); }

void SwitchPlaneDetect::SwitchPlaneDetectConfig(bool flag) {
    ZVSessionManager& session = ZVSessionManager::Instance();
    const engine::Ref<ZVSessionBehaviour> behaviour = session.SessionBehaviour();
    // A missing session behaviour and a behaviour without a configuration both come out as null,
    // so one test covers them and the call ends with a warning.
    const std::shared_ptr<ZVSessionConfig> config = behaviour ? behaviour->SessionConfig : nullptr;
    if (!config) {
        ZVDebugger::Warning("[SwitchPlaneDetect] No session configuration to change.");
        return;
    }
    config->PlaneFindingMode = flag ? TrackablePlaneFindingMode::HORIZONTAL : TrackablePlaneFindingMode::DISABLE;
    session.SetConfiguration(config);
}

}  // namespace dirudu
