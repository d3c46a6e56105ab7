/*
 * Collects the panel's buttons at Start through the shared menu base.
 */
#include "devtools/sdk_samples/hub/HiddenDebugPanel.h"

namespace dirudu {

void HiddenDebugPanel::Start() { CollectButtons(*this); }

}  // namespace dirudu
