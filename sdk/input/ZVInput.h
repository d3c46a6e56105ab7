#pragma once

#include <functional>

namespace dirudu {

// Buttons of the domain controller.
enum class ControllerButton { TRIGGER };

// The controllers' input, as far as the framework uses it: the domain hand's haptic pulse and
// whether a button is held. The controller layer registers its vibrator and button state at
// start-up; until then (no controller available) a pulse does nothing and no button is held.
class ZVInput {
public:
    using Vibrator = std::function<void(float durationSeconds, float frequency, float amplitude)>;
    using ButtonReader = std::function<bool(ControllerButton button)>;

    // Replaces the registered button state; nullptr removes it.
    static void RegisterButtonReader(ButtonReader reader);
    // Whether the button is held on the domain controller; false without a controller.
    static bool GetButton(ControllerButton button);

    // Replaces the registered vibrator; nullptr removes it.
    static void RegisterHapticVibrator(Vibrator vibrator);
    // A haptic vibration of the domain hand's controller; nothing without a controller.
    static void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude);
};

}  // namespace dirudu
