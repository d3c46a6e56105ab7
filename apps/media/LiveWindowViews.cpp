#include "apps/media/LiveWindowViews.h"

#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu {

namespace {

constexpr float kVodDistance = 5.0f;

}  // namespace

engine::Ref<LiveProgramMainView>& VodViewManager::LiveMainView() {
    static engine::Ref<LiveProgramMainView> s_View;
    return s_View;
}

engine::Ref<VodWindowView>& VodViewManager::VodView() {
    static engine::Ref<VodWindowView> s_View;
    return s_View;
}

void VodViewManager::CreateVodWindowView(const VodInfoItem& item) {
    DeleteVodWindowView();
    LiveWindowViewManager::CreatLiveWindowRoot();
    const engine::Ref<engine::SceneObject>& windows = LiveWindowViewManager::OffSetObj();
    const engine::Ref<engine::SceneObject>& root = windows ? windows : LiveWindowViewManager::ParentOffSetObj();
    engine::Ref<engine::SceneObject> window =
        engine::SceneObject::Create("VodWindowView", root ? root->transform() : nullptr);
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter())
        window->transform()->SetPositionAndRotation(head->position() + head->forward() * kVodDistance, head->rotation());
    VodView() = window->AddComponent<VodWindowView>();
    VodView()->m_VodInfoItem = item;
}

void VodViewManager::DeleteVodWindowView() {
    if (VodView()) engine::Object::Destroy(VodView()->sceneObject());
    VodView() = {};
}

}  // namespace dirudu
