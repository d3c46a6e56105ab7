#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// The riding window's move button: a click sends "MoveApp" with the button's world position.
class MoveApp : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ARInteractiveItem> m_Button;
    engine::EventToken m_Token = 0;
};

}  // namespace dirudu
