/*
 * Pushes the phone's battery and accelerometer readings into the engine, once at the call and
 * again from listeners on the device state.
 */
#include "phone/app/SystemBattery.h"

#include "engine/app/SystemInfo.h"
#include "engine/input/Input.h"
#include "phone/Phone.h"
#include "phone/app/DeviceState.h"

namespace phone {

namespace {

void Report(DeviceState& device) {
  const auto battery = device.BatteryLevelAndScale();
  // The early return also keeps a missing battery away from the division below.
  if (!battery) {
    engine::SystemInfo::SetBatteryLevel(-1.0f);
    engine::SystemInfo::SetBatteryStatus(engine::BatteryStatus::Unknown);
    return;
  }
  const auto [level, scale] = *battery;
  // A level of 45 on a scale of 100 gives 0.45.
  engine::SystemInfo::SetBatteryLevel(static_cast<float>(level) / static_cast<float>(scale));
  if (!device.BatteryCharging())
    engine::SystemInfo::SetBatteryStatus(engine::BatteryStatus::Discharging);
  else
    engine::SystemInfo::SetBatteryStatus(level >= scale ? engine::BatteryStatus::Full : engine::BatteryStatus::Charging);
}

}  // namespace

void FeedEngineBattery(Phone& phone) {
  DeviceState& device = phone.Device();
  Report(device);
  // The event's value is ignored and everything is read afresh, so level and status are updated
  // together.
  device.AddBatteryListener([&device](int) { Report(device); });
}

void FeedEngineAcceleration(Phone& phone) {
  DeviceState& device = phone.Device();
  engine::Input::QueueAcceleration(device.Acceleration());
  device.AddAccelerationListener([](engine::Vector3 g) { engine::Input::QueueAcceleration(g); });
}

}  // namespace phone
