/*
 * Keeps one process-wide flag that callers read and write through the reference.
 */
#include "home/shell/AppStartProxy.h"

namespace dirudu {

bool& AppStartProxy::MainMenuInitialized() {
    static bool s_Initialized = false;
    return s_Initialized;
}

}  // namespace dirudu
