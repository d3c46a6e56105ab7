#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ButtonInteractive;

// The riding window's exit button: a click sends "ExitApp" on the riding facade.
class ExitApp : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Ref<ButtonInteractive> m_Button;
};

}  // namespace dirudu
