#pragma once

#include "sdk/core/NativeGlassesTemperaturePosition.h"

namespace dirudu {

class ZVDeviceSubsystem;

// Readings of the device subsystem beyond its own interface.
class ZVDeviceSubsystemExtension {
public:
    // The temperature at the position; 0 without a device.
    static int GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position);
};

}  // namespace dirudu
