/*
 * Forwards static calls to one process-wide input object, so callers need no reference to it. Each
 * call fetches the object through Input, which yields null when none is set, and then falls back
 * to a neutral answer or does nothing. Register swaps the object and re-arms the one-time warning.
 */
#include "framework/input/PointerInput.h"

#include <utility>

#include "engine/app/Debug.h"
#include "framework/input/IPointerInput.h"

namespace dirudu {
namespace {

struct Registration {
    std::shared_ptr<IPointerInput> input;
    bool warned = false;
};

// A function-local static is built on first use, so a call made while other globals are still
// being constructed finds it ready.
Registration& Registered() {
    static Registration s_Registration;
    return s_Registration;
}

// The registered input; logs the first call made without one.
IPointerInput* Input(const char* call) {
    Registration& registration = Registered();
    if (!registration.input && !registration.warned) {
        // The flag outlives the call, so code that polls every frame logs one line in total,
        // naming whichever call came first.
        registration.warned = true;
        engine::Debug::LogWarning(std::string("[PointerInput] No pointer input is registered; ") + call + " is ignored.");
    }
    return registration.input.get();
}

}  // namespace

void PointerInput::Register(std::shared_ptr<IPointerInput> input) {
    Registered().input = std::move(input);
    Registered().warned = false;
}

bool PointerInput::IsTriggerHeld() {
    IPointerInput* input = Input("IsTriggerHeld");
    return input != nullptr && input->IsTriggerHeld();
}

engine::Ref<engine::SceneObject> PointerInput::CurrentRaycastTarget() {
    IPointerInput* input = Input("CurrentRaycastTarget");
    return input != nullptr ? input->CurrentRaycastTarget() : engine::Ref<engine::SceneObject>();
}

bool PointerInput::IsAnyObjectPickedUp() {
    IPointerInput* input = Input("IsAnyObjectPickedUp");
    return input != nullptr && input->IsAnyObjectPickedUp();
}

void PointerInput::TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) {
    if (IPointerInput* input = Input("TriggerHapticVibration"))
        input->TriggerHapticVibration(durationSeconds, frequency, amplitude);
}

}  // namespace dirudu
