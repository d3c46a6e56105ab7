#pragma once

#include "framework/input/IPointerInput.h"

namespace dirudu {

// The framework's view of the controller and the pointer, answered by the input API, the event
// centre and the movable objects. app/dirudu registers it with PointerInput at start-up.
class PointerInputService : public IPointerInput {
public:
    bool IsTriggerHeld() const override;
    engine::Ref<engine::SceneObject> CurrentRaycastTarget() const override;
    bool IsAnyObjectPickedUp() const override;
    void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) override;
};

}  // namespace dirudu
