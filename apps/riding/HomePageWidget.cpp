/*
 * Holds the home page's route list and fills its recycled views on demand. SetRouteList subscribes
 * to the list's fill event, and each fill looks the route up in the catalogue proxy by index. The
 * page registers with the panel manager in Awake, which lets the catalogue routine find it,
 * initialise the list and then call ShowCatalogue. m_FillToken ties the subscription to the
 * current list, with 0 meaning none.
 */
#include "apps/riding/HomePageWidget.h"

#include <memory>

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/routes/BicyclePathItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

engine::Ref<engine::Transform> HomePageWidget::SelfTransform() { return transform(); }

void HomePageWidget::Awake() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void HomePageWidget::SetRouteList(const engine::Ref<ScrollViewOptimizationTool>& list) {
    // The token belongs to the old list, so it is given back before the list is replaced;
    // otherwise the old list would go on calling the handler.
    if (m_SelectScrollViewOptimiztion && m_FillToken != 0) m_SelectScrollViewOptimiztion->showInfoEvent.Unsubscribe(m_FillToken);
    m_FillToken = 0;
    m_SelectScrollViewOptimiztion = list;
    if (!list) return;
    // Each view shows the catalogue's route of its index; an index past the catalogue hides it.
    m_FillToken = m_SelectScrollViewOptimiztion->showInfoEvent.Subscribe([](IScrollViewItem& item, int index) {
        // The proxy is looked up at each fill and nothing is captured, so the handler depends
        // neither on this page nor on a catalogue kept from earlier.
        std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
        std::shared_ptr<BicycleDataProxy> proxy = facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
        BicycleItemDataPtr route = proxy ? proxy->GetBicycleItemData(index) : nullptr;
        auto* view = dynamic_cast<BicyclePathItem*>(&item);
        if (!route || view == nullptr) {
            item.sceneObject()->SetActive(false);
            return;
        }
        // Views are reused, so one hidden for a missing route must be switched on again before it
        // shows another.
        item.sceneObject()->SetActive(true);
        view->UpdateUI(route, index);
    });
}

void HomePageWidget::OnDestroy() {
    if (m_SelectScrollViewOptimiztion && m_FillToken != 0) m_SelectScrollViewOptimiztion->showInfoEvent.Unsubscribe(m_FillToken);
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void HomePageWidget::Open() {
    if (m_IsOpen) return;
    m_IsOpen = true;
    sceneObject()->SetActive(true);
}

void HomePageWidget::Close() {
    if (!m_IsOpen) return;
    m_IsOpen = false;
    sceneObject()->SetActive(false);
}

void HomePageWidget::ShowCatalogue() {
    if (m_LoadingView) m_LoadingView->SetActive(false);
}

}  // namespace dirudu
