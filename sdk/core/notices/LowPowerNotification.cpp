#include "sdk/core/notices/LowPowerNotification.h"

#include "engine/app/SystemInfo.h"

namespace dirudu {

LowPowerNotification::PowerState LowPowerNotification::StateOf(float batteryLevel) {
    // The phone answers -1 when it does not know: that is no reason to quit.
    if (batteryLevel < 0.0f) return PowerState::Full;
    if (batteryLevel < 0.3f) return PowerState::Low;
    if (batteryLevel < 0.4f) return PowerState::Middle;
    return PowerState::Full;
}

void LowPowerNotification::UpdateState() {
    const PowerState state = StateOf(engine::SystemInfo::batteryLevel());
    if (state == currentState) return;
    if (state == PowerState::Middle) Trigger(NotificationLevel::Middle);
    if (state == PowerState::Low) Trigger(NotificationLevel::High);
    currentState = state;
}

}  // namespace dirudu
