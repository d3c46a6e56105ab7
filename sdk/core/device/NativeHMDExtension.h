#pragma once

#include "sdk/core/device/ZVSensorType.h"

namespace dirudu {

class NativeHMD;

// Calls of the native HMD beyond its own wrapper.
class NativeHMDExtension {
public:
    // False only when the library answered and said the sensor is off: a failed call counts as
    // enabled.
    static bool ZVHMDIsSensorEnabled(const NativeHMD& nativehmd, ZVSensorType sensorType);
    // Always true; the library's answer is not looked at.
    static bool ZVHMDSetEyeIPD(const NativeHMD& nativehmd, int ipd);
};

}  // namespace dirudu
