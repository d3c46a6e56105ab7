#include "apps/riding/RidingAppService.h"

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"

namespace dirudu {

void RidingAppService::SetParent(const engine::Ref<engine::SceneObject>& parent) { BicycleCommon::Parent() = parent; }

engine::Ref<RidingWidgetPanel> RidingAppService::GetWidgetPanel(int type) {
    if (type != static_cast<int>(EActionType::RemindForwardWidget)) return {};
    return BicycleUIManager::Instance().GetWidgetPanel(EActionType::RemindForwardWidget);
}

void RidingAppService::SetOpen(bool isOpen) {
    if (std::shared_ptr<BicycleDataProxy> proxy = BicycleFacade::GetInstance()->DataProxy()) proxy->m_IsOpen = isOpen;
}

float RidingAppService::StartTime() const {
    std::shared_ptr<BicycleDataProxy> proxy = BicycleFacade::GetInstance()->DataProxy();
    return proxy ? proxy->StartTime : 0.0f;
}

void RidingAppService::OpenBicycleFromAppIcon() { BicycleAnalysis::OpenBicycle(OpenBicycleType::APP_ICON); }

void RidingAppService::CloseBicycle(float seconds) { BicycleAnalysis::CloseBicycle(seconds); }

}  // namespace dirudu
