#include "phone/Phone.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/input/Input.h"
#include "intake/JsonDepth.h"

#include "phone/ControlFile.h"
#include "phone/JavaException.h"
#include "phone/PhoneControl.h"
#include "phone/Registrations.h"
#include "phone/app/AccountService.h"
#include "phone/app/ActivityState.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/app/AppLog.h"
#include "phone/app/Broadcasts.h"
#include "phone/app/DeviceState.h"
#include "phone/app/LocaleSettings.h"
#include "phone/app/PhoneCameras.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/ApkDownloads.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/app/PhoneScreen.h"
#include "phone/app/RunningApps.h"
#include "phone/app/SharedStorage.h"
#include "phone/app/SystemBridges.h"
#include "phone/app/Telephony.h"
#include "phone/app/ProtectSessions.h"
#include "phone/media/AudioTrack.h"
#include "phone/content/CompanionSettings.h"
#include "phone/content/ContentService.h"
#include "phone/content/SqliteProvider.h"
#include "phone/display/LaunchService.h"
#include "phone/os/Looper.h"
#include "phone/web/WebService.h"

#include <DiruduSourceDir.h>

namespace phone {

struct Phone::PoolThread {
  std::unique_ptr<os::Looper> looper;
  std::atomic<int> queued{0};
};

std::filesystem::path DefaultAssetsFolder() { return std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "phone"; }

namespace {

std::mutex s_CurrentMutex;
Phone* s_Current = nullptr;
std::atomic<std::uint64_t> s_NextId{1};

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ThreadName(std::thread::id id) {
  std::ostringstream out;
  out << id;
  return out.str();
}

class ControlApi final : public PhoneControl {
 public:
  explicit ControlApi(Phone& phone) : m_Phone(phone) {}

