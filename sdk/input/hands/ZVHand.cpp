/*
 * Ties a scene component to the hands manager: it registers itself on waking, removes itself on
 * destruction, and has the manager look up its hand's state.
 */
#include "sdk/input/hands/ZVHand.h"

#include "engine/app/Debug.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

HandState* ZVHand::GetHandState() const { return ZVInput::Hands().GetHandState(m_HandEnum); }

void ZVHand::Awake() {
    if (m_HandEnum == HandEnum::None) {
        engine::Debug::LogError("HandEnum Should Not Be None !");
        return;
    }
    ZVInput::Hands().RegistHand(engine::Ref<ZVHand>(this));
}

void ZVHand::OnDestroy() { ZVInput::Hands().UnRegistHand(this); }

}  // namespace dirudu
