#include "apps/riding/RidingRegistrations.h"

#include <memory>

#include "apps/riding/BicycleModule.h"
#include "apps/riding/RemindForwardWidget.h"
#include "apps/riding/RidingAppService.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/modules/ModuleRegistry.h"

namespace dirudu {

void RidingRegistrations::Register() {
    ModuleRegistry::Register(BicycleModule::NAME, [] { return std::make_shared<BicycleModule>(); });
    RidingApp::Register(std::make_shared<RidingAppService>());
}

void RidingRegistrations::RegisterTemplates() {
    engine::Templates::Register(RidingApp::BICYCLE_PARENT, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("BicycleParent");
        root->SetActive(false);
        return root;
    });
    engine::Templates::Register(RemindForwardWidget::TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("RemindForwardWidget");
        root->AddComponent<RemindForwardWidget>();
        return root;
    });
}

}  // namespace dirudu
