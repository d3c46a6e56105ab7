/*
 * Runs the panel as a chain of callbacks: Init starts a network check, a positive answer sends a
 * request through the icon facade, and the links arrive later through FillData. FillData gives the
 * page view its page count, starts the coroutine that fills the pages and passes on the first
 * page's child links; later page events pass on the others. m_DataFilled closes the chain, so late
 * network answers and repeated deliveries change nothing. Update runs beside it and works with
 * whatever has arrived so far.
 */
#include "home/icons/links/RecommendLinksDisplayView.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/dispatch/Delegate.h"
#include "framework/events/CallbackUtil.h"
#include "framework/net/NetworkStateSimpleDetector.h"
#include "framework/net/RecommendLinkNetworkStateTip.h"
#include "home/icons/links/RecommendChildLinksView.h"
#include "home/icons/links/RecommendLinkInfo.h"
#include "home/icons/links/RecommendLinkItem.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "home/icons/links/RecommendUrlUsage.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {
namespace {

constexpr const char* TIP_SWITCH = "SwitchTipToConnected";

}  // namespace

RecommendLinksDisplayView::RecommendLinksDisplayView() = default;

RecommendLinksDisplayView::~RecommendLinksDisplayView() = default;

void RecommendLinksDisplayView::OnLoad() { Init(); }

void RecommendLinksDisplayView::Init() {
    // A repeated call ends here, so the view registers once and starts one network check.
    if (m_Inited) return;
    ScrolleViewController::RegistDisableScorllElement(this);
    m_Registered = true;
    if (childLinksView) childLinksView->Init(CHILD_LINK_COUNT);
    CheckNetworkState();
    m_Inited = true;
    engine::Debug::Log("[RecommendLinksDisplayView] Inited");
}

// Works on a view that never got through Init or FillData: m_Registered tells whether there is a
// registration to undo, and a page token of 0 means no subscription. The running ping is ended
// before the detector that owns it is freed.
void RecommendLinksDisplayView::OnDestroy() {
    if (m_Registered) ScrolleViewController::UnRegistDisableScorllElement(this);
    m_Registered = false;
    if (scrollPageView && m_PageToken != 0) scrollPageView->OnPage.Unsubscribe(m_PageToken);
    m_PageToken = 0;
    if (m_NetworkDetector) m_NetworkDetector->DestroyCurrentPing();
    m_NetworkDetector.reset();
}

void RecommendLinksDisplayView::CheckNetworkState() {
    if (m_DataFilled) return;
    if (networkStateTip) networkStateTip->SetState(RecommendLinkNetworkStateTip::TipState::Connecting);
    // The detector is kept as a member because its answer comes back through a delegate, possibly
    // after this call has returned.
    if (!m_NetworkDetector) m_NetworkDetector = std::make_unique<NetworkStateSimpleDetector>();
    m_NetworkDetector->CheckNetworkConnected(Delegate<void(bool)>(this, &RecommendLinksDisplayView::OnNetworkState));
}

void RecommendLinksDisplayView::OnNetworkState(bool connected) {
    if (m_DataFilled) return;
    if (!connected) {
        if (networkStateTip) networkStateTip->SetState(RecommendLinkNetworkStateTip::TipState::NotConnected);
        return;
    }
    RequestRecommendLinks();
    // Drops a switch that is still pending, so a second positive answer starts the 3.5 s anew
    // instead of adding another switch. Until the switch runs the tip keeps its earlier state.
    CancelInvoke(TIP_SWITCH);
    engine::Ref<RecommendLinksDisplayView> self(this);
    Invoke(TIP_SWITCH, [self] {
        if (self && self->networkStateTip) self->networkStateTip->SetState(RecommendLinkNetworkStateTip::TipState::Connected);
    }, CONNECTED_TIP_DELAY);
}

void RecommendLinksDisplayView::RequestRecommendLinks() {
    const float now = engine::Time::unscaledTime();
    // A time of 0 stands for no request yet. After a request at 12 s, one at 31 s is dropped and
    // one at 32 s goes out. A dropped request is not queued and does not move the time.
    if (m_LastRequestTime > 0.0f && now - m_LastRequestTime < MIN_REQUEST_INTERVAL) return;
    m_LastRequestTime = now;
    engine::Debug::Log("[RecommendLinksDisplayView] RequestRecommendLinks");
    SendToIconFacade(RecommendLinkMediator::EVENT_REQUEST_RECOMMEND_LINKS);
}

void RecommendLinksDisplayView::SendToIconFacade(const std::string& name, const std::any& body) {
    if (!mvc::Facade::HasCore(ICON_FACADE)) return;
    mvc::Facade::GetInstance(ICON_FACADE)->SendNotification(name, body);
}

