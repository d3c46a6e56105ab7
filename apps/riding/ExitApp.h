#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// The riding window's exit button: a click sends "ExitApp" on the riding facade.
class ExitApp : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ARInteractiveItem> m_Button;
    engine::EventToken m_Token = 0;
};

}  // namespace dirudu
