#include "apps/share/ShareMessageService.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"

namespace dirudu {

bool ShareMessageService::HasChannelEngine() { return static_cast<bool>(AgoraEngine::Instance()); }

bool ShareMessageService::SufficeConditions() {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->SufficeConditions();
}

std::int64_t ShareMessageService::ServerTime() { return ShareIMSDK::Instance().ServerTime(); }

bool ShareMessageService::GetShareReadState() { return ShareDataController::Instance().GetShareReadState(); }

void ShareMessageService::ReadShareMsg() { ShareDataController::Instance().ReadShareMsg(); }

}  // namespace dirudu
