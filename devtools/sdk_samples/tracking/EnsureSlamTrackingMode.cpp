/*
 * Brings head tracking into the configured mode once the session has a tracker. The work runs in a
 * coroutine, so waiting and repeating do not block the scene. It ends when the mode is already
 * right or a request returns true.
 */
#include "devtools/sdk_samples/tracking/EnsureSlamTrackingMode.h"

#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

// The tracker's answer decides whether the caller tries again; no callback is needed for that.
bool Request(ZVHMDPoseTracker& tracker, TrackingType type) {
    switch (type) {
        case TrackingType::Tracking6Dof: return tracker.ChangeTo6Dof(nullptr, false);
        case TrackingType::Tracking3Dof: return tracker.ChangeTo3Dof(nullptr, false);
        case TrackingType::Tracking0Dof: return tracker.ChangeTo0Dof(nullptr, false);
        case TrackingType::Tracking0DofStable: return tracker.ChangeTo0DofStable(nullptr, false);
    }
    // Reached for a value outside the four modes; true ends the caller's loop, which would
    // otherwise repeat for ever.
    return true;
}

}  // namespace

void EnsureSlamTrackingMode::Start() { StartCoroutine(EnsureTrackingType(m_TrackingType)); }

engine::Routine EnsureSlamTrackingMode::EnsureTrackingType(TrackingType) {
    // The session finds its tracker as it is created, which may come after this scene's start.
    engine::Ref<ZVHMDPoseTracker> tracker;
    while (!(tracker = ZVSessionManager::Instance().HMDPoseTracker())) co_await engine::NextFrame{};
    if (tracker->TrackingMode() == m_TrackingType) co_return;
    while (true) {
        // Looked up again on each pass, because the tracker may change or vanish while the
        // coroutine is suspended. A missing tracker counts like a refused request and leads to
        // another try after the end of the frame.
        tracker = ZVSessionManager::Instance().HMDPoseTracker();
        if (tracker && Request(*tracker, m_TrackingType)) co_return;
        co_await engine::EndOfFrame{};
    }
}

}  // namespace dirudu
