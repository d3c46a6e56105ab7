#pragma once
// The simulated phone: its threads, its Java classes and the Android services behind them. One phone runs
// at a time; the bridge (JavaClass, JavaObject) reaches the running one. Tests make one per test.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "phone/ClassRegistry.h"
#include "phone/JavaObject.h"
#include "phone/PhoneLog.h"

namespace phone {

namespace os {
class Looper;
}
class PhoneControl;
class PackageRegistry;
class ContentService;
class Telephony;
class DeviceState;
class AnalyticsLog;
class AccountService;
class ActivityState;
class ControlFile;
class CompanionSettings;
class PhoneScreen;
class LocaleSettings;
class PhoneCameras;
class Broadcasts;
class RunningApps;
class AppLog;
class LaunchService;
class SystemBridges;
class ProtectSessions;
class PhoneDialogs;
class ApkDownloads;
class WebService;
class SharedStorage;

// The engine's Android player class, whose static field "currentActivity" holds the running activity.
inline constexpr const char* kPlayerClassName = "engine.android.EnginePlayer";

// data/phone of the source tree.
std::filesystem::path DefaultAssetsFolder();

struct PhoneOptions {
  // Where the phone writes its databases, analytics, log and state; created when missing.
  std::filesystem::path dataFolder;
  // The embedded default phone: packages.json, icons/, gallery/, companion_settings.json, account.json,
  // configuration.json.
  std::filesystem::path assetsFolder = DefaultAssetsFolder();
  // The application's own package and its launch intent's string extras.
  std::string packageName = "ai.zelvo.dirudu.space";
  std::map<std::string, std::string> launchExtras = {{"trigger", "launcher"}};
  int displayWidth = 1080;
  int displayHeight = 2400;
  std::int64_t maxMemory = 512LL * 1024 * 1024;
  // android.os.Build.VERSION.
  int sdkInt = 33;
  std::string release = "13";
  // What PackageManager.hasSystemFeature answers true for ("com.lge.multiscreen", ...).
  std::set<std::string> systemFeatures;
  // A JSON-lines file of phone events the phone follows while it runs (empty: none).
  std::filesystem::path controlFile;
  std::chrono::milliseconds controlPollInterval{100};
  // Whether the launch service that runs apps in virtual displays is installed.
  bool launchService = true;
  // The glasses' companion application, which owns the companion settings: it starts on the phone's
  // screen like an installed application.
  std::string companionPackageName = "ai.zelvo.dirudu";
  // The app draws the phone's screen itself (its own on-screen controller and phone panel) instead of
  // the Android side's controller view: the choice of the app's scene for this phone model.
  bool engineDrawnScreen = false;
  // The glasses model (a name of data/glasses) this phone is paired with; empty: the simulator's default.
  std::string glasses;
  // Companion rows set at each start, over the stored or seeded ones.
  std::map<std::string, std::string> companionSettings;
  // The signed-in account's access token, for a phone whose services were started apart and told of
  // it; empty: a random token per sign-in, handed to the in-process services in memory.
  std::string accountToken;
  // The headless browser the web display service runs pages in (Debian's chromium-headless-shell).
  std::filesystem::path browserBinary = "/usr/bin/chromium-headless-shell";
  // What the web-view containers answer to needRecreateTextureOnResume().
  bool webViewRecreatesTextureOnResume = false;
};

class Phone {
 public:
  explicit Phone(PhoneOptions options);
  ~Phone();
  Phone(const Phone&) = delete;
  Phone& operator=(const Phone&) = delete;

  // The running phone, or nullptr.
  static Phone* Current();
  // The running phone; IllegalStateException when none runs.
  static Phone& Require();
  // The phone an object belongs to; IllegalStateException when that phone has stopped.
  static Phone& For(const JavaInstance& object);

  std::uint64_t Id() const { return m_Id; }
  const PhoneOptions& Options() const { return m_Options; }
  const std::filesystem::path& DataFolder() const { return m_Options.dataFolder; }
  PhoneLog& Log() { return *m_Log; }
  // The Java classes of the phone: registered once per process and shared by every phone.
  static const ClassRegistry& Classes();
  PhoneControl& Control() { return *m_Control; }

