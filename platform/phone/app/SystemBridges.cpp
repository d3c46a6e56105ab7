/*
 * Holds the listeners and states behind the home's bridge classes and passes system events on to
 * them. An event method copies the listener it needs under m_Mutex, releases the lock, logs the
 * event and posts a task to the main looper, where Phone::CallBack calls the listener's method by
 * name. Because no lock is held during such a call, a listener may itself call back into the
 * setters. Requests from the home go the other way: they are counted or recorded, and camera
 * sounds are also synthesized and pushed to one reused audio stream.
 */
#include "phone/app/SystemBridges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSystem.h"
#include "phone/Phone.h"
#include "phone/Registrations.h"
#include "phone/os/Looper.h"

namespace phone {

SystemBridges::SystemBridges(Phone& phone) : m_Phone(phone) {}

// Hands one call to the main looper. A null target ends it here, so callers need no check of their
// own. The task owns its handle and arguments, since it can run after the caller has returned; a
// listener replaced in the meantime still gets this call. Only the bare this pointer is captured,
// so the bridges must outlive the posted tasks.
void SystemBridges::Post(JavaObject target, std::string method, JavaArgs args, std::string tag) {
  if (target.IsNull()) return;
  m_Phone.MainLooper().Post([this, target = std::move(target), method = std::move(method), args = std::move(args),
                             tag = std::move(tag)] { m_Phone.CallBack(target, method, args, tag); });
}

void SystemBridges::SetNetworkListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_NetworkListener = std::move(listener);
}

void SystemBridges::RegisterNetworkReceiver() {
  std::lock_guard lock(m_Mutex);
  // Not matched to a receiver: registering the same one twice counts two, and nothing here lowers
  // the count, not even Clear.
  ++m_NetworkReceivers;
}

int SystemBridges::NetworkReceivers() const {
  std::lock_guard lock(m_Mutex);
  return m_NetworkReceivers;
}

void SystemBridges::ChangeNetwork(const NetworkState& state) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_NetworkListener;
  }
  m_Phone.Log().I("NetworkStateReceiver", std::string("wifi ") + (state.wifiEnabled ? "on" : "off") + ", " +
                                              (state.wifiConnected ? "connected" : "not connected") + "; mobile " +
                                              (state.mobileConnected ? "connected" : "not connected"));
  if (listener.IsNull()) return;
  // All four calls share one task instead of using Post four times, so no other main-looper task
  // comes between the flags and the final onStateChange that tells the listener to act on them.
  m_Phone.MainLooper().Post([this, listener, state] {
    m_Phone.CallBack(listener, "setWifiEnabled", {state.wifiEnabled}, "NetworkStateReceiver");
    m_Phone.CallBack(listener, "setWifiConnected", {state.wifiConnected}, "NetworkStateReceiver");
    m_Phone.CallBack(listener, "setMobileConnected", {state.mobileConnected}, "NetworkStateReceiver");
    m_Phone.CallBack(listener, "onStateChange", {}, "NetworkStateReceiver");
  });
}

void SystemBridges::SetMmsListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_MmsListener = std::move(listener);
}

void SystemBridges::ReceiveMms(const std::string& from) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    listener = m_MmsListener;
  }
  m_Phone.Log().I("MmsMessageReceiver", "message from " + from);
  Post(listener, "onMmsReceive", {from}, "MmsMessageReceiver");
}

void SystemBridges::SetNotificationCallback(JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  m_NotificationCallback = std::move(callback);
}

void SystemBridges::StartNotificationService() {
  std::lock_guard lock(m_Mutex);
  m_NotificationService = true;
}

bool SystemBridges::NotificationServiceStarted() const {
  std::lock_guard lock(m_Mutex);
  return m_NotificationService;
}

void SystemBridges::SetNotificationAccess(bool enabled) {
  std::lock_guard lock(m_Mutex);
  m_NotificationAccess = enabled;
}

bool SystemBridges::NotificationAccess() const {
  std::lock_guard lock(m_Mutex);
  return m_NotificationAccess;
}

