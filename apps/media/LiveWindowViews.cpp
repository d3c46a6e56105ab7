#include "apps/media/LiveWindowViews.h"

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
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

std::string VodViewManager::GetChannelName(VodChannelType channelType) {
    if (channelType == VodChannelType::Bloody) return "Bloody Disgusting ";
    return ToString(channelType);
}

bool VodViewManager::PreLoadCategoryFilms(VodChannelType type, const std::string& typeStr, int index) {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return false;
    const auto channel = proxy->VodCategoryListDic.find(type);
    if (channel == proxy->VodCategoryListDic.end()) return false;
    const auto films = channel->second.find(typeStr);
    if (films == channel->second.end()) return false;
    return static_cast<long>(films->second.size()) < static_cast<long>(index) * 4 + 40;
}

std::string VodViewManager::GetImageUrl(const VodInfoItem& item, bool isDetailInfo) {
    if (item.id.empty()) return {};
    const std::string& wide = item.recommendedPositionPic1080.url;
    if (isDetailInfo) return wide.empty() ? item.image : wide;
    if (!item.image.empty()) return item.image;
    return wide.empty() ? item.image : wide;
}

void VodViewManager::DeleteVodWindowView() {
    if (VodView()) engine::Object::Destroy(VodView()->sceneObject());
    VodView() = {};
}

}  // namespace dirudu
