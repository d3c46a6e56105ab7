#include "home/frame/FrameModule.h"

#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "mvc/Facade.h"

namespace dirudu {

void FrameModule::OnLoad() {
    engine::Debug::Log("[FrameModule] OnLoad");
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(ViewName);
    engine::Object::DontDestroyOnLoad(object);
    m_View = object->AddComponent<FrameViewMenu>();
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    if (!facade->HasProxy(AppInfoProxy::NAME)) facade->RegisterProxy(std::make_shared<AppInfoProxy>());
    if (!facade->HasProxy(FrameInfoProxy::NAME)) {
        auto frames = std::make_shared<FrameInfoProxy>(facade->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME));
        facade->RegisterProxy(frames);
        // The frame table builds from the start on.
        if (CoroutineOnce* init = frames->InitCoroutine()) init->Run();
    }
    facade->RegisterMediator(std::make_shared<FrameMediator>());
    // The live-television module waits for the media centre's start from the start-up on; the
    // module manager keeps it to one.
    ModuleRegistry::Load(LiveModuleName);
}

void FrameModule::OnUnload() {
    engine::Debug::Log("[FrameModule] OnUnload");
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    facade->RemoveMediator(FrameMediator::NAME);
    facade->RemoveProxy(FrameInfoProxy::NAME);
    facade->RemoveProxy(AppInfoProxy::NAME);
    if (m_View) engine::Object::Destroy(m_View->sceneObject());
}

}  // namespace dirudu
