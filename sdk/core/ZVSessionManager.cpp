#include "sdk/core/ZVSessionManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu {

engine::Ref<engine::Transform> ZVSessionManager::CenterCameraAnchor() const {
    if (m_HMDPoseTracker && m_HMDPoseTracker->centerAnchor) return m_HMDPoseTracker->centerAnchor;
    if (engine::Ref<engine::Camera> camera = engine::Camera::main()) return camera->transform();
    return {};
}

bool ZVSessionManager::IsInitialized() const {
    const SessionState state = ZVFrame::SessionStatus();
    return state == SessionState::Initialized || state == SessionState::Running || state == SessionState::Paused;
}

}  // namespace dirudu
