#include "home/dialogs/DialogModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void DialogModule::OnLoad() { engine::Debug::Log("[DialogModule] OnLoad"); }

void DialogModule::OnUnload() { engine::Debug::Log("[DialogModule] OnUnload"); }

}  // namespace dirudu
