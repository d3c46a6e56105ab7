#pragma once

#include <string>

#include "sdk/core/NativeGlassesTemperaturePosition.h"

namespace dirudu {

class ZVDeviceSubsystem;

// Readings of the device subsystem beyond its own interface.
class ZVDeviceSubsystemExtension {
public:
    // The temperature at the position; 0 without a device.
    static int GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position);
    // The glasses' identifier and serial number; empty without a device or while it is not available.
    static std::string GetGlassesID(const ZVDeviceSubsystem* device);
    static std::string GetGlassesSN(const ZVDeviceSubsystem* device);
};

}  // namespace dirudu
