#pragma once

#include <memory>

#include "framework/android/INativeSettingsHelper.h"

namespace dirudu {

// The Android side's settings helper class: it makes helper objects and answers the phone's network
// and battery readings itself. Readings are callable from any thread; off Android, or when the
// Android side fails (logged), they answer false or 0.
class INativeSettings {
public:
    virtual ~INativeSettings() = default;

    virtual std::unique_ptr<INativeSettingsHelper> CreateHelper() = 0;

    virtual bool IsAirplaneModeOn() = 0;
    virtual int GetCellSignalStrength() = 0;
    virtual bool GetDataEnabled() = 0;
    virtual int GetWifiStrength(int numLevels) = 0;
    virtual bool IsWifiEnabled() = 0;
    virtual float GetBatteryTemperature() = 0;
};

}  // namespace dirudu
