#pragma once

#include <string>

#include "sdk/core/NativeGlassesTemperaturePosition.h"
#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/subsystems/IntegratedSubsystem.h"

namespace dirudu {

// The glasses' device subsystem over the native glasses library, started, paused, resumed and
// stopped with the session. Brightness may be written from a background thread, so
// implementations are safe to call from any thread.
class ZVDeviceSubsystem : public IntegratedSubsystem<> {
public:
    // Whether the native device is there to answer.
    virtual bool IsAvailable() const = 0;
    // The attached model; std::runtime_error "Device is not available." when it is not.
    ZVDeviceType GetDeviceType() const;
    // The display brightness as the native library reports it.
    virtual int GetBrightness() const = 0;
    virtual void SetBrightness(int brightness) = 0;
    // The temperature at a measuring position.
    virtual int ReadTemperature(NativeGlassesTemperaturePosition position) const = 0;
    // The glasses' identifier and serial number; empty where the device reports none.
    virtual std::string ReadGlassesID() const { return {}; }
    virtual std::string ReadGlassesSN() const { return {}; }

protected:
    virtual ZVDeviceType ReadDeviceType() const = 0;
};

}  // namespace dirudu
