#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// What the framework asks of the controller and the pointer; the input layer implements it and
// registers it at start-up (PointerInput). Main thread.
class IPointerInput {
public:
    virtual ~IPointerInput() = default;
    // TRIGGER is held on the domain hand's controller.
    virtual bool IsTriggerHeld() const = 0;
    // The object under the current pointer, or none.
    virtual engine::Ref<engine::SceneObject> CurrentRaycastTarget() const = 0;
    // A movable object is being carried by the laser.
    virtual bool IsAnyObjectPickedUp() const = 0;
    // One haptic pulse on the domain hand's controller.
    virtual void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) = 0;
};

}  // namespace dirudu
