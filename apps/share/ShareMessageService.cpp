/*
 * Answers the message side's questions by passing them to the singletons that hold the state; the
 * class keeps none itself. AgoraEngine may be absent, so its two queries check the reference
 * first. An invitation's kind is found by a dynamic_cast to ShareData: one of another type passes
 * the switch check but opens no panel.
 */
#include "apps/share/ShareMessageService.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"

namespace dirudu {

bool ShareMessageService::HasChannelEngine() { return static_cast<bool>(AgoraEngine::Instance()); }

// False also when no engine exists. Asking is more than a read: an engine that is not ready uses
// the call to push its setup on.
bool ShareMessageService::SufficeConditions() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->SufficeConditions();
}

std::int64_t ShareMessageService::ServerTime() { return ShareIMSDK::Instance().ServerTime(); }

bool ShareMessageService::GetShareReadState() { return ShareDataController::Instance().GetShareReadState(); }

void ShareMessageService::ReadShareMsg() { ShareDataController::Instance().ReadShareMsg(); }

bool ShareMessageService::ShareSwitchedOn(const ShareInvitation& invitation) {
    const auto* shareData = dynamic_cast<const ShareData*>(&invitation);
    if (!shareData) return true;
    if (shareData->shareType == ShareType::Web) return ScreenShareConfig::WebShareEnable;
    if (shareData->shareType == ShareType::Cycling) return ScreenShareConfig::BicycleShareEnable;
    return true;
}

void ShareMessageService::OpenShareInputPanel(const ShareInvitation& invitation) {
    const auto* shareData = dynamic_cast<const ShareData*>(&invitation);
    const std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    if (!shareData || !facade) return;
    facade->SendNotification("OpenShareInputPanel", std::any(shareData->shareType));
}

}  // namespace dirudu
