#include "sdk/core/notices/TemperatureLevelNotification.h"

#include <exception>

#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

void TemperatureLevelNotification::UpdateState() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device) return;
    GlassesTemperatureLevel level = currentState;
    try {
        level = device->TemperatureLevel();
    } catch (const std::exception&) {
        // Glasses that are not available report no temperature: nothing changed.
        return;
    }
    if (level == currentState) return;
    if (level == GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM) Trigger(NotificationLevel::Middle);
    if (level == GlassesTemperatureLevel::TEMPERATURE_LEVEL_HOT) Trigger(NotificationLevel::High);
    currentState = level;
}

}  // namespace dirudu
