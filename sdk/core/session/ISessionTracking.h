#pragma once

#include "sdk/core/TrackingMode.h"
#include "sdk/core/subsystems/ILifecycle.h"

namespace dirudu {

// What the session asks of the tracking subsystem, besides its lifecycle. Called on the SDK
// worker thread.
class ISessionTracking : public ILifecycle {
public:
    // Chooses the mode the tracking starts in; true when the library took it.
    virtual bool InitTrackingMode(TrackingMode mode) = 0;
    virtual void Recenter() = 0;
};

}  // namespace dirudu
