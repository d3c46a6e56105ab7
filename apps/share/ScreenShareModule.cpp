#include "apps/share/ScreenShareModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void ScreenShareModule::OnLoad() { engine::Debug::Log("[ScreenShareModule] OnLoad"); }

void ScreenShareModule::OnUnload() { engine::Debug::Log("[ScreenShareModule] OnUnload"); }

}  // namespace dirudu
