#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Pose.h"
#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class NativeMapping;

// One native world anchor on its own scene object "ZVWorldAnchor" (kept across scene loads):
// the store's refresh moves the object to the anchor's pose while it is tracked, and parks it far
// away at (10000, 10000, 10000) while it is not. Main thread.
class ZVWorldAnchor : public engine::Behaviour {
public:
    using OnTrackingChangedDelegate = std::function<void(ZVWorldAnchor& worldAnchor, bool located)>;
    static constexpr float kParkedCoordinate = 10000.0f;

    bool isLocated() const { return m_IsLocated; }
    std::uint64_t AnchorNativeHandle() const { return m_AnchorNativeHandle; }
    // Raised once per change of the tracking state, with whether it now tracks.
    std::vector<OnTrackingChangedDelegate> OnTrackingChanged;

    TrackingState GetTrackingState();
    virtual engine::Pose GetCenterPose();
    void OnUpdateState();
    int GetNativeSpatialAnchorPtr() const;
    // The wrapper stays the store's: once the store let it go, the anchor reads as stopped.
    void SetNativeSpatialAnchorPtr(std::uint64_t handle, const std::shared_ptr<NativeMapping>& mapping);

private:
    bool m_IsLocated = false;
    std::uint64_t m_AnchorNativeHandle = 0;
    std::weak_ptr<NativeMapping> m_NativeInterface;
    TrackingState m_TrackingState = TrackingState::Tracking;
};

}  // namespace dirudu
