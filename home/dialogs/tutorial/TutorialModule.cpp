#include "home/dialogs/tutorial/TutorialModule.h"

#include "engine/app/Debug.h"

namespace dirudu {

void TutorialModule::OnLoad() { engine::Debug::Log("[TutorialModule] OnLoad"); }

void TutorialModule::OnUnload() { engine::Debug::Log("[TutorialModule] OnUnload"); }

}  // namespace dirudu
