#pragma once

#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {

// Short haptic pulses on the controller in use, for the home space's bars, buttons and scanners:
// 200 Hz at amplitude 0.8. Main thread.
class ControllerVibration {
public:
    enum class VibrationIntensityEnum { Low = 0, Medium = 1, High = 2 };

    static constexpr float DEFAULT_INTENSITY = 0.01f;

    // Pulses are asked for only while this is on.
    static inline bool enableVibration = true;
    static bool CanVibarte() { return enableVibration; }

    // Medium 0.3 s, High 0.6 s, Low (and anything else) 0.01 s.
    static float GetVibrationIntensity(VibrationIntensityEnum intensity);
    // On the domain hand's controller.
    static void TriggerOneShoot(VibrationIntensityEnum intensity);
    static void TriggerOneShoot(float duration);
    static void TriggerOneShoot(ControllerHandEnum hand, float duration);
};

}  // namespace dirudu
