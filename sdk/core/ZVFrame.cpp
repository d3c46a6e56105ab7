#include "sdk/core/ZVFrame.h"

#include <atomic>

namespace dirudu {
namespace {
std::atomic<SessionState> s_SessionStatus{SessionState::UnInitialized};
std::atomic<LostTrackingReason> s_LostTrackingReason{LostTrackingReason::PRE_INITIALIZING};
}  // namespace

SessionState ZVFrame::SessionStatus() { return s_SessionStatus.load(); }

LostTrackingReason ZVFrame::LostTrackingReason() { return s_LostTrackingReason.load(); }

void ZVFrame::SetSessionStatus(SessionState state) { s_SessionStatus.store(state); }

void ZVFrame::SetLostTrackingReason(dirudu::LostTrackingReason reason) { s_LostTrackingReason.store(reason); }

}  // namespace dirudu
