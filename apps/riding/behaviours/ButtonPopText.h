#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ButtonInteractive;

// A text that fades in while the button on its object is hovered and fades out after; it hides
// (and ExitAction runs) only when the fade-out ends with the button still not hovered.
class ButtonPopText : public engine::Behaviour {
public:
    std::function<void()> EnterAction, ExitAction;
    engine::Ref<engine::Text> m_PopText;
    float m_PopDuration = 0.7f;
    engine::Ref<ButtonInteractive> m_ButtonInteractive;
    bool m_IsHover = false;

    void Enter();
    void Exit();

protected:
    void Start() override;
    void OnDisable() override;

private:
    tween::Tween m_Fade;
};

}  // namespace dirudu
