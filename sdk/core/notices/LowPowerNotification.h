#pragma once

#include <cstdint>

#include "sdk/core/notices/Notification.h"

namespace dirudu {

// The phone's battery: below 0.4 a Middle notice, below 0.3 a High one, each once per change.
class LowPowerNotification : public Notification {
public:
    enum class PowerState : std::int32_t { Full = 0, Middle = 1, Low = 2 };

    using Notification::Notification;
    void UpdateState() override;

    // The state of a battery level (0..1); an unknown level (below 0) reads as full.
    static PowerState StateOf(float batteryLevel);

    PowerState currentState = PowerState::Full;
};

}  // namespace dirudu
