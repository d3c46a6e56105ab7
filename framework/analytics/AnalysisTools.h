#pragma once

#include "framework/analytics/Bundle.h"

#include <string>

namespace dirudu {

// Common values of analytics events.
class AnalysisTools {
public:
    enum class DeviceType { UNKNOWN = 0, InternalTest = 1, RealUsers = 2, VendariDemo = 3 };

    // Whole seconds since 1970-01-01 00:00 UTC (rounded to the nearest second), as decimal text.
    static std::string GetTimeStampSeconds();
    // A new bundle with "time" = GetTimeStampSeconds().
    static Bundle BuildTimeStampParam();
    // The glasses' identifier from the glasses device; empty without a device.
    static std::string GetGlassesID();
    // The glasses' serial number; the identifier when the device gives no serial.
    static std::string GetGlassesSN();
    // The hardware address of the first network interface that is up and not a loopback, as
    // twelve upper-case hexadecimal digits; empty when there is none. Found once and kept.
    static std::string GetDeviceMacAddress();
    // Empty, "S", "A", "B", "F", "No_" and "ZELVO" serials: InternalTest. Others must begin with
    // "ZV809005" and have at least 11 characters: the two digits after the first eight then
    // decide: above 33 RealUsers, 31 VendariDemo, anything else UNKNOWN.
    static DeviceType GetDeviceTypeBySN(const std::string& sn);
};

}  // namespace dirudu
