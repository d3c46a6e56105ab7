#include "sdk/core/ZVDeviceSubsystemExtension.h"

#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

int ZVDeviceSubsystemExtension::GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position) {
    return device != nullptr && device->IsAvailable() ? device->ReadTemperature(position) : 0;
}

std::string ZVDeviceSubsystemExtension::GetGlassesID(const ZVDeviceSubsystem* device) {
    return device != nullptr && device->IsAvailable() ? device->ReadGlassesID() : std::string();
}

std::string ZVDeviceSubsystemExtension::GetGlassesSN(const ZVDeviceSubsystem* device) {
    return device != nullptr && device->IsAvailable() ? device->ReadGlassesSN() : std::string();
}

}  // namespace dirudu
