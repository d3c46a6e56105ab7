/*
 * Guards the provider's lifecycle with two flags: running, which Pause clears and Resume sets, and
 * m_Started, which lasts from Start to Stop. Poses, times, modes and recentring go straight to the
 * provider without looking at either flag.
 */
#include "sdk/core/tracking/ZVTrackingSubsystem.h"

namespace dirudu {

ZVTrackingSubsystem::ZVTrackingSubsystem(ZVTrackingSubsystemDescriptor* descriptor)
    : IntegratedSubsystem<ZVTrackingSubsystemDescriptor>(descriptor) {}

void ZVTrackingSubsystem::Start() {
    if (running()) return;
    SetRunning(true);
    m_Started.store(true);
    m_Provider.Start();
}

void ZVTrackingSubsystem::Pause() {
    if (!running()) return;
    // m_Started stays true here, which is how Stop can still act on a paused tracking.
    SetRunning(false);
    m_Provider.Pause();
}

void ZVTrackingSubsystem::Resume() {
    if (running()) return;
    SetRunning(true);
    m_Provider.Resume();
}

void ZVTrackingSubsystem::Stop() {
    // Tests m_Started instead of running(): after Start and Pause, running is false but the
    // exchange yields true, so the provider is stopped. A second Stop gets false and returns.
    if (!m_Started.exchange(false)) return;
    SetRunning(false);
    m_Provider.Stop();
}

bool ZVTrackingSubsystem::GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) {
    return m_Provider.GetHeadPose(pose, timestamp);
}

std::uint64_t ZVTrackingSubsystem::GetHMDTimeNanos() { return m_Provider.GetHMDTimeNanos(); }

bool ZVTrackingSubsystem::GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason,
                                                  std::uint64_t& timestamp) {
    return m_Provider.GetFramePresentHeadPose(pose, lostReason, timestamp);
}

bool ZVTrackingSubsystem::GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) {
    return m_Provider.GetFramePresentTimeByCount(count, timestamp);
}

bool ZVTrackingSubsystem::InitTrackingMode(TrackingMode mode) { return m_Provider.InitTrackingMode(mode); }

bool ZVTrackingSubsystem::SwitchTrackingMode(TrackingMode mode) { return m_Provider.SwitchTrackingMode(mode); }

void ZVTrackingSubsystem::Recenter() { m_Provider.Recenter(); }

}  // namespace dirudu
