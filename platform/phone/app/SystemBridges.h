#pragma once
// The phone's system happenings the home application's Android side passes on: network-state changes,
// MMS, posted and removed notifications, display changes and, on swivel phones, the swivel state; and
// what the home asked of it in turn (notification access settings opened, pictures added to the gallery,
// camera action sounds played). Listeners are called on the phone's main thread, as Android's receivers
// and callbacks run there.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "phone/JavaObject.h"

namespace engine::audio_detail {
class AudioSystem;
class AudioStream;
}  // namespace engine::audio_detail

namespace phone {

class Phone;

// The system feature that marks a phone with LG's swivel screen.
inline constexpr const char* kSwivelFeature = "com.lge.multiscreen";

// LG's swivel states as its display manager reports them.
struct SwivelStates {
  static constexpr int NON_SWIVEL_START = 0;
  static constexpr int NON_SWIVEL_END = 1;
  static constexpr int SWIVEL_START = 2;
  static constexpr int SWIVEL_END = 3;
  static constexpr int SWIVEL_SWIVELED = 4;
  static constexpr int SWIVEL_SWIVELLING = 5;
};

struct NetworkState {
  bool wifiEnabled = true;
  bool wifiConnected = true;
  bool mobileConnected = false;
};

class SystemBridges {
 public:
  explicit SystemBridges(Phone& phone);

  // NetworkStateReceiver's static listener (a null handle removes it) and its registered receivers.
  void SetNetworkListener(JavaObject listener);
  void RegisterNetworkReceiver();
  int NetworkReceivers() const;
  // A connectivity change: the listener hears the three flags, then onStateChange.
  void ChangeNetwork(const NetworkState& state);

  void SetMmsListener(JavaObject listener);
  void ReceiveMms(const std::string& from);

  // The notification listener service: its callback, whether it was started, whether the user gave it
  // notification access, and how often its settings page was opened.
  void SetNotificationCallback(JavaObject callback);
  void StartNotificationService();
  bool NotificationServiceStarted() const;
  void SetNotificationAccess(bool enabled);
  bool NotificationAccess() const;
  void OpenNotificationSettings();
  int NotificationSettingsOpened() const;
  // Reported only while the service runs with access, as Android binds it only then.
  void PostNotification(const std::string& packageName, int id, int badge);
  void RemoveNotification(const std::string& packageName, int id);

  // Pictures the home added to the gallery (false for a file that is not an image there).
  bool AddPictureToGallery(const std::filesystem::path& picture);
  std::vector<std::string> GalleryInserts() const;

  // DisplayHelper's listeners: one registration per proxy; each display change reaches every one.
  void AddDisplayListener(JavaObject listener);
  bool RemoveDisplayListener(const JavaObject& listener);
  std::size_t DisplayListeners() const;
  void ChangeDisplay();

  // LG's display manager: present only with the swivel feature.
  bool HasSwivel() const;
  int SwivelState() const;
  void SetSwivelListener(JavaObject listener);
  void SetSwivelCallbackRegistered(bool registered);
  bool SwivelCallbackRegistered() const;
  // A new swivel state; the listener hears it while the callback is registered.
  void ChangeSwivel(int state);

  // android.media.MediaActionSound plays (0 shutter, 1 focus, 2 start and 3 stop of a recording).
  void PlayMediaActionSound(int sound);
  std::vector<int> MediaActionSounds() const;
  // Plays interleaved stereo samples at the engine's output rate, when its audio output is open.
  void PlaySamples(const std::vector<float>& stereo);

  void Clear();

 private:
  void Post(JavaObject target, std::string method, JavaArgs args, std::string tag);
  // A short tone per sound on the engine's audio output, when it is open.
  void Sound(int sound);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  JavaObject m_NetworkListener;
  int m_NetworkReceivers = 0;
  JavaObject m_MmsListener;
  JavaObject m_NotificationCallback;
  bool m_NotificationService = false;
  bool m_NotificationAccess = true;
  int m_NotificationSettingsOpened = 0;
  std::vector<std::string> m_GalleryInserts;
  std::vector<JavaObject> m_DisplayListeners;
  int m_SwivelState = SwivelStates::NON_SWIVEL_END;
  JavaObject m_SwivelListener;
  bool m_SwivelCallback = false;
  std::vector<int> m_Sounds;
  engine::audio_detail::AudioSystem* m_SoundSystem = nullptr;
  std::shared_ptr<engine::audio_detail::AudioStream> m_SoundStream;
};

}  // namespace phone
