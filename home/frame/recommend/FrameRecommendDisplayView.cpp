#include "home/frame/recommend/FrameRecommendDisplayView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/events/CallbackUtil.h"
#include "home/frame/recommend/FrameRecommendLinkItem.h"
#include "home/frame/recommend/FrameViewRecommend.h"
#include "home/icons/links/RecommendUrlUsage.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {

void FrameRecommendDisplayView::Start() {
    ScrolleViewController::RegistDisableScorllElement(this);
    m_Registered = true;
}

void FrameRecommendDisplayView::OnDestroy() {
    if (m_Registered) ScrolleViewController::UnRegistDisableScorllElement(this);
    m_Registered = false;
}

void FrameRecommendDisplayView::Update() { m_DisableControllerScroll = focusTrigger && focusTrigger->IsFocusing(); }

void FrameRecommendDisplayView::FeedData(const std::optional<std::vector<FrameRecommendLinkInfo>>& links,
                                         const engine::Ref<FrameViewRecommend>& view) {
    if (!links || links->empty() || m_DataFilled) return;
    m_RecommendLinkInfos = *links;
    m_FrameView = view;
    if (scrollPageView) scrollPageView->Init(static_cast<int>(m_RecommendLinkInfos.size()));
    if (engine::Ref<CallbackUtil> runner = CallbackUtil::Instance())
        runner->StartCoroutine(LoadPageDetails(engine::Ref<FrameRecommendDisplayView>(this)));
    m_DataFilled = true;
}

engine::Routine FrameRecommendDisplayView::LoadPageDetails(engine::Ref<FrameRecommendDisplayView> self) {
    if (!self) co_return;
    // The page template is a template path, not an object of the scene, so there is none to hide.
    self->m_AllLinkItems.clear();
    for (int i = 0; self && self->scrollPageView && i < self->scrollPageView->TotalPageCount(); ++i) {
        self->m_AllLinkItems.push_back(self->CreatePage(i));
        co_await engine::WaitForSeconds{PAGE_INTERVAL};
    }
}

engine::Ref<FrameRecommendLinkItem> FrameRecommendDisplayView::CreatePage(int index) {
    if (!scrollPageView || index < 0 || index >= static_cast<int>(m_RecommendLinkInfos.size())) return nullptr;
    engine::Ref<engine::Transform> page = scrollPageView->GetPage(index);
    if (!page) return nullptr;
    engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(recommendLinkPagePrefab, page);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(engine::Vector3::zero);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    copy->transform()->SetLocalScale(engine::Vector3::one);
    copy->SetActive(true);
    engine::Ref<FrameRecommendLinkItem> item = copy->GetComponent<FrameRecommendLinkItem>();
    if (item) item->FeedData(m_RecommendLinkInfos[static_cast<std::size_t>(index)], m_FrameView);
    return item;
}

float FrameRecommendDisplayView::ConvertScrollDistanceToAlpha(float distance) {
    return RecommendUrlUsage::ConvertScrollDistanceToAlpha(distance);
}

}  // namespace dirudu
