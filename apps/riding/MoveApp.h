#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ButtonInteractive;

// The riding window's move button: a click sends "MoveApp" with the button's world position.
class MoveApp : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Ref<ButtonInteractive> m_Button;
};

}  // namespace dirudu
