#include "apps/media/windows/LiveProgramMainView.h"

#include <memory>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

engine::Ref<LiveProgramMainView> LiveProgramMainView::Create(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, parent, false);
    if (!object) return nullptr;
    object->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    object->SetActive(true);
    return object->GetComponent<LiveProgramMainView>();
}

void LiveProgramMainView::SetObjState(bool isShow, const engine::Ref<engine::Transform>& parent) {
    if (isShow && parent)
        transform()->SetPositionAndRotation(parent->forward() * DISTANCE, parent->rotation());
    sceneObject()->SetActive(isShow);
}

void LiveProgramMainView::Start() {
    SetObjState();
    const bool us = YoutubeManager::Region == "US";
    Show(m_ChannelObj, us);
    Show(m_YoutubeChannelObj, !us);
    ChooseTab(us ? ClickTVType::WathchNow : ClickTVType::Youtube);
}

void LiveProgramMainView::SetObjState() {
    Show(m_NoNetObj, true);
    for (const engine::Ref<engine::SceneObject>& hidden :
         {m_ProgramRoot, m_WatchnowView, m_CategoryItemRoot, m_TrandCategoryItemRoot, m_CategoryMaskObj,
          m_CateScrollBarObj, m_VodProgramRoot, m_TvRootView, m_LivingRootView, m_YoutubeRootView})
        Show(hidden, false);
}

void LiveProgramMainView::ChooseTab(ClickTVType tab) {
    if (tab == m_ClickTVType) return;
    m_ClickTVType = tab;
    VodViewManager::CurrentClickTVType = tab;
    switch (tab) {
    case ClickTVType::LiveTV: m_BarTitle = "Live TV"; break;
    case ClickTVType::TVShow: m_BarTitle = "TVShow"; break;
    case ClickTVType::Movies: m_BarTitle = "Film"; break;
    case ClickTVType::Youtube: m_BarTitle.clear(); break;
    default: break;
    }
    Show(m_WatchNowMoveBarUIView, tab == ClickTVType::WathchNow);
    Show(m_MoveBarUIView, tab != ClickTVType::WathchNow);
    SetObjState();
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    if (!proxy->CategroryUriDic.empty()) {
        ContentStep(tab)();
        return;
    }
    // Only one step waits for the category names: the last tab chosen before they arrive.
    proxy->m_ClassificationUrlAction = ContentStep(tab);
    proxy->InitTVCategoryNameDic();
}

std::function<void()> LiveProgramMainView::ContentStep(ClickTVType tab) {
    engine::Ref<LiveProgramMainView> self(this);
    switch (tab) {
    case ClickTVType::WathchNow:
        return [self] {
            if (!self || self->m_ClickTVType != ClickTVType::WathchNow) return;
            Show(self->m_NoNetObj, false);
            Show(self->m_WatchnowView, true);
        };
    case ClickTVType::LiveTV:
        return [self] {
            if (!self) return;
            Show(self->m_LivingRootView, true);
            Show(self->m_NoNetObj, false);
        };
    case ClickTVType::TVShow:
    case ClickTVType::Movies:
        return [self] {
            if (!self) return;
            Show(self->m_TvRootView, true);
            Show(self->m_VodProgramRoot, true);
        };
    case ClickTVType::Youtube:
        return [self] {
            if (!self) return;
            Show(self->m_YoutubeRootView, true);
            Show(self->m_NoNetObj, false);
        };
    case ClickTVType::Max: break;
    }
    return [] {};
}

void LiveProgramMainView::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
