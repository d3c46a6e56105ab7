/*
 * Prepares the services the home needs, then loads its modules and places its panels under the
 * home centre. LoadRoutine awaits the resources before the analytics, and the window manager is
 * set up after both. OnLoad loads the dialog, menu and icon modules first, then the feature
 * modules, and touches the scene last. Missing templates or a missing home centre cost only the
 * parts that depend on them, while a missing module manager ends OnLoad early.
 */
#include "home/shell/main/HomeModule.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogModule.h"
#include "home/dialogs/ImuCalibrationModule.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/tutorial/TutorialModule.h"
#include "home/frame/FrameModule.h"
#include "home/frame/MainMenuModule.h"
#include "home/icons/IconModule.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/SettingsChangeListenMediator.h"
#include "home/shell/main/ShutdownCommand.h"
#include "mvc/Facade.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

// Returns none if the template is missing, which is logged, or cannot be instantiated. Without a
// parent the object is still created and stays unparented.
engine::Ref<engine::SceneObject> PlaceUnder(const char* path, const engine::Ref<engine::Transform>& parent) {
    if (!engine::Templates::Exists(path)) {
        engine::Debug::LogError(std::string("[HomeModule] No template ") + path);
        return {};
    }
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(path);
    if (!object) return {};
    const std::string_view name(path);
    // Names the object after the last part of the path: "A/B" gives "B". Without a slash rfind
    // returns npos, and adding 1 wraps to 0, so the whole path is used.
    object->SetName(std::string(name.substr(name.rfind('/') + 1)));
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

}  // namespace

engine::Routine HomeModule::LoadRoutine(const ModuleParameters&) {
    if (engine::Ref<ResourceManager> resources = ResourceManager::Instance()) co_await resources->Initialize();
    co_await DataAnalysisManager::Initialize();
    WidgetManager::Instance().Init();
    co_await engine::NextFrame{};
}

void HomeModule::OnLoad() {
    engine::Debug::Log("--------------------- Dirudu start ----------------------");
    engine::Debug::Log("HomeModule: OnLoad");
    Facade = mvc::Facade::GetInstance(NAME);
    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    if (!modules) {
        engine::Debug::LogError("[HomeModule] No module manager to load the home's modules.");
        // Leaves with the facade set but no shutdown command registered and no panel placed.
        return;
    }
    const std::shared_ptr<Module> self = modules->GetModule(NAME);
    modules->LoadModule<TutorialModule>(self);
    modules->LoadModule<MainMenuModule>(self);
    modules->LoadModule<IconModule>(self);
    ModuleRegistry::Load("TakePictureModule", self);
    ModuleRegistry::Load("VideoRecordModule", self);
    modules->LoadModule<NotificationModule>(self);
    modules->LoadModule<DialogModule>(self);
    ModuleRegistry::Load("MagnifierModule", self);

    // These two depend on the enabled features; the modules after them are requested regardless.
    if (AppSettings::HasFeature(AppFeature::WebView)) ModuleRegistry::Load("WebViewModule");
    if (AppSettings::HasFeature(AppFeature::Photo)) ModuleRegistry::Load("PhotoModule");
    ModuleRegistry::Load("BicycleModule");
    ModuleRegistry::Load("ScreenShareModule");
    modules->LoadModule<ImuCalibrationModule>();
    ModuleRegistry::Load("ThirdObserverModule");

    Facade->RegisterCommand(Command_HomeModule_Shutdown, [] { return std::make_unique<ShutdownCommand>(); });

    engine::Ref<HomeCenter> home = HomeCenter::Instance();
    engine::Ref<engine::Transform> homeTransform = home ? home->transform() : engine::Ref<engine::Transform>();
    if (home) home->sceneObject()->AddComponent<SettingsChangeListenMediator>();
    if (AppSettings::UseCommonDesign()) {
        // The panel may be none, so position and follow distance are set only on a panel that was
        // created.
        if (engine::Ref<engine::SceneObject> panel = PlaceUnder(HomeSettingsPanelTemplate, homeTransform)) {
            panel->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.5f));
            if (engine::Ref<CameraSmoothFollow> follow = panel->GetComponent<CameraSmoothFollow>())
                follow->SetDefaultDistance(HomeSettingsPanelDistance);
        }
    }
    PlaceUnder(ScanViewTemplate, homeTransform);
    // The application start normally loads the frame module before this one; the test avoids a
    // second load.
    if (!modules->HasModule("FrameModule")) modules->LoadModule<FrameModule>();
}

void HomeModule::OnUnload() {
    engine::Debug::Log("HomeModule: OnUnload");
    if (Facade) Facade->RemoveCommand(Command_HomeModule_Shutdown);
    // Repeats the feature test of OnLoad, so the module is unloaded only where it would have been
    // requested.
    if (AppSettings::HasFeature(AppFeature::WebView)) ModuleRegistry::Unload("WebViewModule");
}

}  // namespace dirudu
