/*
 * OnLoad requests the facade registered under NAME, then creates the scene object whose
 * DebugToolView component draws the field and runs the commands.
 */
#include "sdk/input/interaction/debugtool/DebugToolModule.h"

#include "engine/core/SceneObject.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/debugtool/DebugToolView.h"

namespace dirudu {

std::shared_ptr<mvc::Facade> DebugToolModule::Facade() const { return mvc::Facade::GetInstance(NAME); }

void DebugToolModule::OnLoad() {
    Facade();
    engine::SceneObject::Create("DebugTool")->AddComponent<DebugToolView>();
}

}  // namespace dirudu
