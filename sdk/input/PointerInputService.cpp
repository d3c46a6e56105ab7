/*
 * Answers the framework's pointer queries by forwarding them to static members of ZVInput,
 * ZVEventCenter and MoveablePhysicsObject; it keeps no state of its own, and since no hand is
 * named, the trigger, target and vibration are those of the domain hand.
 */
#include "sdk/input/PointerInputService.h"

#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

bool PointerInputService::IsTriggerHeld() const { return ZVInput::GetButton(ControllerButton::TRIGGER); }

engine::Ref<engine::SceneObject> PointerInputService::CurrentRaycastTarget() const {
    return ZVEventCenter::GetCurrentRaycastTarget();
}

bool PointerInputService::IsAnyObjectPickedUp() const { return MoveablePhysicsObject::IsAnyObjectPickedUp; }

void PointerInputService::TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) {
    ZVInput::TriggerHapticVibration(durationSeconds, frequency, amplitude);
}

}  // namespace dirudu
