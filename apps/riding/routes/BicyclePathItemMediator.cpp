/*
 * Serves the route cards with data from the catalogue proxy and passes their wishes on to the rest
 * of the app. OnRegister fetches the proxy after a short delay, and until it is there the
 * index-based queries answer with false or an empty string and ReadyToRide does nothing. Loading
 * covers needs no proxy and goes through the texture cache.
 */
#include "apps/riding/routes/BicyclePathItemMediator.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "foundation/timing/DelayActionManager.h"

namespace dirudu {

BicyclePathItemMediator::BicyclePathItemMediator() : mvc::Mediator(NAME) {}

void BicyclePathItemMediator::OnRegister() {
    engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    // A weak pointer, so the pending timer does not keep the mediator alive.
    std::weak_ptr<BicyclePathItemMediator> weak = weak_from_this();
    m_ProxyEventId = timers->AddDelayEvent(
        [weak] {
            std::shared_ptr<BicyclePathItemMediator> self = weak.lock();
            if (!self) return;
            // The event is spent, so OnRemove must not try to remove it any more.
            self->m_ProxyEventId = -1;
            if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
                self->m_BicycleDataProxy = facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
        },
        kProxyDelay);
}

void BicyclePathItemMediator::OnRemove() {
    // Cancels a fetch still pending, which would otherwise set the proxy again on a removed
    // mediator.
    if (m_ProxyEventId != -1)
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_ProxyEventId);
    m_ProxyEventId = -1;
    m_BicycleDataProxy.reset();
}

void BicyclePathItemMediator::ChangeCurrentContinent(int itemIndex) {
    // The index travels as an int, the type RotateEarthCommand reads from the body.
    if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance()) facade->SendNotification(ConstantData::Commond_RotateEarth, itemIndex);
}

bool BicyclePathItemMediator::IsNeedChangeContinent(int itemIndex) const {
    return m_BicycleDataProxy && m_BicycleDataProxy->IsNeedChangeContinent(itemIndex);
}

void BicyclePathItemMediator::ReadyToRide(int itemIndex) {
    if (!m_BicycleDataProxy) return;
    std::shared_ptr<BicycleItemData> route = m_BicycleDataProxy->GetBicycleItemData(itemIndex);
    if (!route) return;
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance())
        common->SwitchState(static_cast<std::uint32_t>(ProgressState::Ready), route);
}

void BicyclePathItemMediator::GetPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData,
                                             std::function<void(const CustomTexturePtr&, const std::string&)> callback) {
    LoadPreviewIcon(itemData, std::move(callback));
}

void BicyclePathItemMediator::LoadPreviewIcon(const std::shared_ptr<BicycleItemData>& itemData,
                                              std::function<void(const CustomTexturePtr&, const std::string&)> callback) {
    if (!itemData || !callback) return;
    // The id is copied for the download's callback, so the receiver can tell which route the cover
    // was requested for.
    const std::string id = itemData->id;
    TextureFactory& textures = TextureFactory::Instance();
    if (CustomTexturePtr cached = textures.GetTexture(itemData->GetCoverImage())) {
        // On a cache hit the callback runs before this function returns, so callers must have
        // their state ready beforehand.
        callback(cached, id);
        return;
    }
    textures.LoadTexture(itemData->GetCoverImage(),
                         [id, callback = std::move(callback)](const std::string& url, const engine::Ref<engine::Texture2D>& texture) {
                             // After a failed download the callback is never called, and the
                             // receiver keeps what it was showing.
                             if (!texture) return;
                             if (CustomTexturePtr entry = TextureFactory::Instance().RegisterTexture(url, texture)) callback(entry, id);
                         });
}

std::string BicyclePathItemMediator::GetBicycleItemDataLowViewUrl(int itemIndex) const {
    // A missing proxy, an unknown route and a route without such a video all end as an empty
    // string.
    std::shared_ptr<BicycleItemData> route = m_BicycleDataProxy ? m_BicycleDataProxy->GetBicycleItemData(itemIndex) : nullptr;
    return route ? route->GetResolutionsUrl(ResolutionType::Res480P, false, false).value_or(std::string()) : std::string();
}

}  // namespace dirudu
