/*
 * Answers the home shell's calls by passing them on to the riding singletons: the panel manager,
 * the data proxy and the analysis calls. The manager and the proxy are looked up again for each
 * call that needs them, so an absent one yields an empty panel, a start time of 0 or a dropped
 * SetOpen.
 */
#include "apps/riding/RidingAppService.h"

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"

namespace dirudu {

namespace {

std::shared_ptr<BicycleDataProxy> DataProxy() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
}

}  // namespace

void RidingAppService::SetParent(const engine::Ref<engine::SceneObject>& parent) { BicycleCommon::Parent() = parent; }

engine::Ref<RidingWidgetPanel> RidingAppService::GetWidgetPanel(int type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    // None and Length are exclusive bounds, checked before the cast turns the shell's plain number
    // into an EActionType.
    if (!manager || type <= static_cast<int>(EActionType::None) || type >= static_cast<int>(EActionType::Length)) return {};
    return manager->GetWidgetPanel(static_cast<EActionType>(type));
}

void RidingAppService::SetOpen(bool isOpen) {
    if (std::shared_ptr<BicycleDataProxy> proxy = DataProxy()) proxy->m_IsOpen = isOpen;
}

float RidingAppService::StartTime() const {
    std::shared_ptr<BicycleDataProxy> proxy = DataProxy();
    return proxy ? proxy->StartTime : 0.0f;
}

void RidingAppService::OpenBicycleFromAppIcon() { BicycleAnalysis::OpenBicycle(OpenBicycleType::APP_ICON); }

void RidingAppService::CloseBicycle(float seconds) { BicycleAnalysis::CloseBicycle(seconds); }

}  // namespace dirudu
