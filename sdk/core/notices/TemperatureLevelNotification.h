#pragma once

#include "sdk/core/device/GlassesTemperatureLevel.h"
#include "sdk/core/notices/Notification.h"

namespace dirudu {

// The glasses' temperature: warm a Middle notice, hot a High one, each once per change.
class TemperatureLevelNotification : public Notification {
public:
    using Notification::Notification;
    void UpdateState() override;

    GlassesTemperatureLevel currentState = GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
};

}  // namespace dirudu
