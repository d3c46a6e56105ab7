/*
 * Moves a scene object along with a native anchor. OnUpdateState reads the tracking state, which
 * may raise OnTrackingChanged, and then either parks the object or applies the converted native
 * pose. The native wrapper is held weakly, so SetNativeSpatialAnchorPtr must supply it first and
 * its owner must keep it alive.
 */
#include "sdk/extensions/anchors/ZVWorldAnchor.h"

#include "engine/core/Transform.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/extensions/anchors/NativeMapping.h"

namespace dirudu {

TrackingState ZVWorldAnchor::GetTrackingState() {
    const std::shared_ptr<NativeMapping> mapping = m_NativeInterface.lock();
    const TrackingState state = mapping ? mapping->GetTrackingState(m_AnchorNativeHandle) : TrackingState::Stopped;
    // m_TrackingState starts as Tracking, so an anchor whose first reading is something else
    // raises the event with false.
    if (state != m_TrackingState && !OnTrackingChanged.empty()) {
        // A copy: a handler may add or remove handlers.
        const std::vector<OnTrackingChangedDelegate> handlers = OnTrackingChanged;
        for (const OnTrackingChangedDelegate& handler : handlers)
            if (handler) handler(*this, state == TrackingState::Tracking);
    }
    m_TrackingState = state;
    return state;
}

engine::Pose ZVWorldAnchor::GetCenterPose() {
    const std::shared_ptr<NativeMapping> mapping = m_NativeInterface.lock();
    const engine::Pose native = mapping ? mapping->GetAnchorPose(m_AnchorNativeHandle) : engine::Pose::identity;
    return sdk::ConversionUtility::ApiWorldToEngineWorld(native);
}

void ZVWorldAnchor::OnUpdateState() {
    // Handlers run inside this call, before the transform and m_IsLocated change: a handler told
    // true can still see isLocated() false and the parked position.
    if (GetTrackingState() != TrackingState::Tracking) {
        m_IsLocated = false;
        transform()->SetPosition({kParkedCoordinate, kParkedCoordinate, kParkedCoordinate});
        return;
    }
    const engine::Pose pose = GetCenterPose();
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    m_IsLocated = true;
}

int ZVWorldAnchor::GetNativeSpatialAnchorPtr() const { return NativeMapping::GetAnchorNativeID(m_AnchorNativeHandle); }

void ZVWorldAnchor::SetNativeSpatialAnchorPtr(std::uint64_t handle, const std::shared_ptr<NativeMapping>& mapping) {
    m_AnchorNativeHandle = handle;
    m_NativeInterface = mapping;
}

}  // namespace dirudu
