#pragma once

#include <functional>

namespace dirudu {

// The controllers' input, as far as the framework uses it: the domain hand's haptic pulse.
// The controller layer registers its vibrator at start-up; until then (no controller available)
// a pulse does nothing, as without a controller.
class ZVInput {
public:
    using Vibrator = std::function<void(float durationSeconds, float frequency, float amplitude)>;

    // Replaces the registered vibrator; nullptr removes it.
    static void RegisterHapticVibrator(Vibrator vibrator);
    // A haptic vibration of the domain hand's controller; nothing without a controller.
    static void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude);
};

}  // namespace dirudu
