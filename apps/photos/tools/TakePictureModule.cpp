#include "apps/photos/tools/TakePictureModule.h"

#include "apps/photos/tools/CaptureViewParts.h"
#include "apps/photos/tools/TakePictureMediator.h"
#include "apps/photos/tools/TakePictureView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/views/RootView.h"
#include "mvc/Facade.h"

namespace dirudu {

engine::Routine TakePictureModule::LoadRoutine(const ModuleParameters&) {
    engine::Ref<RootView> root =
        RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    co_await engine::NextFrame{};
    if (root)
        if (engine::Ref<engine::Transform> canvas = root->transform()->Find("Canvas")) rootCanvas = canvas->sceneObject();
}

void TakePictureModule::OnLoad() {
    Facade = mvc::Facade::GetInstance(NAME);
    takePictureViewObject = CaptureViewParts::PlaceView(TakePictureView::TEMPLATE, rootCanvas, NAME);
    if (!takePictureViewObject) return;
    Facade->RegisterMediator(std::make_shared<TakePictureMediator>(takePictureViewObject));
}

void TakePictureModule::OnUnload() {
    if (Facade) Facade->RemoveMediator(TakePictureMediator::NAME);
    if (takePictureViewObject) engine::Object::Destroy(takePictureViewObject);
    takePictureViewObject = nullptr;
}

}  // namespace dirudu
