#pragma once

#include <string>

#include "sdk/core/NativeGlassesTemperaturePosition.h"

namespace dirudu {

class ZVDeviceSubsystem;

// Readings of the device subsystem beyond its own interface.
class ZVDeviceSubsystemExtension {
public:
    // The temperature at the position; 0 without a device or while it is not available, -1 when
    // the reading fails.
    static int GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position);
    // The glasses' identifier and serial number up to their first zero byte; empty without a
    // device, while it is not available or when the reading fails.
    static std::string GetGlassesID(const ZVDeviceSubsystem* device);
    static std::string GetGlassesSN(const ZVDeviceSubsystem* device);
};

}  // namespace dirudu
