#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "sdk/core/tracking/ITrackingDataProvider.h"

namespace dirudu {

class NativeInterface;

// The tracking's data from the native tracking and head-tracking wrappers of the current session's
// native holder. The holder is taken, and the native tracking created when it has none, by the
// mode's initialisation and by Start, so that a tracking stopped and started again, or started for
// a session made anew, tracks again (a re-created tracking gets the mode last initialised). Queries
// before any holder answer as wrappers without modules do. Any thread.
class ZVTrackingDataProvider : public ITrackingDataProvider {
public:
    // Start: native tracking, then head tracking. Stop: head tracking destroyed, then the tracking.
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

    // The holder whose wrappers answer now.
    std::shared_ptr<NativeInterface> Native() const;

private:
    // The current session's holder (given one when it has none), its native tracking created when
    // missing; `created` tells whether it was.
    std::shared_ptr<NativeInterface> Bind(bool& created);

    mutable std::mutex m_Lock;
    std::shared_ptr<NativeInterface> m_Native;
    std::optional<TrackingMode> m_Mode;
};

}  // namespace dirudu
