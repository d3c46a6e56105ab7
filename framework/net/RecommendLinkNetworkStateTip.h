#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// Shows the network probe's state beside the recommendation links: a not-connected mark, or a
// spinning connecting mark, or nothing once connected.
class RecommendLinkNetworkStateTip : public engine::Behaviour {
public:
    enum class TipState { NotConnected = 0, Connecting = 1, Connected = 2 };

    static constexpr float ConnectingMarkRotateSpeed = 150.0f;  // degrees per second

    engine::Ref<engine::SceneObject> notConnectedMark;
    engine::Ref<engine::SceneObject> connectingMark;

    void SetState(TipState state);
    void Update() override;
};

}  // namespace dirudu
