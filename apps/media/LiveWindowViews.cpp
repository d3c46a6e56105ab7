#include "apps/media/LiveWindowViews.h"

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"

namespace dirudu {

namespace {

constexpr float kVodDistance = 5.0f;
constexpr int kLowestSystemFps = 30;

// The engine's frame rate from before the media centre raised it.
int& SystemFps() {
    static int s_SystemFps = 0;
    return s_SystemFps;
}

engine::Ref<engine::SceneObject>& Root() {
    static engine::Ref<engine::SceneObject> s_Root;
    return s_Root;
}

}  // namespace

void LiveProgramMainView::SetObjState(bool isShow, const engine::Ref<engine::Transform>& parent) {
    if (isShow && parent)
        transform()->SetPositionAndRotation(parent->position() + parent->forward() * DISTANCE, parent->rotation());
    sceneObject()->SetActive(isShow);
}

engine::Ref<engine::SceneObject>& LiveWindowViewManager::OffSetObj() {
    static engine::Ref<engine::SceneObject> s_Offset;
    return s_Offset;
}

engine::Ref<engine::SceneObject> LiveWindowViewManager::ParentOffSetObj() { return Root(); }

engine::Ref<engine::SceneObject> LiveWindowViewManager::CreatLiveWindowRoot() {
    if (!Root()) Root() = engine::SceneObject::Create(ROOT_NAME);
    return Root();
}

void LiveWindowViewManager::CreateMainView() {
    engine::Ref<engine::SceneObject> root = CreatLiveWindowRoot();
    if (VodViewManager::LiveMainView()) return;
    VodViewManager::LiveMainView() =
        engine::SceneObject::Create("LiveProgramMainView", root->transform())->AddComponent<LiveProgramMainView>();
}

void LiveWindowViewManager::CreateLiveProgramMainView() {
    // Tracking changes, window take-back and calibration would pull the media views away from the wearer.
    CustomiseControllerExtendHandler::SetEnable0DOF(false);
    CustomiseControllerExtendHandler::SetEnableTakeBack(false);
    CustomiseControllerExtendHandler::SetEnableCalibration(false);
    SetLiveMediaFPS();
    CreateMainView();
    VodViewManager::LiveMainView()->SetObjState(true, CacheTransform::headCenter());
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogStartEvent(EVENT_TV_OPEN);
}

void LiveWindowViewManager::SetLiveMediaFPS() {
    SystemFps() = engine::Application::targetFrameRate();
    engine::Application::SetTargetFrameRate(TARGET_FPS);
}

void LiveWindowViewManager::ResetSystemFPS() {
    if (SystemFps() < kLowestSystemFps) SystemFps() = kLowestSystemFps;
    engine::Application::SetTargetFrameRate(SystemFps());
}

void LiveWindowViewManager::DeleteAllView() {
    ResetSystemFPS();
    if (VodViewManager::LiveMainView()) engine::Object::Destroy(VodViewManager::LiveMainView()->sceneObject());
    if (VodViewManager::VodView()) engine::Object::Destroy(VodViewManager::VodView()->sceneObject());
    VodViewManager::LiveMainView() = {};
    VodViewManager::VodView() = {};
}

void LiveWindowViewManager::DestroyParentOffSetObj() {
    if (Root()) engine::Object::Destroy(Root());
    Root() = {};
}

engine::Ref<LiveProgramMainView>& VodViewManager::LiveMainView() {
    static engine::Ref<LiveProgramMainView> s_View;
    return s_View;
}

engine::Ref<VodWindowView>& VodViewManager::VodView() {
    static engine::Ref<VodWindowView> s_View;
    return s_View;
}

void VodViewManager::CreateVodWindowView(const VodInfoItem& item) {
    if (VodView()) engine::Object::Destroy(VodView()->sceneObject());
    engine::Ref<engine::SceneObject> root = LiveWindowViewManager::CreatLiveWindowRoot();
    engine::Ref<engine::SceneObject> window = engine::SceneObject::Create("VodWindowView", root->transform());
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter())
        window->transform()->SetPositionAndRotation(head->position() + head->forward() * kVodDistance, head->rotation());
    VodView() = window->AddComponent<VodWindowView>();
    VodView()->m_VodInfoItem = item;
}

}  // namespace dirudu
