#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

// Raises onLongPress once a controller button has been held still for longPressTime; a slide of
// the touch beyond `sensitive` spoils the press until the button is released and pressed again.
class LongPressListener : public engine::Behaviour {
public:
    engine::Event<> onLongPress;
    ControllerButton ButtonKey = ControllerButton::TRIGGER;
    float longPressTime = 1.2f;
    // In touch-pad units.
    float sensitive = 0.1f;

    bool isButtonDown = false;
    bool isMoved = false;

    void Update() override;

private:
    float m_PressLastTime = 0.0f;
    engine::Vector2 lastTouchPos;
    engine::Vector2 downTouchPos;
};

}  // namespace dirudu
