#include "sdk/core/ZVDeviceSubsystemExtension.h"

#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

int ZVDeviceSubsystemExtension::GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position) {
    return device != nullptr ? device->ReadTemperature(position) : 0;
}

}  // namespace dirudu
