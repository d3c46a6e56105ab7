#include "phone/app/DeviceState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "phone/app/FileUtil.h"

#include "phone/Phone.h"
#include "phone/os/Looper.h"

namespace phone {

DeviceState::DeviceState(Phone& phone)
    : m_Phone(phone),
      m_Volume{{0, 4}, {1, 5}, {2, 5}, {3, 8}, {4, 6}, {5, 5}},
      m_MaxVolume{{0, 5}, {1, 7}, {2, 7}, {3, 15}, {4, 7}, {5, 7}} {}

int DeviceState::Volume(int stream) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Volume.find(stream);
  return it == m_Volume.end() ? 0 : it->second;
}

int DeviceState::MaxVolume(int stream) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_MaxVolume.find(stream);
  return it == m_MaxVolume.end() ? 0 : it->second;
}

bool DeviceState::SetVolume(int stream, int volume) {
  std::lock_guard lock(m_Mutex);
  auto max = m_MaxVolume.find(stream);
  if (max == m_MaxVolume.end()) return false;
  m_Volume[stream] = std::clamp(volume, 0, max->second);
  return true;
}

bool DeviceState::AirplaneMode() const {
  std::lock_guard lock(m_Mutex);
  return m_Airplane;
}
int DeviceState::CellSignalLevel() const {
  std::lock_guard lock(m_Mutex);
  return m_Airplane ? 0 : m_CellLevel;
}
bool DeviceState::DataEnabled() const {
  std::lock_guard lock(m_Mutex);
  return m_DataEnabled && !m_Airplane;
}
bool DeviceState::WifiEnabled() const {
  std::lock_guard lock(m_Mutex);
  return m_WifiEnabled;
}
int DeviceState::WifiRssi() const {
  std::lock_guard lock(m_Mutex);
  return m_WifiRssi;
}

// As WifiManager.calculateSignalLevel: -100 dBm and below is level 0, -55 dBm and above the top level.
int DeviceState::WifiLevel(int numLevels) const {
  if (numLevels <= 1) return 0;
  std::lock_guard lock(m_Mutex);
  if (!m_WifiEnabled) return 0;
  constexpr int kMin = -100, kMax = -55;
  if (m_WifiRssi <= kMin) return 0;
  if (m_WifiRssi >= kMax) return numLevels - 1;
  return static_cast<int>(static_cast<float>(m_WifiRssi - kMin) * static_cast<float>(numLevels - 1) /
                          static_cast<float>(kMax - kMin));
}

int DeviceState::BatteryLevel() const {
  std::lock_guard lock(m_Mutex);
  return m_Battery;
}
float DeviceState::BatteryTemperature() const {
  std::lock_guard lock(m_Mutex);
  return m_BatteryTemperature;
}

void DeviceState::SetBatteryLevel(int percent) {
  std::vector<std::function<void(int)>> listeners;
  {
    std::lock_guard lock(m_Mutex);
    m_Battery = std::clamp(percent, 0, 100);
    percent = m_Battery;
    listeners = m_BatteryListeners;
  }
  m_Phone.Log().I("BatteryService", "level " + std::to_string(percent));
  for (auto& l : listeners) l(percent);
}

bool DeviceState::BatteryCharging() const {
  std::lock_guard lock(m_Mutex);
  return m_BatteryCharging;
}

std::optional<std::pair<int, int>> DeviceState::BatteryLevelAndScale() const {
  std::lock_guard lock(m_Mutex);
  if (!m_BatteryPresent) return std::nullopt;
  return std::make_pair(m_Battery, m_BatteryScale);
}

bool DeviceState::WiredHeadsetOn() const {
  std::lock_guard lock(m_Mutex);
  return m_WiredHeadset;
}

int DeviceState::UiModeType() const {
  std::lock_guard lock(m_Mutex);
  return m_UiModeType;
}

bool DeviceState::SetSystemSetting(const std::string& name, const std::string& value) {
  if (!SetSetting(name, value)) return false;
  // The battery's own settings are battery events too.
  if (name.starts_with("battery_") && name != "battery_temperature") {
    std::vector<std::function<void(int)>> listeners;
    int percent = 0;
    {
      std::lock_guard lock(m_Mutex);
      listeners = m_BatteryListeners;
      percent = m_Battery;
    }
    for (auto& l : listeners) l(percent);
  }
  return true;
}