  void SetCallState(const std::string& number, CallState state, std::optional<std::int64_t> timeMs) override {
    m_Phone.Phonecalls().OnStateChanged(number, state, timeMs.value_or(NowMs()));
  }
  void ReceiveMessage(const std::string& from, const std::string& body) override {
    m_Phone.Phonecalls().ReceiveSms(from, body);
  }
  void InstallPackage(const PackageRecord& package) override { m_Phone.Packages().Install(package); }
  bool RemovePackage(const std::string& packageName) override { return m_Phone.Packages().Remove(packageName); }
  void SetCompanionSetting(const std::string& name, const std::string& value) override {
    m_Phone.Companion().Set(name, value);
  }
  void SetBatteryLevel(int percent) override { m_Phone.Device().SetBatteryLevel(percent); }
  void SetAcceleration(float x, float y, float z) override { m_Phone.Device().SetAcceleration(engine::Vector3(x, y, z)); }
  bool SetSystemSetting(const std::string& name, const std::string& value) override {
    return m_Phone.Device().SetSystemSetting(name, value);
  }
  void PressVolumeKey(bool up) override {
    // A web page with the focus takes the key, as Android's web view does.
    if (!m_Phone.Web().PressVolumeKey(up)) m_Phone.Device().PressVolumeKey(up);
  }
  void SetKeyboardShown(bool shown) override { m_Phone.Device().SetKeyboardShown(shown); }
  bool SetLifecycleState(const std::string& state) override { return m_Phone.Activity().MoveTo(state); }
  void TouchController(const ControllerButtons& buttons) override { m_Phone.Screen().Touch(buttons); }
  bool PressControllerButton(const std::string& name) override { return m_Phone.Screen().PressMenuButton(name); }
  void OpenControllerDebug() override { m_Phone.Screen().OpenDebugDialog(); }
  void TouchScreen(const std::vector<std::pair<float, float>>& fingers) override {
    const float height = static_cast<float>(m_Phone.Screen().DisplaySize().second);
    std::lock_guard lock(m_FingersLock);
    for (std::size_t i = 0; i < fingers.size(); ++i)
      engine::Input::QueueTouch(static_cast<int>(i), true, fingers[i].first, height - fingers[i].second);
    for (std::size_t i = fingers.size(); i < m_Fingers.size(); ++i)
      engine::Input::QueueTouch(static_cast<int>(i), false, m_Fingers[i].first, height - m_Fingers[i].second);
    m_Fingers = fingers;
  }
  void ScanResult(const std::string& text) override { m_Phone.Screen().ScanResult(text); }
  void ScanBack() override { m_Phone.Screen().ScanBack(); }
  bool SetDisplaySize(int width, int height) override {
    if (!m_Phone.Screen().SetDisplaySize(width, height)) return false;
    m_Phone.Bridges().ChangeDisplay();
    return true;
  }
  void SetPermissionAnswers(bool grantPermissions, bool grantScreenCapture) override {
    m_Phone.Screen().SetAnswers(grantPermissions, grantScreenCapture);
  }
  bool SetLocales(const std::vector<std::string>& languageTags) override {
    return m_Phone.Locales().SetLocales(languageTags);
  }
  void SetUninstallAnswer(bool confirm) override { m_Phone.Apps().SetUninstallAnswer(confirm); }
  std::vector<LaunchRecord> Launches() const override { return m_Phone.Apps().Launches(); }
  std::vector<std::string> ProtectSessionCalls() const override { return m_Phone.ProtectedContent().Calls(); }
  bool CloseLaunchedApp(const std::string& packageName) override { return m_Phone.Launcher().CloseApp(packageName); }
  bool RemoveVirtualDisplay(int displayId) override { return m_Phone.Launcher().RemoveDisplay(displayId); }
  void FailNextLaunch(const std::string& packageName) override { m_Phone.Launcher().FailNextLaunch(packageName); }
  bool RotateVirtualDisplay(int displayId, int rotation) override {
    return m_Phone.Launcher().RotateDisplay(displayId, rotation);
  }
  int AddVirtualDisplay(const std::string& packageName, int width, int height) override {
    return m_Phone.Launcher().AddDisplay(packageName, width, height);
  }
  std::vector<VirtualDisplayInfo> VirtualDisplays() const override { return m_Phone.Launcher().Displays(); }
  void ChangeNetwork(const NetworkState& state) override { m_Phone.Bridges().ChangeNetwork(state); }
  void ReceiveMms(const std::string& from) override { m_Phone.Bridges().ReceiveMms(from); }
  void PostNotification(const std::string& packageName, int id, int badge) override {
    m_Phone.Bridges().PostNotification(packageName, id, badge);
  }
  void RemoveNotification(const std::string& packageName, int id) override {
    m_Phone.Bridges().RemoveNotification(packageName, id);
  }
  void SetNotificationAccess(bool enabled) override { m_Phone.Bridges().SetNotificationAccess(enabled); }
  bool ChangeSwivel(int state) override {
    if (!m_Phone.Bridges().HasSwivel()) return false;
    m_Phone.Bridges().ChangeSwivel(state);
    return true;
  }
  bool SetLaunchExtra(const std::string& name, const std::string& value) override {
    return m_Phone.Activity().SetLaunchExtra(name, value);
  }
  std::vector<std::string> SentBroadcasts() const override { return m_Phone.Broadcast().Sent(); }
  std::vector<PhoneDialogInfo> Dialogs() const override { return m_Phone.Dialogs().Shown(); }
  bool PressDialogButton(int which) override { return m_Phone.Dialogs().PressButton(which); }
  bool PickDialogItem(int index) override { return m_Phone.Dialogs().PickItem(index); }
  bool TypeDialogText(const std::string& text) override { return m_Phone.Dialogs().TypeText(text); }
  bool TypeWebText(const std::string& text) override { return m_Phone.Web().TypeText(text); }
  std::vector<WebPageInfo> WebPages() const override { return m_Phone.Web().Pages(); }
  bool ScanImage(const std::string& path) override {
    return !path.empty() && m_Phone.Screen().ScanImage(path);
  }

  bool Apply(const std::string& line) override {
    try {
      return ApplyJson(intake::ParseJson(line));
    } catch (const std::exception& e) {
      return Refuse(line, e.what());
    }
  }

 private:
  bool Refuse(const std::string& line, const std::string& why) {
    m_Phone.Log().W("PhoneControl", "skipped control line (" + why + "): " + line.substr(0, 200));
    return false;
  }

