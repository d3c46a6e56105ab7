/*
 * Finds the canvas of the camera-following root view, puts a module's view under it and pairs that
 * view with a mediator. LoadRoutine has to finish before LoadView, or rootCanvas is still empty
 * and the view is created without a parent. UnloadView works on the facade that LoadView stored.
 */
#include "apps/photos/tools/CaptureViewModule.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/views/RootView.h"
#include "mvc/Facade.h"

namespace dirudu {

engine::Routine CaptureViewModule::LoadRoutine(const ModuleParameters&) {
    engine::Ref<RootView> root =
        RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    co_await engine::NextFrame{};
    // Without a root or a "Canvas" child, rootCanvas stays as it was and loading still completes.
    if (root)
        if (engine::Ref<engine::Transform> canvas = root->transform()->Find("Canvas")) rootCanvas = canvas->sceneObject();
}

engine::Ref<engine::SceneObject> CaptureViewModule::LoadView(
    const char* moduleName, const char* templatePath,
    std::shared_ptr<mvc::Mediator> (*makeMediator)(engine::Ref<engine::SceneObject>)) {
    Facade = mvc::Facade::GetInstance(moduleName);
    engine::Ref<engine::SceneObject> view =
        engine::Templates::Instantiate(templatePath, rootCanvas ? rootCanvas->transform() : engine::Ref<engine::Transform>());
    // Facade is already set here, but no mediator has been registered.
    if (!view) {
        ZVLogger::Error(std::string("[") + moduleName + "] no template " + templatePath);
        return {};
    }
    view->SetName(templatePath);
    view->transform()->SetLocalPosition(engine::Vector3::zero);
    Facade->RegisterMediator(makeMediator(view));
    return view;
}

// The mediator goes before its view. Nulling the caller's reference lets a repeated call skip the
// destroy.
void CaptureViewModule::UnloadView(const char* mediatorName, engine::Ref<engine::SceneObject>& view) {
    if (Facade) Facade->RemoveMediator(mediatorName);
    if (view) engine::Object::Destroy(view);
    view = nullptr;
}

}  // namespace dirudu
