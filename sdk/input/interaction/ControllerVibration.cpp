/*
 * Funnels the pulses into the overload with hand and duration, where the switch is tested, so
 * turning it off silences the other two as well.
 */
#include "sdk/input/interaction/ControllerVibration.h"

#include "sdk/input/ZVInput.h"

namespace dirudu {

float ControllerVibration::GetVibrationIntensity(VibrationIntensityEnum intensity) {
    switch (intensity) {
        case VibrationIntensityEnum::Medium: return 0.3f;
        case VibrationIntensityEnum::High: return 0.6f;
        default: return DEFAULT_INTENSITY;
    }
}

void ControllerVibration::TriggerOneShoot(VibrationIntensityEnum intensity) {
    // The intensity only sets how long the pulse lasts; frequency and amplitude are the same for
    // High as for Low.
    TriggerOneShoot(ZVInput::DomainHand(), GetVibrationIntensity(intensity));
}

void ControllerVibration::TriggerOneShoot(float duration) { TriggerOneShoot(ZVInput::DomainHand(), duration); }

void ControllerVibration::TriggerOneShoot(ControllerHandEnum hand, float duration) {
    if (enableVibration) ZVInput::TriggerHapticVibration(hand, duration, 200, 0.8f);
}

}  // namespace dirudu