  // The phone's threads: the UI thread, AsyncTask's serial executor, a binder thread for callbacks and
  // the worker of asynchronous content queries.
  os::Looper& MainLooper() { return *m_Main; }
  os::Looper& AsyncTaskLooper() { return *m_AsyncTask; }
  os::Looper& BinderLooper() { return *m_Binder; }
  os::Looper& QueryLooper() { return *m_Query; }
  // AsyncTask's THREAD_POOL_EXECUTOR: a thread a core, made at first use; each task goes to the
  // thread with the fewest tasks waiting, so independent work runs side by side.
  void ExecuteOnAsyncTaskPool(std::function<void()> task);
  bool IsPhoneThread() const;
  // Waits until work queued on the phone's threads (and what it queued in turn) has run.
  bool Sync(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Thread attachment (see JavaVM).
  void Attach(std::thread::id thread);
  void Detach(std::thread::id thread);
  bool IsAttached(std::thread::id thread) const;
  // IllegalStateException for a call from a thread that is not attached.
  void CheckAttached() const;

  PackageRegistry& Packages() { return *m_Packages; }
  ContentService& Content() { return *m_Content; }
  Telephony& Phonecalls() { return *m_Telephony; }
  DeviceState& Device() { return *m_Device; }
  AnalyticsLog& Analytics() { return *m_Analytics; }
  AccountService& Account() { return *m_Account; }
  ActivityState& Activity() { return *m_Activity; }
  CompanionSettings& Companion() { return *m_Companion; }
  PhoneScreen& Screen() { return *m_Screen; }
  LocaleSettings& Locales() { return *m_Locales; }
  Broadcasts& Broadcast() { return *m_Broadcasts; }
  RunningApps& Apps() { return *m_Apps; }
  // The home application's file log (ai.zelvo.log.Log), in <data>/xlog/dirudu.xlog.
  AppLog& FileLog() { return *m_FileLog; }
  // The launch service: apps in virtual displays.
  LaunchService& Launcher() { return *m_Launcher; }
  // Network, MMS, notification, gallery, display, swivel and camera-sound bridges of the Android side.
  SystemBridges& Bridges() { return *m_Bridges; }
  // The protected-content sessions.
  ProtectSessions& ProtectedContent() { return *m_ProtectSessions; }
  // The alerts, progress spinners and sheets shown on the phone's screen.
  PhoneDialogs& Dialogs() { return *m_Dialogs; }
  // The web display service: pages in a headless browser, one display per page window.
  WebService& Web() { return *m_Web; }
  // The package installer's downloads and install prompts.
  ApkDownloads& Downloads() { return *m_Downloads; }
  // The shared storage "/storage/emulated/0/", in <data>/storage/emulated/0, seeded from the embedded
  // phone's storage/emulated/0.
  SharedStorage& Storage() { return *m_Storage; }

  // A new object of a registered class; T derives from PhoneObject with a (class, phoneId, args...) constructor.
  template <class T, class... A>
  std::shared_ptr<T> Make(std::string_view className, A&&... args) {
    return std::make_shared<T>(Classes().Get(className), m_Id, std::forward<A>(args)...);
  }

  // Calls a method of a system object (a proxy) from a phone thread. What it throws is logged under the
  // tag, as Android logs an exception of a callback, and the call answers null.
  JavaValue CallBack(const JavaObject& target, std::string_view method, const JavaArgs& args, std::string_view tag);

 private:
  void PollControlFile();

  PhoneOptions m_Options;
  std::uint64_t m_Id;
  std::thread::id m_MainThread;
  std::unique_ptr<PhoneLog> m_Log;
  std::unique_ptr<SharedStorage> m_Storage;

  mutable std::mutex m_AttachMutex;
  std::set<std::thread::id> m_Attached;

  std::unique_ptr<PackageRegistry> m_Packages;
  std::unique_ptr<ContentService> m_Content;
  std::unique_ptr<Telephony> m_Telephony;
  std::unique_ptr<DeviceState> m_Device;
  std::unique_ptr<AnalyticsLog> m_Analytics;
  std::unique_ptr<AccountService> m_Account;
  std::unique_ptr<ActivityState> m_Activity;
  std::unique_ptr<CompanionSettings> m_Companion;
  std::unique_ptr<PhoneScreen> m_Screen;
  std::unique_ptr<LocaleSettings> m_Locales;
  std::unique_ptr<PhoneCameras> m_Cameras;
  std::unique_ptr<Broadcasts> m_Broadcasts;
  std::unique_ptr<RunningApps> m_Apps;
  std::unique_ptr<AppLog> m_FileLog;
  std::unique_ptr<LaunchService> m_Launcher;
  std::unique_ptr<SystemBridges> m_Bridges;
  std::unique_ptr<ProtectSessions> m_ProtectSessions;
  std::unique_ptr<WebService> m_Web;
  std::unique_ptr<PhoneControl> m_Control;
  std::unique_ptr<ControlFile> m_ControlFile;
  std::unique_ptr<PhoneDialogs> m_Dialogs;
  std::unique_ptr<ApkDownloads> m_Downloads;

  struct PoolThread;
  std::vector<PoolThread*> PoolThreads() const;
  bool IsPoolThread(std::thread::id thread) const;

  mutable std::mutex m_PoolMutex;
  std::vector<std::unique_ptr<PoolThread>> m_Pool;

  // Declared last: the threads stop first, before the services they use go away.
  std::unique_ptr<os::Looper> m_Query;
  std::unique_ptr<os::Looper> m_Binder;
  std::unique_ptr<os::Looper> m_AsyncTask;
  std::unique_ptr<os::Looper> m_Main;
};

}  // namespace phone
