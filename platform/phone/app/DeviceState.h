#pragma once
// The phone's own settings and hardware as the Android side reads them: stream volumes, airplane mode,
// mobile signal and data, Wi-Fi, battery, the display, the vibrator and the keep-screen-on flag; and the
// activity's volume-key and soft-keyboard listeners.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "phone/JavaObject.h"

namespace phone {

class Phone;

class DeviceState {
 public:
  explicit DeviceState(Phone& phone);

  // Stream volumes (Android stream numbers: 0 voice call, 1 system, 2 ring, 3 music, 4 alarm, 5 notification).
  int Volume(int stream) const;
  int MaxVolume(int stream) const;
  // Clamps to 0..max; false for an unknown stream.
  bool SetVolume(int stream, int volume);

  bool AirplaneMode() const;
  int CellSignalLevel() const;  // 0..4
  bool DataEnabled() const;
  bool WifiEnabled() const;
  int WifiRssi() const;  // dBm
  int WifiLevel(int numLevels) const;
  int BatteryLevel() const;  // percent
  float BatteryTemperature() const;  // degrees Celsius
  void SetBatteryLevel(int percent);
  // The battery intent's "level" and "scale" extras; nothing when the phone reports no battery.
  std::optional<std::pair<int, int>> BatteryLevelAndScale() const;
  // Plugged in (the setting "battery_charging"); not at first.
  bool BatteryCharging() const;
  bool WiredHeadsetOn() const;
  int UiModeType() const;  // Configuration.UI_MODE_TYPE_*: 1 normal, 4 television
  // Sets one named setting from the control API ("airplane_mode", "wifi_enabled", "wired_headset",
  // "ui_mode_type", "battery_scale", "battery_present", "battery_charging", "music_max_volume", ...);
  // false when unknown. A battery setting reaches the battery listeners.
  bool SetSystemSetting(const std::string& name, const std::string& value);
  // Settings.Secure "android_id": 16 hex digits, made on first use and kept in the data folder.
  std::string AndroidId();

  // Listeners set through the activity (a null handle removes them).
  void SetVolumeChangeListener(JavaObject listener);
  void SetInputStateListener(JavaObject listener);
  void PressVolumeKey(bool up);
  void SetKeyboardShown(bool shown);
  bool KeyboardShown() const;
  // Hears each battery event: a new level or a changed battery setting.
  void AddBatteryListener(std::function<void(int percent)> listener);

  // The accelerometer in units of g, in the phone's axes (x right, y up the screen, z out of it):
  // lying face up it reads gravity, (0, 0, -1). A new reading reaches the acceleration listeners.
  engine::Vector3 Acceleration() const;
  void SetAcceleration(engine::Vector3 g);
  void AddAccelerationListener(std::function<void(engine::Vector3 g)> listener);

  void SetKeepScreenOn(bool on);
  bool KeepScreenOn() const;
  void RecordVibration(std::string what);
  std::vector<std::string> Vibrations() const;
  void Clear();

 private:
  bool SetSetting(const std::string& name, const std::string& value);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  std::map<int, int> m_Volume;
  std::map<int, int> m_MaxVolume;
  bool m_Airplane = false;
  int m_CellLevel = 4;
  bool m_DataEnabled = true;
  bool m_WifiEnabled = true;
  int m_WifiRssi = -55;
  int m_Battery = 80;
  int m_BatteryScale = 100;
  bool m_BatteryPresent = true;
  bool m_BatteryCharging = false;
  bool m_WiredHeadset = false;
  int m_UiModeType = 1;
  std::string m_AndroidId;
  float m_BatteryTemperature = 31.5f;
  bool m_Keyboard = false;
  bool m_KeepScreenOn = false;
  JavaObject m_VolumeListener;
  JavaObject m_InputListener;
  std::vector<std::function<void(int)>> m_BatteryListeners;
  engine::Vector3 m_Acceleration{0, 0, -1};
  std::vector<std::function<void(engine::Vector3)>> m_AccelerationListeners;
  std::vector<std::string> m_Vibrations;
};

}  // namespace phone
