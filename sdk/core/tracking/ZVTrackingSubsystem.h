#pragma once

#include <atomic>
#include <string>

#include "sdk/core/subsystems/IntegratedSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/core/tracking/ZVTrackingDataProvider.h"

namespace dirudu {

class ZVTrackingSubsystemDescriptor;

// The session's door to the native tracking, one per process: a lifecycle guard over the tracking's
// data provider, to which everything else is forwarded whatever the state. Start and Resume act
// only when not running, Pause only when running; Stop acts whenever the native modules are alive,
// paused included, so that a session destroyed while paused leaves none behind.
class ZVTrackingSubsystem : public IntegratedSubsystem<ZVTrackingSubsystemDescriptor>, public ISessionTracking {
public:
    explicit ZVTrackingSubsystem(ZVTrackingSubsystemDescriptor* descriptor);

    void Start() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

    bool GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) override;
    std::uint64_t GetHMDTimeNanos() override;
    bool GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason,
                                 std::uint64_t& timestamp) override;
    bool GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) override;
    bool InitTrackingMode(TrackingMode mode) override;
    bool SwitchTrackingMode(TrackingMode mode) override;
    void Recenter() override;

    ZVTrackingDataProvider& Provider() { return m_Provider; }

private:
    ZVTrackingDataProvider m_Provider;
    // Started and not stopped since.
    std::atomic<bool> m_Started{false};
};

// The registered kind of the tracking: "Subsystem.Tracking".
class ZVTrackingSubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVTrackingSubsystem> {
public:
    static constexpr const char* Name = "Subsystem.Tracking";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