void SystemBridges::OpenNotificationSettings() {
  {
    std::lock_guard lock(m_Mutex);
    ++m_NotificationSettingsOpened;
  }
  m_Phone.Log().I("DiruduNotificationListenerService", "notification access settings opened");
}

int SystemBridges::NotificationSettingsOpened() const {
  std::lock_guard lock(m_Mutex);
  return m_NotificationSettingsOpened;
}

void SystemBridges::PostNotification(const std::string& packageName, int id, int badge) {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    // With either flag off the handle stays null and Post drops the event, though it is still
    // logged. The flags are read when the notification arrives, not when the task runs.
    if (m_NotificationService && m_NotificationAccess) callback = m_NotificationCallback;
  }
  m_Phone.Log().I("DiruduNotificationListenerService", "posted " + packageName + " #" + std::to_string(id));
  Post(callback, "onNotificationPosted", {packageName, id, badge}, "DiruduNotificationListenerService");
}

void SystemBridges::RemoveNotification(const std::string& packageName, int id) {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    // The gate is applied afresh here: if access was withdrawn after a notification was posted,
    // its removal is not reported.
    if (m_NotificationService && m_NotificationAccess) callback = m_NotificationCallback;
  }
  m_Phone.Log().I("DiruduNotificationListenerService", "removed " + packageName + " #" + std::to_string(id));
  Post(callback, "onNotificationRemoved", {packageName, id}, "DiruduNotificationListenerService");
}

bool SystemBridges::AddPictureToGallery(const std::filesystem::path& picture) {
  // Runs before the lock is taken, so other bridge calls need not wait for the insert, and a
  // refused picture leaves no record.
  if (!InsertGalleryPicture(m_Phone, picture)) return false;
  std::lock_guard lock(m_Mutex);
  // Repeats are kept: adding the same file twice gives two entries.
  m_GalleryInserts.push_back(picture.string());
  return true;
}

std::vector<std::string> SystemBridges::GalleryInserts() const {
  std::lock_guard lock(m_Mutex);
  return m_GalleryInserts;
}

void SystemBridges::AddDisplayListener(JavaObject listener) {
  if (listener.IsNull()) return;
  std::lock_guard lock(m_Mutex);
  // A listener already in the list is not added again, so a display change calls it once and one
  // removal is enough.
  if (std::find(m_DisplayListeners.begin(), m_DisplayListeners.end(), listener) == m_DisplayListeners.end())
    m_DisplayListeners.push_back(std::move(listener));
}

bool SystemBridges::RemoveDisplayListener(const JavaObject& listener) {
  std::lock_guard lock(m_Mutex);
  auto found = std::find(m_DisplayListeners.begin(), m_DisplayListeners.end(), listener);
  if (found == m_DisplayListeners.end()) return false;
  m_DisplayListeners.erase(found);
  return true;
}

std::size_t SystemBridges::DisplayListeners() const {
  std::lock_guard lock(m_Mutex);
  return m_DisplayListeners.size();
}

void SystemBridges::ChangeDisplay() {
  std::vector<JavaObject> listeners;
  {
    std::lock_guard lock(m_Mutex);
    // Works on a copy, so the list may change while the calls are posted. A listener removed after
    // this point still hears of this change.
    listeners = m_DisplayListeners;
  }
  for (auto& listener : listeners) Post(listener, "onDisplayChanged", {}, "DisplayHelper");
}

// Needs no lock, as it reads the phone's options and none of the fields that m_Mutex guards.
bool SystemBridges::HasSwivel() const { return m_Phone.Options().systemFeatures.count(kSwivelFeature) != 0; }

int SystemBridges::SwivelState() const {
  std::lock_guard lock(m_Mutex);
  return m_SwivelState;
}

void SystemBridges::SetSwivelListener(JavaObject listener) {
  std::lock_guard lock(m_Mutex);
  m_SwivelListener = std::move(listener);
}

void SystemBridges::SetSwivelCallbackRegistered(bool registered) {
  std::lock_guard lock(m_Mutex);
  m_SwivelCallback = registered;
}

bool SystemBridges::SwivelCallbackRegistered() const {
  std::lock_guard lock(m_Mutex);
  return m_SwivelCallback;
}

