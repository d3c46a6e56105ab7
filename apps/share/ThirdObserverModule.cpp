#include "apps/share/ThirdObserverModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void ThirdObserverModule::OnLoad() { engine::Debug::Log("[ThirdObserverModule] OnLoad"); }

void ThirdObserverModule::OnUnload() { engine::Debug::Log("[ThirdObserverModule] OnUnload"); }

}  // namespace dirudu
