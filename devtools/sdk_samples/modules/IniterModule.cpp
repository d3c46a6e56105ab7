/*
 * Runs a load-time demonstration in a fixed order: a second module is loaded, a message is sent,
 * and a scene mediator is then looked up and registered with this module's facade.
 */
#include "devtools/sdk_samples/modules/IniterModule.h"

#include <any>
#include <string>

#include "devtools/sdk_samples/modules/AppStoreModule.h"
#include "devtools/sdk_samples/modules/FooMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/messages/MessageCenter.h"
#include "framework/modules/ModuleManager.h"

namespace dirudu::Examples::TestModules {

void IniterModule::OnLoad() {
    ZVLogger::Info("IniterModule: OnLoad");
    // Loading comes before the message because AppStoreModule registers its receiver in its own
    // OnLoad.
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->LoadModule<AppStoreModule>();
    ZVLogger::Info("IniterModule: now send message");
    MessageCenter::DeliverMessage("hello", std::any(), std::string("i'am initer"), 5);
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Find(ROOT_PATH);
    engine::Ref<engine::Transform> child = root ? root->transform()->Find(FOO_MEDIATOR) : nullptr;
    engine::Ref<FooMediator> foo = child ? child->sceneObject()->GetComponent<FooMediator>() : nullptr;
    // The facade is set before the lookup result is tested, so it is there even when the scene has
    // no FooMediator.
    Facade = mvc::Facade::GetInstance(Name());
    if (!foo) {
        ZVLogger::Error(std::string("IniterModule: no ") + FOO_MEDIATOR + " under " + ROOT_PATH);
        return;
    }
    foo->RegisterTo(Facade);
}

}  // namespace dirudu::Examples::TestModules
