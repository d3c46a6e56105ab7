/*
 * Keeps one set of simulated device facts that getters and setters on different threads share.
 * Every access goes through the same mutex, by way of the Read and Write templates or Reset. Each
 * call locks on its own, so two getters in a row may straddle a change.
 */
#include "engine/app/SystemInfo.h"

#include <mutex>

namespace engine {

namespace {
// The initial values here are also what Reset restores.
struct Info {
    float batteryLevel = -1.0f;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    int systemMemorySize = 8192;
    std::string deviceModel = "Dirudu Simulator";
    std::string deviceName = "dirudu-simulator";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string operatingSystem = "Android OS 13 / API-33";
};
std::mutex s_Mutex;
Info s_Info;

// The member pointer selects the field, so one function serves all of them. The result is a copy
// made under the lock; a reference would be read after the lock is gone.
template <class T>
T Read(T Info::*field) {
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Info.*field;
}
// T is deduced from both arguments, so the value must have exactly the field's type.
template <class T>
void Write(T Info::*field, T value) {
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Info.*field = std::move(value);
}
}  // namespace

float SystemInfo::batteryLevel() { return Read(&Info::batteryLevel); }
BatteryStatus SystemInfo::batteryStatus() { return Read(&Info::batteryStatus); }
int SystemInfo::systemMemorySize() { return Read(&Info::systemMemorySize); }
std::string SystemInfo::deviceModel() { return Read(&Info::deviceModel); }
std::string SystemInfo::deviceName() { return Read(&Info::deviceName); }
std::string SystemInfo::deviceUniqueIdentifier() { return Read(&Info::deviceUniqueIdentifier); }
std::string SystemInfo::operatingSystem() { return Read(&Info::operatingSystem); }

void SystemInfo::SetBatteryLevel(float level) {
    // Any negative level becomes the unknown marker and anything above full is capped: -0.3 stores
    // -1, 1.7 stores 1 and 0.4 is kept.
    Write(&Info::batteryLevel, level < 0.0f ? -1.0f : (level > 1.0f ? 1.0f : level));
}
void SystemInfo::SetBatteryStatus(BatteryStatus status) { Write(&Info::batteryStatus, status); }
void SystemInfo::SetSystemMemorySize(int megabytes) { Write(&Info::systemMemorySize, megabytes); }
void SystemInfo::SetDeviceModel(std::string model) { Write(&Info::deviceModel, std::move(model)); }
void SystemInfo::SetDeviceName(std::string name) { Write(&Info::deviceName, std::move(name)); }
void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { Write(&Info::deviceUniqueIdentifier, std::move(id)); }
void SystemInfo::SetOperatingSystem(std::string os) { Write(&Info::operatingSystem, std::move(os)); }

void SystemInfo::Reset() {
    std::lock_guard<std::mutex> lock(s_Mutex);
    // One assignment under the lock, so readers never see a mix of old and default fields.
    s_Info = Info{};
}

}  // namespace engine
