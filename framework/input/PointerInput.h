#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

class IPointerInput;

// Where the framework reaches the input layer. Until an implementation is registered (or after
// nullptr is), calls are ignored and answer "nothing held, nothing under the pointer"; the first
// such call is logged. Main thread.
class PointerInput {
public:
    static void Register(std::shared_ptr<IPointerInput> input);

    static bool IsTriggerHeld();
    static engine::Ref<engine::SceneObject> CurrentRaycastTarget();
    static bool IsAnyObjectPickedUp();
    static void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude);
};

}  // namespace dirudu
