#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/NativeGlassesMode.h"
#include "sdk/core/device/NativeGlassesTemperaturePosition.h"

namespace dirudu {

class ZVDeviceSubsystem;

// The glasses' enterprise extras, reached through the device subsystem (ZVDevice::Subsystem()).
// While the device is missing or not available each answers a neutral value without calling the
// library (0, -1, "", ThreeD_1080, false); a failed call answers the same kind of value. The
// texts of the identifier, serial number and version are the library's whole buffer (64, 64 and
// 128 characters, NULs after the text): callers cut them at the first NUL. Any thread: the calls
// are synchronous; the status text is read one caller at a time.
class ZVDeviceSubsystemExtension {
public:
    static constexpr int BRIGHTNESS_MIN = 0;
    static constexpr int BRIGHTNESS_MAX = 7;
    static constexpr int MaxMessageSize = 1024;

    // A new light intensity, raised on the library's thread; handlers move to the main thread
    // themselves.
    static ZVEvent<int> OnLightIntensityChanged;

    // The temperature at the position; 0 while unavailable, -1 when the reading fails.
    static int GetTemprature(const ZVDeviceSubsystem* device, NativeGlassesTemperaturePosition position);
    static std::string GetVersion(const ZVDeviceSubsystem* device);
    static std::string GetGlassesID(const ZVDeviceSubsystem* device);
    static std::string GetGlassesSN(const ZVDeviceSubsystem* device);
    // The mode the library reports (TwoD_1080 when the call fails).
    static NativeGlassesMode GetMode(const ZVDeviceSubsystem* device);
    static void SetMode(const ZVDeviceSubsystem* device, NativeGlassesMode mode);
    // The status text of the glasses' 7211 IC, up to its first NUL; "" while unavailable or when
    // the call fails.
    static std::string GetGlassesStatus(const ZVDeviceSubsystem* device);
    // The glasses write out their log.
    static void SetLoggerTrigger(const ZVDeviceSubsystem* device);
    // Hands the library the light callback (logs a warning while unavailable); the reports come
    // once SetLightIntensityState(1) switched them on.
    static void RegisGlassesIntensityCallback(const ZVDeviceSubsystem* device);
    static bool SetLightIntensityState(const ZVDeviceSubsystem* device, int state);
    static int GetLightIntensityState(const ZVDeviceSubsystem* device);
    static int GetDuty(const ZVDeviceSubsystem* device);
    static void SetDuty(const ZVDeviceSubsystem* device, int duty);
    // No availability check: the library is asked whatever the device's state; without a device
    // the camera counts as enabled and the IPD as set, as a failed call does.
    static bool IsRGBCameraEnable(const ZVDeviceSubsystem* device);
    static bool SetEyeIPD(const ZVDeviceSubsystem* device, int ipd);

    static void AddLightIntensityEventListener(const ZVEvent<int>::Handler& callback);
    static void RemoveLightIntensityEventListener(const ZVEvent<int>::Handler& callback);

    // The library's light callback.
    static void LightIntensityChangedCallbackInternal(std::uint64_t glasses_control_handle, std::int32_t value,
                                                      void* user_data);
};

}  // namespace dirudu
