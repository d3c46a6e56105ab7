/*
 * Writes one log line when the module is loaded and another when it is unloaded.
 */
#include "apps/photos/CaptureModules.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void VideoRecordModule::OnLoad() { ZVLogger::Info("[VideoRecordModule] OnLoad"); }
void VideoRecordModule::OnUnload() { ZVLogger::Info("[VideoRecordModule] OnUnload"); }

}  // namespace dirudu
