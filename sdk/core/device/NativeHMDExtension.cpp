/*
 * Forwards sensor and IPD calls to the native library on the wrapper's handle.
 */
#include "sdk/core/device/NativeHMDExtension.h"

#include "sdk/core/native/NativeHMD.h"
#include "zvapi/zv_api.h"

namespace dirudu {

bool NativeHMDExtension::ZVHMDIsSensorEnabled(const NativeHMD& nativehmd, ZVSensorType sensorType) {
    bool enabled = true;
    // The leading :: selects the library's function, as the plain name would find this method.
    if (::ZVHMDIsSensorEnabled(nativehmd.HmdHandle(), static_cast<std::int32_t>(sensorType), &enabled) != ZV_SUCCESS)
        return true;
    return enabled;
}

bool NativeHMDExtension::ZVHMDSetEyeIPD(const NativeHMD& nativehmd, int ipd) {
    ::ZVHMDSetEyeIPD(nativehmd.HmdHandle(), ipd);
    return true;
}

}  // namespace dirudu
