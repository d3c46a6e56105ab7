#include "sdk/input/hands/HandsManager.h"

#include "sdk/core/ZVDebugger.h"

namespace dirudu {

bool HandsManager::StartHandTracking() {
    ZVDebugger::Warning("[HandsManager] Hand tracking is not available.");
    return false;
}

bool HandsManager::StopHandTracking() { return true; }

}  // namespace dirudu
