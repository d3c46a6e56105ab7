/*
 * Switches two marks to match the connection state and spins the connecting mark. Each state sets
 * both marks, so the result does not depend on the previous state; Update rotates the connecting
 * mark without asking for the state.
 */
#include "framework/net/RecommendLinkNetworkStateTip.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace dirudu {

namespace {

void Show(const engine::Ref<engine::SceneObject>& mark, bool visible) {
    // Either mark may be unassigned; the test lets SetState still switch the other one.
    if (mark) mark->SetActive(visible);
}

}  // namespace

void RecommendLinkNetworkStateTip::SetState(TipState state) {
    switch (state) {
        case TipState::NotConnected:
            Show(notConnectedMark, true);
            Show(connectingMark, false);
            break;
        case TipState::Connecting:
            Show(connectingMark, true);
            Show(notConnectedMark, false);
            break;
        case TipState::Connected:
            Show(notConnectedMark, false);
            Show(connectingMark, false);
            break;
    }
}

void RecommendLinkNetworkStateTip::Update() {
    if (!connectingMark) return;
    // Scaling by the frame time makes the speed a rate per second: a speed of 90 and a frame of
    // 0.02 s give a step of 1.8.
    connectingMark->transform()->Rotate(engine::Vector3(0.0f, 0.0f, -1.0f),
                                        ConnectingMarkRotateSpeed * engine::Time::deltaTime());
}

}  // namespace dirudu
