#pragma once

#include "sdk/core/device/GlassesTemperatureLevel.h"

namespace dirudu {
class ZVDeviceSubsystem;
}

namespace dirudu::home {

// The home's reading of the glasses' two temperature sensors (degrees Celsius).
class ZVDeviceSubsystemExtension {
public:
    static constexpr int ForeHeadWarmWarningTemprature = 50;
    static constexpr int ForeHeadHotWarningTemprature = 55;
    static constexpr int GlassesTempleWarmWarningTemprature = 60;
    static constexpr int GlassesTempleHotWarningTemprature = 65;

    // HOT from 55 at the forehead or 65 at the temple, else WARM from 50 or 60, else NORMAL; NORMAL
    // when the device is not available (and a failed read, -1, counts as cool).
    static GlassesTemperatureLevel GetTemperatureLevelExp(const ZVDeviceSubsystem* device);
};

}  // namespace dirudu::home
