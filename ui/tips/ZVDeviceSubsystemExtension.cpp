/*
 * Reads both temperature sensors and returns the more severe of the levels they reach.
 */
#include "ui/tips/ZVDeviceSubsystemExtension.h"

#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/NativeGlassesTemperaturePosition.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu::home {

GlassesTemperatureLevel ZVDeviceSubsystemExtension::GetTemperatureLevelExp(const ZVDeviceSubsystem* device) {
    if (device == nullptr || !device->IsAvailable()) return GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
    // The dirudu:: prefix is needed, because unqualified the name would mean this class, which is
    // called the same.
    const int forehead = dirudu::ZVDeviceSubsystemExtension::GetTemprature(
        device, NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD);
    const int temple = dirudu::ZVDeviceSubsystemExtension::GetTemprature(
        device, NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE);
    // Hot is tested first because a hot reading also passes the warm limit. One sensor is enough:
    // a forehead of 52 with a temple of 66 is HOT.
    if (forehead >= ForeHeadHotWarningTemprature || temple >= GlassesTempleHotWarningTemprature)
        return GlassesTemperatureLevel::TEMPERATURE_LEVEL_HOT;
    if (forehead >= ForeHeadWarmWarningTemprature || temple >= GlassesTempleWarmWarningTemprature)
        return GlassesTemperatureLevel::TEMPERATURE_LEVEL_WARM;
    return GlassesTemperatureLevel::TEMPERATURE_LEVEL_NORMAL;
}

}  // namespace dirudu::home
