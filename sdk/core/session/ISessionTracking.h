#pragma once

#include "sdk/core/tracking/ITrackingDataProvider.h"

namespace dirudu {

// The tracking subsystem as the session, the frame queries and the head pose tracker reach it:
// its lifecycle on the session's threads (creation and start on the SDK worker), the frame's head
// pose on the main thread, mode switches on the worker.
class ISessionTracking : public ITrackingDataProvider {};

}  // namespace dirudu
