#include "sdk/input/ZVInput.h"

#include <utility>

namespace dirudu {

namespace {
ZVInput::Vibrator& RegisteredVibrator() {
    static ZVInput::Vibrator s_Vibrator;
    return s_Vibrator;
}
}  // namespace

void ZVInput::RegisterHapticVibrator(Vibrator vibrator) { RegisteredVibrator() = std::move(vibrator); }

void ZVInput::TriggerHapticVibration(float durationSeconds, float frequency, float amplitude) {
    if (const Vibrator& vibrator = RegisteredVibrator()) vibrator(durationSeconds, frequency, amplitude);
}

}  // namespace dirudu
