#include "sdk/core/ZVFrame.h"

#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

SessionState ZVFrame::SessionStatus() { return ZVSessionManager::Instance().sessionState(); }

LostTrackingReason ZVFrame::LostTrackingReason() { return ZVSessionManager::Instance().lostTrackingReason(); }

void ZVFrame::SetSessionStatus(SessionState state) { ZVSessionManager::Instance().SetSessionState(state); }

void ZVFrame::SetLostTrackingReason(dirudu::LostTrackingReason reason) {
    ZVSessionManager::Instance().SetLostTrackingReason(reason);
}

engine::Pose ZVFrame::HeadPose() { return engine::Pose::identity; }

std::uint64_t ZVFrame::CurrentPoseTimeStamp() { return 0; }

engine::Matrix4x4 ZVFrame::GetWorldMatrixFromEngineToNative() { return engine::Matrix4x4::identity; }

}  // namespace dirudu
