#include "apps/share/ServiceModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void ServiceModule::OnLoad() { engine::Debug::Log("[ServiceModule] OnLoad"); }

void ServiceModule::OnUnload() { engine::Debug::Log("[ServiceModule] OnUnload"); }

}  // namespace dirudu
