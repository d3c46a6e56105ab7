#pragma once

#include "engine/core/Behaviour.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/GlassesDisconnectReason.h"
#include "sdk/core/device/GlassesEventType.h"

namespace dirudu {

class DIRoraveError;

// Logs the session's and the device's events from the moment it wakes until it goes. The
// disconnect line comes on the library's thread.
class SessionEventsListener : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    ZVEvent<TrackingType, TrackingType>::Handler m_ModeChanged;
    ZVEvent<>::Handler m_PoseReady;
    ZVEvent<>::Handler m_LostTracking;
    ZVEvent<GlassesDisconnectReason>::Handler m_Disconnect;
    ZVEvent<GlassesEventType>::Handler m_StateChanged;
    ZVEvent<const DIRoraveError&>::Handler m_KernalError;
};

}  // namespace dirudu
