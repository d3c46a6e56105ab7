/*
 * Builds a small riding scene by hand and then loads the riding module into it.
 */
#include "apps/riding/behaviours/TestLoad.h"

#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/modules/ModuleRegistry.h"

namespace dirudu {

engine::Ref<TestLoad> TestLoad::BuildScene() { return engine::SceneObject::Create("TestLoad")->AddComponent<TestLoad>(); }

void TestLoad::Start() {
    engine::Ref<engine::SceneObject> bicycle = engine::SceneObject::Create("Bicycle");
    // The manager comes before the home page, because a TweenScaleWidget registers in OnAwake only
    // if a manager exists by then.
    bicycle->AddComponent<BicycleUIManager>();
    bicycle->transform()->SetLocalPosition(engine::Vector3(-0.24f, 0.0f, 1.019f));
    engine::Templates::Instantiate("BicyclePrefabs/HomePage", bicycle->transform());
    ModuleRegistry::Load(BicycleModule::NAME);
}

}  // namespace dirudu
