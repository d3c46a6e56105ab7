#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class ZVAnchor;
class ZVTrackableSubsystem;

// A plane or image the native library found, one object per native handle for the session. While
// the session is not running it answers from its cache or with defaults, never through the
// library. Main thread.
class ZVTrackable : public std::enable_shared_from_this<ZVTrackable> {
public:
    explicit ZVTrackable(std::uint64_t nativeHandle) : TrackableNativeHandle(nativeHandle) {}
    virtual ~ZVTrackable() = default;
    ZVTrackable(const ZVTrackable&) = delete;
    ZVTrackable& operator=(const ZVTrackable&) = delete;

    const std::uint64_t TrackableNativeHandle;

    // The session's trackable subsystem, taken on first use and kept.
    ZVTrackableSubsystem* TrackableSubsystem();
    // The low 16 bits of the native identifier: for an image, its index in the database.
    int GetDataBaseIndex();
    TrackingState GetTrackingState();
    TrackableType GetTrackableType();
    virtual engine::Pose GetCenterPose() { return engine::Pose::identity; }
    // The anchor of this trackable's database index (made when there is none).
    engine::Ref<ZVAnchor> CreateAnchor();

protected:
    static bool SessionRunning();

    ZVTrackableSubsystem* m_TrackableSubsystem = nullptr;
    TrackableType trackableType = TrackableType::TRACKABLE_BASE;
};

}  // namespace dirudu
