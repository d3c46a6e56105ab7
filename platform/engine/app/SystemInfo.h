#pragma once

#include <string>

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// Facts about the device. The simulator sets them (from any thread); a new host resets them.
class SystemInfo {
public:
    // 0..1, or -1 when unknown.
    static float batteryLevel();
    static BatteryStatus batteryStatus();
    // In megabytes.
    static int systemMemorySize();
    static std::string deviceModel();
    static std::string deviceName();
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();

    static void SetBatteryLevel(float level);
    static void SetBatteryStatus(BatteryStatus status);
    static void SetSystemMemorySize(int megabytes);
    static void SetDeviceModel(std::string model);
    static void SetDeviceName(std::string name);
    static void SetDeviceUniqueIdentifier(std::string id);
    static void SetOperatingSystem(std::string os);

    static void Reset();
};

}  // namespace engine