void RecommendLinksDisplayView::FillData(const std::optional<LinkList>& recommendLinks) {
    if (!m_Inited) {
        engine::Debug::LogError("[RecommendLinksDisplayView] View not inited !");
        return;
    }
    // A missing or empty list leaves m_DataFilled unset, so a later delivery can still fill the
    // view.
    if (!recommendLinks || recommendLinks->empty() || m_DataFilled) return;
    engine::Debug::LogWarning("[RecommendLinksDisplayView] FillData, recommend links count = " +
                              std::to_string(recommendLinks->size()));
    if (networkStateTip) networkStateTip->sceneObject()->SetActive(false);
    // The list must be in place before OnPageTurned and CreatePages run, since both look links up
    // in it by page index.
    m_RecommendLinkInfos = *recommendLinks;
    if (scrollPageView) {
        scrollPageView->Init(static_cast<int>(m_RecommendLinkInfos.size()));
        engine::Ref<RecommendLinksDisplayView> self(this);
        m_PageToken = scrollPageView->OnPage.Subscribe([self](int index) {
            if (self) self->OnPageTurned(index);
        });
    }
    // The first page is in view without a turn to it, so its child links are passed on by hand.
    OnPageTurned(0);
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        host->StartCoroutine(CreatePages(engine::Ref<RecommendLinksDisplayView>(this)));
    m_DataFilled = true;
}

// The host outlives the view: the routine checks the view before every page.
engine::Routine RecommendLinksDisplayView::CreatePages(engine::Ref<RecommendLinksDisplayView> self) {
    if (!self) co_return;
    self->m_AllLinkItems.clear();
    // The view can go away during the wait at the end of each pass, so it and its page view are
    // tested again before each use. Three pages are filled at about 0, 0.5 and 1 s, which spreads
    // the cost of building them.
    for (int i = 0; self && self->scrollPageView && i < self->scrollPageView->TotalPageCount(); ++i) {
        engine::Ref<engine::Transform> page = self->scrollPageView->GetPage(i);
        engine::Ref<engine::SceneObject> copy = page && engine::Templates::Exists(self->recommendLinkPagePrefab)
                                                    ? engine::Templates::Instantiate(self->recommendLinkPagePrefab, page)
                                                    : nullptr;
        if (copy) {
            // Puts the copy squarely on its page, whatever placement it came with.
            copy->transform()->SetLocalPosition(engine::Vector3::zero);
            copy->transform()->SetLocalRotation(engine::Quaternion::identity);
            copy->transform()->SetLocalScale(engine::Vector3::one);
            copy->SetActive(true);
            if (engine::Ref<RecommendLinkItem> item = copy->GetComponent<RecommendLinkItem>()) {
                // The page count comes from the page view and not from the links, so the index is
                // checked. An item on a page beyond the links stays unfilled but is still listed.
                if (static_cast<std::size_t>(i) < self->m_RecommendLinkInfos.size())
                    item->Refresh(self->m_RecommendLinkInfos[static_cast<std::size_t>(i)]);
                self->m_AllLinkItems.push_back(item);
            }
        }
        co_await engine::WaitForSeconds{PAGE_INTERVAL};
    }
}

void RecommendLinksDisplayView::OnPageTurned(int index) {
    if (!childLinksView) return;
    // A page without a link is still reported, as nullopt, so the child list hears of each turn
    // and not just of those with data.
    if (index < 0 || static_cast<std::size_t>(index) >= m_RecommendLinkInfos.size() || !m_RecommendLinkInfos[static_cast<std::size_t>(index)]) {
        childLinksView->FillData(std::nullopt);
        return;
    }
    const auto& children = m_RecommendLinkInfos[static_cast<std::size_t>(index)]->childLinkList;
    childLinksView->FillData(children ? std::optional<RecommendChildLinksView::ChildList>(*children) : std::nullopt);
}

void RecommendLinksDisplayView::Update() {
    const bool focused = focusTrigger && focusTrigger->IsFocusing();
    // Set before the early return below, so the controller is held back even while the panel has
    // no links. Focus on the display or on the child list under it is enough.
    m_DisableControllerScroll = focused || (childLinksView && childLinksView->IsFocusing());
    if (!m_DataFilled || !focused || !childLinksView) return;
    childLinksView->Show();
    // Without a page view the distance counts as 0, a resting page, and the child links stay
    // opaque.
    const float distance = scrollPageView ? scrollPageView->CurrentScrollDistance() : 0.0f;
    // Below zero counts as none.
    childLinksView->UpdateRootAlpha(std::max(0.0f, ConvertScrollDistanceToAlpha(distance)));
}

float RecommendLinksDisplayView::ConvertScrollDistanceToAlpha(float scrollDistance) {
    return RecommendUrlUsage::ConvertScrollDistanceToAlpha(scrollDistance);
}

}  // namespace dirudu
