/*
 * Builds up the home frame's facade in dependency order and takes it down again on unload. The
 * load is a coroutine that registers the data proxies, waits until the frame table is built, and
 * only then registers the commands and mediators that work on it. Icons reach the module through a
 * small link object that looks everything up when called and so holds no pointer to the module.
 */
#include "home/frame/FrameModule.h"

#include <memory>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "foundation/routines/CoroutineOnce.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/analytics/AppVisitAnalyticsMediator.h"
#include "home/frame/commands/FrameCommands.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/proxy/FrameNativeAppProxy.h"
#include "home/frame/recommend/FrameRecommendMediator.h"
#include "home/icons/FrameModuleLink.h"
#include "home/icons/IWebViewIconResourceProxy.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

// The registered frame module of the module manager, found at each call.
class ManagedFrameModule : public FrameModuleLink {
public:
    // The frame mediator is the last thing Load registers on the facade, after the table is
    // complete, so its presence shows that the list has been gathered.
    bool AppListGathered() override { return FacadeRefer::FrameFacade()->HasMediator(FrameMediator::NAME); }
    engine::Ref<engine::Transform> HomePanelAnchor() override {
        engine::Ref<ModuleManager> modules = ModuleManager::Instance();
        auto frame = modules ? std::dynamic_pointer_cast<FrameModule>(modules->GetModule("FrameModule")) : nullptr;
        // Each step passes null on, so a caller gets an empty reference while the manager, the
        // module or its menu doesn't exist.
        engine::Ref<FrameViewMenu> panel = frame ? frame->View() : nullptr;
        return panel ? panel->GetAnchor() : engine::Ref<engine::Transform>();
    }
};

}  // namespace

// The parameters are not passed on; the coroutine keeps only the module pointer, so it holds no
// reference that could dangle after its first suspension. The module itself has to outlive the
// load.
engine::Routine FrameModule::LoadRoutine(const ModuleParameters&) { return Load(this); }

engine::Routine FrameModule::Load(FrameModule* self) {
    engine::Debug::Log("FrameModule: Load");
    // The icons, below the frame, reach the module through this.
    FrameModuleLink::Register(std::make_shared<ManagedFrameModule>());
    // The home centre finds the menu from the start of the load on.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(ViewName);
    engine::Object::DontDestroyOnLoad(object);
    self->m_View = object->AddComponent<FrameViewMenu>();

    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    // The browser's site icons come first, for the entries the table wraps; the browser may not be there.
    if (!facade->HasProxy(IWebViewIconResourceProxy::NAME)) {
        if (std::shared_ptr<IWebViewIconResourceProxy> icons = IWebViewIconResourceProxy::Create())
            facade->RegisterProxy(icons);
        else
            engine::Debug::Log("FrameModule: no built-in site icons, web entries use their favicons");
    }
    // Must be in place before the frame table, whose constructor takes this proxy. The presence
    // tests here and around it reuse a proxy that is already registered instead of replacing it.
    if (!facade->HasProxy(AppInfoProxy::NAME)) facade->RegisterProxy(std::make_shared<AppInfoProxy>());
    std::shared_ptr<FrameInfoProxy> frames = facade->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    if (!frames) {
        frames = std::make_shared<FrameInfoProxy>(facade->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME));
        facade->RegisterProxy(frames);
    }
    // A null routine means there is nothing to wait for. Otherwise the state is polled once per
    // frame, without a time limit, and everything below stays unregistered until it is DONE.
    if (CoroutineOnce* init = frames->InitCoroutine()) {
        init->Run();
        while (init->state() != TCoroutineState::DONE) co_await engine::NextFrame{};
    }

    facade->RegisterProxy(std::make_shared<FrameNativeAppProxy>());
    facade->RegisterCommand<OpenBundleCommnd>(Constant::Command_FrameModule_OpenBundle);
    facade->RegisterCommand<FrameAddBookmarkCommand>(Constant::Command_Frame_AddBookmark);
    facade->RegisterCommand<FrameRemoveBookmarkCommand>(Constant::Command_Frame_RemoveBookmark);
    facade->RegisterMediator(std::make_shared<AppVisitAnalyticsMediator>());
    facade->RegisterMediator(std::make_shared<FrameRecommendMediator>());
    // Registering this mediator starts its own wait for the home, and from here on AppListGathered
    // answers true.
    facade->RegisterMediator(std::make_shared<FrameMediator>());

    // The module manager keeps each to one, whoever asks first.
    ModuleRegistry::Load(CatalogueModuleName);
    ModuleRegistry::Load(LiveModuleName);
}

// Goes from users to data: mediators first, then commands, then proxies, with the frame table
// removed before the application list it was built on.
void FrameModule::OnUnload() {
    engine::Debug::Log("FrameModule: OnUnload");
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    facade->RemoveMediator(FrameMediator::NAME);
    facade->RemoveMediator(FrameRecommendMediator::NAME);
    facade->RemoveMediator(AppVisitAnalyticsMediator::NAME);
    for (const char* command : {Constant::Command_FrameModule_OpenBundle, Constant::Command_Frame_AddBookmark,
                                Constant::Command_Frame_RemoveBookmark})
        facade->RemoveCommand(command);
    facade->RemoveProxy(FrameNativeAppProxy::NAME);
    facade->RemoveProxy(FrameInfoProxy::NAME);
    facade->RemoveProxy(AppInfoProxy::NAME);
    facade->RemoveProxy(IWebViewIconResourceProxy::NAME);
    // The view is null if the load never got as far as creating it. Destroying the scene object
    // takes the menu component with it, which a scene change would not do because the object was
    // marked to persist.
    if (m_View) engine::Object::Destroy(m_View->sceneObject());
}

}  // namespace dirudu
