#include "apps/photos/tools/VideoRecordModule.h"

#include "apps/photos/tools/CaptureViewParts.h"
#include "apps/photos/tools/VideoRecordMediator.h"
#include "apps/photos/tools/VideoRecordView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/views/RootView.h"
#include "mvc/Facade.h"

namespace dirudu {

engine::Routine VideoRecordModule::LoadRoutine(const ModuleParameters&) {
    engine::Ref<RootView> root =
        RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    co_await engine::NextFrame{};
    if (root)
        if (engine::Ref<engine::Transform> canvas = root->transform()->Find("Canvas")) rootCanvas = canvas->sceneObject();
}

void VideoRecordModule::OnLoad() {
    Facade = mvc::Facade::GetInstance(NAME);
    videoRecordViewObject = CaptureViewParts::PlaceView(VideoRecordView::TEMPLATE, rootCanvas, NAME);
    if (!videoRecordViewObject) return;
    Facade->RegisterMediator(std::make_shared<VideoRecordMediator>(videoRecordViewObject));
}

void VideoRecordModule::OnUnload() {
    if (Facade) Facade->RemoveMediator(VideoRecordMediator::NAME);
    if (videoRecordViewObject) engine::Object::Destroy(videoRecordViewObject);
    videoRecordViewObject = nullptr;
}

}  // namespace dirudu
