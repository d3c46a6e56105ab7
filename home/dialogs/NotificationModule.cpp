#include "home/dialogs/NotificationModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void NotificationModule::OnLoad() { engine::Debug::Log("[NotificationModule] OnLoad"); }

void NotificationModule::OnUnload() { engine::Debug::Log("[NotificationModule] OnUnload"); }

}  // namespace dirudu
