/*
 * Fills passport cards with ridden routes and readies a ride of the route a card shows. The route
 * catalogue is taken by a delayed timer callback, and until that has run, card fills and ride
 * requests return without effect. Scroll lists announce a shown card through their showInfoEvent,
 * and each subscription is kept with its list so that it can be taken back. Both the timer and the
 * lists hold this object weakly, so neither keeps it alive. Removal undoes all of this: timer,
 * subscriptions, facade and catalogue.
 */
#include "apps/riding/routes/CyclingPassportMediator.h"

#include <algorithm>
#include <utility>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "apps/riding/routes/CyclingPassportItem.h"
#include "foundation/timing/DelayActionManager.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

void CyclingPassportMediator::OnRegister() {
    engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    // The callback holds a weak pointer, so a pending delay does not extend this object's life;
    // lock() fails once the last owner has let go.
    std::weak_ptr<CyclingPassportMediator> weak = weak_from_this();
    m_ProxyEventId = timers->AddDelayEvent(
        [weak] {
            std::shared_ptr<CyclingPassportMediator> self = weak.lock();
            if (!self) return;
            // The event has fired, so its id is forgotten first; otherwise OnRemove would try to
            // remove an id that is already spent.
            self->m_ProxyEventId = -1;
            std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
            self->m_Facade = facade;
            if (facade) self->m_BicycleDataProxy = facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
        },
        kProxyDelay);
}

void CyclingPassportMediator::OnRemove() {
    if (m_ProxyEventId != -1)
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_ProxyEventId);
    m_ProxyEventId = -1;
    // Unsubscribing needs the stored tokens, so it must come before the clear. Entries whose list
    // reference has become empty are skipped.
    for (const Registration& registration : m_RegisteredCallBack)
        if (registration.list) registration.list->showInfoEvent.Unsubscribe(registration.token);
    m_RegisteredCallBack.clear();
    m_Facade.reset();
    m_BicycleDataProxy.reset();
}

void CyclingPassportMediator::RegisterEventCallBack(ScrollViewOptimizationTool& scrollView) {
    // Entries with an empty list reference are dropped first, so the search below compares live
    // lists alone.
    std::erase_if(m_RegisteredCallBack, [](const Registration& registration) { return !registration.list; });
    const bool known = std::any_of(m_RegisteredCallBack.begin(), m_RegisteredCallBack.end(),
                                   [&](const Registration& registration) { return registration.list.Get() == &scrollView; });
    // A second subscription to the same list would fill each shown card twice.
    if (known) return;
    std::weak_ptr<CyclingPassportMediator> weak = weak_from_this();
    const engine::EventToken token = scrollView.showInfoEvent.Subscribe([weak](IScrollViewItem& item, int index) {
        if (std::shared_ptr<CyclingPassportMediator> self = weak.lock()) self->ShowInfoCallBack(item, index);
    });
    m_RegisteredCallBack.push_back({engine::Ref<ScrollViewOptimizationTool>(&scrollView), token});
}

void CyclingPassportMediator::UnRegisterEventCallBack(ScrollViewOptimizationTool& scrollView) {
    // The predicate also unsubscribes, so the token is used before its entry is erased. A list
    // that was not registered matches nothing and is left alone.
    std::erase_if(m_RegisteredCallBack, [&](const Registration& registration) {
        if (registration.list.Get() != &scrollView) return false;
        scrollView.showInfoEvent.Unsubscribe(registration.token);
        return true;
    });
}

void CyclingPassportMediator::ShowInfoCallBack(IScrollViewItem& itemUI, int index) {
    if (!m_BicycleDataProxy) return;
    // The event passes the general item type, so cards of another kind are ignored here.
    if (auto* card = dynamic_cast<CyclingPassportItem*>(&itemUI)) card->UpdateUI(m_BicycleDataProxy->GetCyclingPassportItemData(index), index);
}

void CyclingPassportMediator::GetPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData,
                                             std::function<void(const CustomTexturePtr&, const std::string&)> callback) {
    BicyclePathItemMediator::LoadPreviewIcon(itemData, std::move(callback));
}

void CyclingPassportMediator::ReleaseTexture(const engine::Ref<engine::Texture2D>& texture) {
    if (texture) TextureFactory::Instance().ReleaseTexture(texture);
}

void CyclingPassportMediator::ReadyToRide(int itemIndex) {
    // The same lookup as in ShowInfoCallBack, so an index leads to the route its card was filled
    // with as long as the catalogue's ridden routes have not changed in between.
    BicycleItemDataPtr route = m_BicycleDataProxy ? m_BicycleDataProxy->GetCyclingPassportItemData(itemIndex) : nullptr;
    if (!route) return;
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance())
        common->SwitchState(static_cast<std::uint32_t>(ProgressState::Ready), route);
}

}  // namespace dirudu