bool DeviceState::SetSetting(const std::string& name, const std::string& value) {
  bool on = value == "true" || value == "1";
  std::lock_guard lock(m_Mutex);
  try {
    if (name == "wired_headset") m_WiredHeadset = on;
    else if (name == "battery_present") m_BatteryPresent = on;
    else if (name == "battery_charging") m_BatteryCharging = on;
    else if (name == "battery_scale") m_BatteryScale = std::max(1, std::stoi(value));
    else if (name == "ui_mode_type") m_UiModeType = std::stoi(value);
    else if (name == "music_max_volume") {
      m_MaxVolume[3] = std::max(1, std::stoi(value));
      m_Volume[3] = std::min(m_Volume[3], m_MaxVolume[3]);
    } else if (name == "airplane_mode") m_Airplane = on;
    else if (name == "mobile_data") m_DataEnabled = on;
    else if (name == "wifi_enabled") m_WifiEnabled = on;
    else if (name == "wifi_rssi") m_WifiRssi = std::stoi(value);
    else if (name == "cell_signal_level") m_CellLevel = std::clamp(std::stoi(value), 0, 4);
    else if (name == "battery_temperature") m_BatteryTemperature = std::stof(value);
    else return false;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string DeviceState::AndroidId() {
  std::lock_guard lock(m_Mutex);
  if (!m_AndroidId.empty()) return m_AndroidId;
  const std::filesystem::path file = m_Phone.DataFolder() / "android_id";
  if (auto stored = ReadFile(file); stored && stored->size() == 16) {
    m_AndroidId = *stored;
    return m_AndroidId;
  }
  std::random_device random;
  const std::uint64_t id = (static_cast<std::uint64_t>(random()) << 32) | random();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(id));
  m_AndroidId = text;
  std::string error;
  if (!WriteFileAtomically(file, m_AndroidId, error)) m_Phone.Log().E("Settings", "cannot keep the android_id: " + error);
  return m_AndroidId;
}

void DeviceState::SetVolumeChangeListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_VolumeListener = std::move(listener);
}

void DeviceState::SetInputStateListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_InputListener = std::move(listener);
}

// Key events reach the activity on the phone's main thread.
void DeviceState::PressVolumeKey(bool up) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    int& volume = m_Volume[3];
    volume = std::clamp(volume + (up ? 1 : -1), 0, m_MaxVolume[3]);
    listener = m_VolumeListener;
  }
  if (listener.IsNull()) return;
  m_Phone.MainLooper().Post([this, listener, up] {
    m_Phone.CallBack(listener, up ? "onVolumeUp" : "onVolumeDown", {}, "VolumeChangeListener");
  });
}

void DeviceState::SetKeyboardShown(bool shown) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Keyboard == shown) return;
    m_Keyboard = shown;
    listener = m_InputListener;
  }
  if (listener.IsNull()) return;
  m_Phone.MainLooper().Post([this, listener, shown] {
    m_Phone.CallBack(listener, shown ? "onInputKeyboardShow" : "onInputKeyboardHide", {}, "InputStateListener");
  });
}

bool DeviceState::KeyboardShown() const {
  std::lock_guard lock(m_Mutex);
  return m_Keyboard;
}

void DeviceState::AddBatteryListener(std::function<void(int)> listener) {
  std::lock_guard lock(m_Mutex);
  m_BatteryListeners.push_back(std::move(listener));
}

engine::Vector3 DeviceState::Acceleration() const {
  std::lock_guard lock(m_Mutex);
  return m_Acceleration;
}

void DeviceState::SetAcceleration(engine::Vector3 g) {
  std::vector<std::function<void(engine::Vector3)>> listeners;
  {
    std::lock_guard lock(m_Mutex);
    m_Acceleration = g;
    listeners = m_AccelerationListeners;
  }
  for (auto& l : listeners) l(g);
}

void DeviceState::AddAccelerationListener(std::function<void(engine::Vector3)> listener) {
  std::lock_guard lock(m_Mutex);
  m_AccelerationListeners.push_back(std::move(listener));
}

void DeviceState::SetKeepScreenOn(bool on) {
  std::lock_guard lock(m_Mutex);
  m_KeepScreenOn = on;
}
bool DeviceState::KeepScreenOn() const {
  std::lock_guard lock(m_Mutex);
  return m_KeepScreenOn;
}

void DeviceState::RecordVibration(std::string what) {
  m_Phone.Log().I("Vibrator", what);
  std::lock_guard lock(m_Mutex);
  m_Vibrations.push_back(std::move(what));
}

std::vector<std::string> DeviceState::Vibrations() const {
  std::lock_guard lock(m_Mutex);
  return m_Vibrations;
}

void DeviceState::Clear() {
  std::lock_guard lock(m_Mutex);
  m_VolumeListener = JavaObject();
  m_InputListener = JavaObject();
  m_BatteryListeners.clear();
  m_AccelerationListeners.clear();
}

}  // namespace phone
