/*
 * Brings up the home in one pass: loading the module registers a proxy and a mediator, and the
 * mediator's registration runs the start sequence. Each step tolerates a missing singleton, so a
 * failure early on does not stop the later ones. The home module goes last because it builds on
 * the settings, home centre and language set before it.
 */
#include "home/shell/main/AppStartModule.h"

#include "engine/app/Debug.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "home/frame/FrameModule.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/HomeModule.h"
#include "mvc/Facade.h"
#include "ui/localization/Localization.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

void AppStartModule::OnLoad() {
    Facade = mvc::Facade::GetInstance(NAME);
    // The proxy has to be registered before the mediator, whose registration runs InitHome, and
    // that looks the proxy up at its end.
    Facade->RegisterProxy(std::make_shared<AppStartProxy>());
    Facade->RegisterMediator(std::make_shared<AppStartMediator>());
}

void AppStartMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    InitHome();
}

void AppStartMediator::InitHome() {
    if (engine::Ref<SettingsManager> settings = SettingsManager::Instance()) {
        // A standard exception from the settings is logged and the start goes on.
        try {
            settings->Init();
        } catch (const std::exception& error) {
            engine::Debug::LogException(error, "[AppStartMediator] SettingsManager.Init");
        }
    }
    if (engine::Ref<HomeCenter> home = HomeCenter::Instance()) home->Init();
    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    if (modules && !modules->HasModule("FrameModule")) modules->LoadModule<FrameModule>();
    // The engine reads the packed assets directly; the themes load on the shared routine runner.
    ThemeManager::Instance().Load();
    Localization::SetLanguage(SharedSettings::Language());
    ModuleRegistry::Load("ServiceModule");
    if (modules) {
        // The flag lets one load event through, and the subscription is dropped at that event, so
        // the line is logged once.
        m_LoadToken = modules->OnLoadEvent.Subscribe([this](engine::Object*, const std::shared_ptr<Module>&) {
            if (!m_WaitsForLoad) return;
            m_WaitsForLoad = false;
            if (engine::Ref<ModuleManager> manager = ModuleManager::Instance()) manager->OnLoadEvent.Unsubscribe(m_LoadToken);
            engine::Debug::Log("[HomeModule] OnLoad");
        });
        // Set before the load begins, so that an event raised inside LoadModule is already
        // accepted.
        m_WaitsForLoad = true;
        modules->LoadModule<HomeModule>();
    }
    // A missing proxy, or one of another class, leaves the home uninitialised for the frame.
    if (std::shared_ptr<mvc::Facade> facade = GetFacade())
        if (facade->RetrieveProxy<AppStartProxy>(AppStartProxy::NAME)) AppStartProxy::MainMenuInitialized() = true;
}

}  // namespace dirudu