void SystemBridges::ChangeSwivel(int state) {
  JavaObject listener;
  {
    std::lock_guard lock(m_Mutex);
    // Stored even when no callback is registered, so getSwivelState returns the latest state.
    // There is no comparison with the old one: sending 4 twice reports it twice.
    m_SwivelState = state;
    if (m_SwivelCallback) listener = m_SwivelListener;
  }
  m_Phone.Log().I("DisplayManagerHelper", "swivel state " + std::to_string(state));
  Post(listener, "onSwivelStateChanged", {state}, "LGESwivelStateCallback");
}

void SystemBridges::PlayMediaActionSound(int sound) {
  {
    std::lock_guard lock(m_Mutex);
    // The lock must end with this block, because Sound reaches PlaySamples, which locks the same
    // non-recursive mutex again.
    m_Sounds.push_back(sound);
  }
  m_Phone.Log().I("MediaActionSound", "play " + std::to_string(sound));
  Sound(sound);
}

std::vector<int> SystemBridges::MediaActionSounds() const {
  std::lock_guard lock(m_Mutex);
  return m_Sounds;
}

void SystemBridges::Sound(int sound) {
  using engine::audio_detail::AudioSystem;
  // Shutter and focus are clicks; the recording sounds are longer tones, rising to start, falling to stop.
  struct Tone {
    float hertz;
    float seconds;
  };
  static constexpr Tone kTones[] = {{1200, 0.06f}, {2000, 0.04f}, {880, 0.15f}, {660, 0.15f}};
  // The sound ID is the row number, so the order of the table matters. Clamping keeps any int
  // inside it: 7 takes the last row and -1 the first.
  const Tone tone = kTones[std::clamp(sound, 0, 3)];
  // For example, at an output rate of 48000 a tone of 0.15 s has 7200 frames, which makes 14400
  // floats for two channels.
  const int frames = static_cast<int>(tone.seconds * AudioSystem::kOutputRate);
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / AudioSystem::kOutputRate;
    // Falls evenly from 1 at the first frame to 1/frames at the last, so the tone does not break
    // off at full level. With the factor 0.3 below, samples stay within -0.3 and 0.3.
    const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(frames);
    const float value = 0.3f * fade * std::sin(2.0f * std::numbers::pi_v<float> * tone.hertz * t);
    samples[2 * static_cast<std::size_t>(i)] = value;
    samples[2 * static_cast<std::size_t>(i) + 1] = value;
  }
  PlaySamples(samples);
}

void SystemBridges::PlaySamples(const std::vector<float>& stereo) {
  using engine::audio_detail::AudioSystem;
  AudioSystem* audio = AudioSystem::Current();
  // Without an open output the samples are dropped, not queued; a camera sound has by then been
  // recorded in m_Sounds.
  if (audio == nullptr || !audio->isOpen()) return;
  std::lock_guard lock(m_Mutex);
  // The stream belongs to the audio system that created it, so a different current system needs a
  // new one. Otherwise the stream from the first sound is used again.
  if (m_SoundSystem != audio || !m_SoundStream) {
    m_SoundSystem = audio;
    m_SoundStream = audio->CreateStream();
    m_SoundStream->SetRunning(true);
  }
  m_SoundStream->Push(stereo);
}

void SystemBridges::Clear() {
  std::lock_guard lock(m_Mutex);
  // m_SoundSystem is a bare pointer that may outlast its system. It is followed only while it is
  // still the current one; otherwise just the shared handle is dropped.
  if (m_SoundStream && m_SoundSystem == engine::audio_detail::AudioSystem::Current())
    m_SoundSystem->ReleaseStream(m_SoundStream);
  m_SoundStream.reset();
  m_SoundSystem = nullptr;
  // Only the handles go. Counters, flags, the swivel state and the recorded pictures and sounds
  // keep their values, and tasks already posted hold their own handles.
  m_NetworkListener = JavaObject();
  m_MmsListener = JavaObject();
  m_NotificationCallback = JavaObject();
  m_DisplayListeners.clear();
  m_SwivelListener = JavaObject();
}

}  // namespace phone