  static std::string Text(const nlohmann::json& j, const char* key) {
    const auto& v = j.at(key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    throw std::invalid_argument(std::string("\"") + key + "\" must be a string");
  }

  // A number narrowed only after it is clamped into the range: converting a double such as 1e300 to int
  // or float is undefined.
  static double Clamped(const nlohmann::json& v, double low, double high) {
    return std::clamp(v.get<double>(), low, high);
  }
  static int IntOf(const nlohmann::json& j, const char* key) {
    if (!j.contains(key) || !j[key].is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    return static_cast<int>(Clamped(j[key], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static float FloatOr(const nlohmann::json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) throw std::invalid_argument(std::string("\"") + key + "\" must be a number");
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(Clamped(j[key], -limit, limit));
  }

  bool ApplyJson(const nlohmann::json& j) {
    std::string line = j.dump();
    if (!j.is_object() || !j.contains("event") || !j["event"].is_string()) return Refuse(line, "no \"event\"");
    std::string event = j["event"].get<std::string>();
    std::optional<std::int64_t> time;
    if (j.contains("time") && j["time"].is_number_integer()) time = j["time"].get<std::int64_t>();
    if (event == "call") {
      std::string state = Text(j, "state");
      CallState s;
      if (state == "ringing") s = CallState::Ringing;
      else if (state == "offhook") s = CallState::Offhook;
      else if (state == "idle") s = CallState::Idle;
      else return Refuse(line, "unknown call state");
      SetCallState(j.contains("number") ? Text(j, "number") : std::string(), s, time);
    } else if (event == "message") {
      ReceiveMessage(Text(j, "from"), Text(j, "body"));
    } else if (event == "package_added") {
      std::string error;
      auto record = PackageRegistry::FromJson(j.at("package").dump(), error);
      if (!record) return Refuse(line, error);
      InstallPackage(*record);
    } else if (event == "package_removed") {
      const auto& p = j.at("package");
      std::string name = p.is_object() ? Text(p, "packageName") : Text(j, "package");
      if (!RemovePackage(name)) return Refuse(line, "no such package");
    } else if (event == "setting") {
      SetCompanionSetting(Text(j, "name"), Text(j, "value"));
    } else if (event == "battery") {
      // The level, the battery's temperature (degrees Celsius), or both.
      if (!j.contains("level") && !j.contains("temperature")) return Refuse(line, "\"level\" or \"temperature\" is needed");
      if (j.contains("level") && !j["level"].is_number()) return Refuse(line, "\"level\" must be a number");
      if (j.contains("temperature") && !j["temperature"].is_number()) return Refuse(line, "\"temperature\" must be a number");
      if (j.contains("temperature"))
        SetSystemSetting("battery_temperature", std::to_string(Clamped(j["temperature"], -50, 150)));
      if (j.contains("level")) SetBatteryLevel(static_cast<int>(Clamped(j["level"], 0, 100)));
    } else if (event == "accelerometer") {
      const auto* g = j.contains("g") ? &j["g"] : nullptr;
      if (!g || !g->is_array() || g->size() != 3 || !(*g)[0].is_number() || !(*g)[1].is_number() || !(*g)[2].is_number())
        return Refuse(line, "\"g\" must be three numbers");
      // A phone's accelerometer saturates well below this; the clamp keeps the float finite.
      constexpr double kMaxG = 64;
      SetAcceleration(static_cast<float>(Clamped((*g)[0], -kMaxG, kMaxG)), static_cast<float>(Clamped((*g)[1], -kMaxG, kMaxG)),
                      static_cast<float>(Clamped((*g)[2], -kMaxG, kMaxG)));
    } else if (event == "system_setting") {
      if (!SetSystemSetting(Text(j, "name"), Text(j, "value"))) return Refuse(line, "unknown system setting");
    } else if (event == "volume_key") {
      std::string key = Text(j, "key");
      if (key != "up" && key != "down") return Refuse(line, "key must be up or down");
      PressVolumeKey(key == "up");
    } else if (event == "keyboard") {
      if (!j.at("shown").is_boolean()) return Refuse(line, "\"shown\" must be a boolean");
      SetKeyboardShown(j["shown"].get<bool>());
    } else if (event == "lifecycle") {
      if (!SetLifecycleState(Text(j, "state"))) return Refuse(line, "unknown lifecycle state");
    } else if (event == "controller") {
      ControllerButtons b;
      b.app = j.value("app", false);
      b.touch = j.value("touch", false);
      b.home = j.value("home", false);
      b.x = FloatOr(j, "x", 0.0f);
      b.y = FloatOr(j, "y", 0.0f);
      TouchController(b);
    } else if (event == "fingers") {
      const auto& points = j.at("points");
      if (!points.is_array()) return Refuse(line, "\"points\" must be a list of [x, y]");
      std::vector<std::pair<float, float>> fingers;
      for (const auto& point : points) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
          return Refuse(line, "\"points\" must be a list of [x, y]");
        fingers.emplace_back(point[0].get<float>(), point[1].get<float>());
      }
      TouchScreen(fingers);
    } else if (event == "controller_button") {
      if (!PressControllerButton(Text(j, "name"))) return Refuse(line, "no such menu button or no controller view");
    } else if (event == "controller_debug") {
      OpenControllerDebug();
    } else if (event == "scan") {
      if (j.value("back", false)) ScanBack();
      else ScanResult(Text(j, "text"));
    } else if (event == "display") {
      if (!j.at("width").is_number() || !j.at("height").is_number()) return Refuse(line, "width and height must be numbers");
      const int width = static_cast<int>(Clamped(j["width"], 0, 16384));
      const int height = static_cast<int>(Clamped(j["height"], 0, 16384));
      if (!SetDisplaySize(width, height)) return Refuse(line, "a display is at least one pixel wide and high");
    } else if (event == "permissions") {
      if (j.value("ask", false))
        m_Phone.Screen().AskOnScreen();
      else
        SetPermissionAnswers(j.value("grant", true), j.value("screenCapture", true));
    } else if (event == "locales") {
      const auto& list = j.at("locales");
      if (!list.is_array()) return Refuse(line, "\"locales\" must be a list of language tags");
      std::vector<std::string> tags;
      for (const auto& tag : list) {
        if (!tag.is_string()) return Refuse(line, "\"locales\" must be a list of language tags");
        tags.push_back(tag.get<std::string>());
      }
      if (!SetLocales(tags)) return Refuse(line, "a locale that is not a language tag");
    } else if (event == "app_close") {
      if (!CloseLaunchedApp(Text(j, "package"))) return Refuse(line, "the app does not run in a display");
    } else if (event == "display_remove") {
      if (!RemoveVirtualDisplay(IntOf(j, "display"))) return Refuse(line, "no such display");
    } else if (event == "launch_fail") {
      FailNextLaunch(Text(j, "package"));
    } else if (event == "display_rotate") {
      if (!RotateVirtualDisplay(IntOf(j, "display"), IntOf(j, "rotation")))
        return Refuse(line, "no such display, or a rotation outside 0 to 3");
    } else if (event == "display_add") {
      if (AddVirtualDisplay(Text(j, "package"), IntOf(j, "width"), IntOf(j, "height")) == 0)
        return Refuse(line, "the app does not run in a display, or the size is out of range");
    } else if (event == "network") {
      NetworkState state;
      state.wifiEnabled = j.value("wifiEnabled", state.wifiEnabled);
      state.wifiConnected = j.value("wifiConnected", state.wifiConnected);
      state.mobileConnected = j.value("mobileConnected", state.mobileConnected);
      ChangeNetwork(state);
    } else if (event == "mms") {
      ReceiveMms(Text(j, "from"));
    } else if (event == "notification") {
      PostNotification(Text(j, "package"), IntOf(j, "id"), j.contains("badge") ? IntOf(j, "badge") : 1);
    } else if (event == "notification_removed") {
      RemoveNotification(Text(j, "package"), IntOf(j, "id"));
    } else if (event == "notification_access") {
      if (!j.at("enabled").is_boolean()) return Refuse(line, "\"enabled\" must be a boolean");
      SetNotificationAccess(j["enabled"].get<bool>());
    } else if (event == "swivel") {
      if (!ChangeSwivel(IntOf(j, "state"))) return Refuse(line, "the phone has no swivel screen");
    } else if (event == "uninstall_answer") {
      if (!j.at("confirm").is_boolean()) return Refuse(line, "\"confirm\" must be a boolean");
      SetUninstallAnswer(j["confirm"].get<bool>());
    } else if (event == "launch_extra") {
      if (!SetLaunchExtra(Text(j, "name"), Text(j, "value"))) return Refuse(line, "\"name\" must not be empty");
    } else if (event == "dialog_button") {
      if (!PressDialogButton(IntOf(j, "which"))) return Refuse(line, "no dialog with that button");
    } else if (event == "dialog_item") {
      if (!PickDialogItem(IntOf(j, "index"))) return Refuse(line, "no list dialog with that item");
    } else if (event == "dialog_text") {
      if (!TypeDialogText(Text(j, "text"))) return Refuse(line, "no dialog with a text field");
    } else if (event == "web_text") {
      if (!TypeWebText(Text(j, "text"))) return Refuse(line, "no web page has the focus");
    } else if (event == "scan_image") {
      if (!ScanImage(Text(j, "path"))) return Refuse(line, "the picture does not read");
    } else {
      return Refuse(line, "unknown event");
    }
    return true;
  }

  Phone& m_Phone;
  // The fingers of the last TouchScreen, lifted where the next one leaves them out.
  std::mutex m_FingersLock;
  std::vector<std::pair<float, float>> m_Fingers;
};

}  // namespace

Phone::Phone(PhoneOptions options) : m_Options(std::move(options)), m_Id(s_NextId++) {
  {
    std::lock_guard lock(s_CurrentMutex);
    if (s_Current != nullptr) throw std::logic_error("a phone is already running");
  }
  if (m_Options.dataFolder.empty()) throw std::invalid_argument("the phone needs a data folder");
  std::filesystem::create_directories(m_Options.dataFolder);
  m_MainThread = std::this_thread::get_id();
  m_Log = std::make_unique<PhoneLog>(m_Options.dataFolder / "phone.log");
  m_Storage = std::make_unique<SharedStorage>(m_Options.assetsFolder / "storage" / "emulated" / "0",
                                              m_Options.dataFolder / "storage" / "emulated" / "0", *m_Log);

  auto onError = [this](const std::string& thread, const std::string& what) {
    m_Log->E("AndroidRuntime", "FATAL EXCEPTION: " + thread + ": " + what);
  };
  m_Main = std::make_unique<os::Looper>("main", onError);
  m_AsyncTask = std::make_unique<os::Looper>("AsyncTask #1", onError);
  m_Binder = std::make_unique<os::Looper>("Binder:1", onError);
  m_Query = std::make_unique<os::Looper>("AsyncQueryWorker", onError);

  m_Content = std::make_unique<ContentService>(*this);
  m_Packages = std::make_unique<PackageRegistry>(m_Options.assetsFolder, m_Options.dataFolder, *m_Log);
  m_Telephony = std::make_unique<Telephony>(*this);
  m_Device = std::make_unique<DeviceState>(*this);
  m_Analytics = std::make_unique<AnalyticsLog>(m_Options.dataFolder / "analytics.jsonl");
  m_ProtectSessions = std::make_unique<ProtectSessions>();
  AudioTrackLog::Instance().Clear();
  m_Activity = std::make_unique<ActivityState>(*this);
  m_Screen = std::make_unique<PhoneScreen>(*this);
  m_Locales = std::make_unique<LocaleSettings>(m_Options.assetsFolder / "configuration.json", *m_Log);
  m_Cameras = std::make_unique<PhoneCameras>(m_Options.assetsFolder, *m_Log);
  m_Broadcasts = std::make_unique<Broadcasts>(*this);
  m_Apps = std::make_unique<RunningApps>(*this);
  m_FileLog = std::make_unique<AppLog>(m_Options.dataFolder / "xlog" / "dirudu.xlog", *m_Log);
  m_Launcher = std::make_unique<LaunchService>(*this, m_Options.launchService);
  m_Bridges = std::make_unique<SystemBridges>(*this);
  m_Dialogs = std::make_unique<PhoneDialogs>(*this);
  m_Downloads = std::make_unique<ApkDownloads>(*this);
  m_Web = std::make_unique<WebService>(*this);
  m_Control = std::make_unique<ControlApi>(*this);
  // Package changes stop a removed app and reach the receivers of the package broadcasts.
  m_Packages->AddListener([this](const std::string& action, const std::string& packageName) {
    if (action == "android.intent.action.PACKAGE_REMOVED") m_Apps->Stop(packageName);
    m_Broadcasts->Send(action, "package:" + packageName);
  });

  {
    std::lock_guard lock(s_CurrentMutex);
    s_Current = this;
  }
  // Providers are made after the phone is current: creating them may already notify observers.
  m_Companion = std::make_unique<CompanionSettings>(*this, m_Options.assetsFolder / "companion_settings.json");
  for (const auto& [name, value] : m_Options.companionSettings) m_Companion->Set(name, value);
  m_Account = std::make_unique<AccountService>(*this, m_Options.assetsFolder / "account.json", m_Options.accountToken);
  StartMediaStore(*this);

  if (!m_Options.controlFile.empty()) {
    m_ControlFile = std::make_unique<ControlFile>(m_Options.controlFile, *m_Control, m_Log.get());
    m_Main->Post([this] { PollControlFile(); });
  }
  m_Log->I("Phone", "started, data in " + m_Options.dataFolder.string());
}

Phone::~Phone() {
  // The browser stops with the phone, while the threads its reports go to still run.
  m_Web->Stop();
  m_Downloads->Stop();
  // Threads stop first, so nothing they run sees the services go away.
  m_Main->Quit();
  m_AsyncTask->Quit();
  for (PoolThread* thread : PoolThreads()) thread->looper->Quit();
  m_Binder->Quit();
  m_Query->Quit();
  m_Telephony->Clear();
  m_Device->Clear();
  m_Activity->Clear();
  m_Screen->Clear();
  m_Broadcasts->Clear();
  m_Bridges->Clear();
  m_Content->Clear();
  m_Log->I("Phone", "stopped");
  std::lock_guard lock(s_CurrentMutex);
  if (s_Current == this) s_Current = nullptr;
}

void Phone::PollControlFile() {
  m_ControlFile->ApplyNewLines();
  m_Main->PostDelayed([this] { PollControlFile(); }, m_Options.controlPollInterval);
}

Phone* Phone::Current() {
  std::lock_guard lock(s_CurrentMutex);
  return s_Current;
}

Phone& Phone::Require() {
  Phone* phone = Current();
  if (phone == nullptr) throw JavaException::IllegalState("no phone is running");
  return *phone;
}

Phone& Phone::For(const JavaInstance& object) {
  Phone& phone = Require();
  if (object.PhoneId() != 0 && object.PhoneId() != phone.Id())
    throw JavaException::IllegalState("object " + object.ClassName() + " belongs to a phone that has stopped");
  return phone;
}

std::vector<Phone::PoolThread*> Phone::PoolThreads() const {
  std::lock_guard lock(m_PoolMutex);
  std::vector<PoolThread*> threads;
  for (const auto& thread : m_Pool) threads.push_back(thread.get());
  return threads;
}

bool Phone::IsPoolThread(std::thread::id thread) const {
  std::lock_guard lock(m_PoolMutex);
  for (const auto& pooled : m_Pool)
    if (pooled->looper->ThreadId() == thread) return true;
  return false;
}

void Phone::ExecuteOnAsyncTaskPool(std::function<void()> task) {
  PoolThread* target = nullptr;
  {
    std::lock_guard lock(m_PoolMutex);
    if (m_Pool.empty()) {
      const unsigned count = std::max(2u, std::thread::hardware_concurrency());
      auto onError = [this](const std::string& thread, const std::string& what) {
        m_Log->E("AndroidRuntime", "FATAL EXCEPTION: " + thread + ": " + what);
      };
      // AsyncTask #1 is the serial executor's thread.
      for (unsigned i = 0; i < count; ++i) {
        auto thread = std::make_unique<PoolThread>();
        thread->looper = std::make_unique<os::Looper>("AsyncTask #" + std::to_string(i + 2), onError);
        m_Pool.push_back(std::move(thread));
      }
    }
    target = m_Pool.front().get();
    for (const auto& thread : m_Pool)
      if (thread->queued.load() < target->queued.load()) target = thread.get();
    target->queued.fetch_add(1);
  }
  target->looper->Post([target, task = std::move(task)] {
    struct Done {
      PoolThread* thread;
      ~Done() { thread->queued.fetch_sub(1); }
    } done{target};
    task();
  });
}

bool Phone::IsPhoneThread() const {
  return m_Main->IsCurrentThread() || m_AsyncTask->IsCurrentThread() || m_Binder->IsCurrentThread() ||
         m_Query->IsCurrentThread() || IsPoolThread(std::this_thread::get_id());
}

bool Phone::Sync(std::chrono::milliseconds timeout) {
  // Work hops between threads (a query worker posts its answer to the main thread), so go round twice.
  for (int round = 0; round < 3; ++round) {
    // A pool thread with nothing queued has nothing to wait for: its count drops as a task ends.
    for (PoolThread* thread : PoolThreads())
      if (thread->queued.load() > 0 && !thread->looper->Sync(timeout)) return false;
    for (os::Looper* looper : {m_Query.get(), m_AsyncTask.get(), m_Binder.get(), m_Main.get()})
      if (!looper->Sync(timeout)) return false;
  }
  return true;
}

void Phone::Attach(std::thread::id thread) {
  std::lock_guard lock(m_AttachMutex);
  m_Attached.insert(thread);
}

void Phone::Detach(std::thread::id thread) {
  std::lock_guard lock(m_AttachMutex);
  m_Attached.erase(thread);
}

bool Phone::IsAttached(std::thread::id thread) const {
  if (thread == m_MainThread) return true;
  if (m_Main->ThreadId() == thread || m_AsyncTask->ThreadId() == thread || m_Binder->ThreadId() == thread ||
      m_Query->ThreadId() == thread || IsPoolThread(thread))
    return true;
  std::lock_guard lock(m_AttachMutex);
  return m_Attached.count(thread) > 0;
}

void Phone::CheckAttached() const {
  auto thread = std::this_thread::get_id();
  if (!IsAttached(thread))
    throw JavaException::IllegalState("thread " + ThreadName(thread) +
                                      " is not attached to the Java VM; call AttachCurrentThread first");
}

JavaValue Phone::CallBack(const JavaObject& target, std::string_view method, const JavaArgs& args,
                          std::string_view tag) {
  try {
    return target.CallWith(method, args, {JavaKind::Void, {}});
  } catch (const std::exception& e) {
    m_Log->E(tag, "exception in " + std::string(method) + " of " + target.ClassName() + ": " + e.what());
    return {};
  }
}

const ClassRegistry& Phone::Classes() {
  static const ClassRegistry& registry = []() -> const ClassRegistry& {
    static ClassRegistry r;
    RegisterLangClasses(r);
    RegisterOsClasses(r);
    RegisterContentClasses(r);
    RegisterAppClasses(r);
    RegisterAudioTrackClasses(r);
    RegisterVideoPlayerClasses(r);
    RegisterLocaleClasses(r);
    RegisterToolkitClasses(r);
    RegisterSqliteClasses(r);
    RegisterBitmapClasses(r);
    RegisterCompanionClasses(r);
    RegisterSdkClasses(r);
    RegisterHomeAppClasses(r);
    RegisterLaunchClasses(r);
    RegisterSystemClasses(r);
    RegisterSystemBridgeClasses(r);
    RegisterProtectSessionClasses(r);
    RegisterGraphicsClasses(r);
    RegisterDialogClasses(r);
    RegisterWebClasses(r);
    RegisterGalleryClasses(r);
    RegisterApkInstallerClasses(r);
    return r;
  }();
  return registry;
}

}  // namespace phone
