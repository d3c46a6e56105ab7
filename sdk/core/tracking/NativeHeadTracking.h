#pragma once

#include <atomic>
#include <cstdint>

#include "engine/math/Pose.h"
#include "sdk/core/LostTrackingReason.h"

namespace dirudu {

class NativeInterface;

// The native head-tracking module on a session's tracking: head poses by time. Each query acquires
// a tracking pose, reads it and releases it on every path. Present times come from the session's
// native rendering module; before it exists, from the glasses' clock plus the recommended
// prediction. No lock: the handles are atomic, the library locks inside.
class NativeHeadTracking {
public:
    explicit NativeHeadTracking(NativeInterface& nativeInterface) : m_NativeInterface(nativeInterface) {}

    // The holder's tracking handle, and this module's own.
    std::uint64_t TrackingHandle() const;
    std::uint64_t HeadTrackingHandle() const { return m_HeadTrackingHandle.load(); }

    // Creates the module on the tracking; false without a tracking.
    bool Start();
    void Destroy();

    // The glasses' clock; 0 when the library leaves it unset.
    std::uint64_t GetHMDTimeNanos() const;
    // The head pose at a time; without a module the identity and false; a failed read leaves the
    // pose as given and answers false.
    bool GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) const;
    // The head pose at now plus the recommended prediction.
    bool GetHeadPoseRecommend(engine::Pose& pose) const;
    // The head pose at the frame's predicted present time (timestamp), and the lost-tracking reason.
    // Without the modules: an error line, the identity, time 0 and false. No tracking pose yet:
    // PRE_INITIALIZING, the pose as given and true. A pose that cannot be read: false, the pose and
    // time as given, so that the frame keeps its last pose.
    bool GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason, std::uint64_t& timestamp) const;
    // The present time `count` frames after the next one; false without a rendering module.
    bool GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) const;

private:
    // The present time of the frame being prepared.
    std::uint64_t FramePresentTime(std::uint64_t tracking, std::uint64_t head) const;

    NativeInterface& m_NativeInterface;
    std::atomic<std::uint64_t> m_HeadTrackingHandle{0};
};

}  // namespace dirudu
