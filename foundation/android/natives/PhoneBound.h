#pragma once

#include "phone/JavaObject.h"

namespace dirudu {

// Whether a kept handle belongs to the phone running now. Handles are kept for the life of the
// phone's process; the simulator can stop one phone and start another in the same run.
bool IsFromRunningPhone(const phone::JavaObject& object);

} // namespace dirudu
