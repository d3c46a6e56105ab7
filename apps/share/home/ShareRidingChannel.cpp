/*
 * Answers the riding application's questions about the share from AgoraEngine and the mediator's
 * guest flag; without an engine, the room and owner questions answer false.
 */
#include "apps/share/home/ShareRidingChannel.h"

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBicycleMediator.h"

namespace dirudu {

bool ShareRidingChannel::InRoom() const {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom();
}

bool ShareRidingChannel::InShareRide() const { return ShareBicycleMediator::InShareCicycle; }

bool ShareRidingChannel::IsChannelOwner() const {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom() && share->IsHomeowner();
}

// Without an engine the callback is dropped uncalled, so a caller must not wait for it.
void ShareRidingChannel::LeaveChannel(std::function<void(bool)> callback) {
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->LeaveChannel(std::move(callback));
}

}  // namespace dirudu
