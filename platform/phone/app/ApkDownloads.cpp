#include "phone/app/ApkDownloads.h"

#include <curl/curl.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "phone/JavaException.h"
#include "phone/JavaProxy.h"
#include "phone/Phone.h"
#include "phone/PhoneLog.h"
#include "phone/Registrations.h"
#include "phone/app/PackageRegistry.h"
#include "phone/app/PhoneDialogs.h"
#include "phone/os/Looper.h"
#include "intake/JsonDepth.h"

namespace phone {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "DownloadManager";
constexpr long kMaxRedirects = 5;

// A button's answer on the install prompt.
class ClickListener : public JavaProxy {
 public:
  explicit ClickListener(std::function<void()> action) : JavaProxy("android.content.DialogInterface$OnClickListener") {
    On("onClick", [action = std::move(action)](const JavaArgs&) {
      action();
      return JavaValue();
    });
  }
};

std::optional<std::string> ReadEntry(zip_t* archive, const char* name) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat(archive, name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size > (16u << 20)) return {};
  zip_file_t* file = zip_fopen(archive, name, 0);
  if (!file) return {};
  std::string data(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t read = zip_fread(file, data.data(), data.size());
  zip_fclose(file);
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return {};
  return data;
}

void ShowNotInstalled(Phone& phone, const std::string& reason) {
  phone.Log().W("PackageInstaller", "not installed: " + reason);
  PhoneDialogInfo info;
  info.title = "App not installed";
  info.message = reason;
  info.buttons[0] = "OK";
  phone.Dialogs().Show(std::move(info), JavaObject(phone.Make<PhoneObject>("android.app.AlertDialog")), {});
}

}  // namespace

struct ApkDownloads::Download {
  std::int64_t id = 0;
  std::string url;
  std::string fileName;
  std::string appName;
  std::string status = "STATUS_PENDING";  // guarded by the downloads' mutex
  std::atomic<bool> cancelled{false};
  int lastPercent = -1;  // the download thread's own
};

ApkDownloads::ApkDownloads(Phone& phone) : m_Phone(phone) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

ApkDownloads::~ApkDownloads() { Stop(); }

void ApkDownloads::Stop() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(m_Mutex);
    m_Stopped = true;
    for (const auto& download : m_Downloads) download->cancelled = true;
    threads.swap(m_Threads);
  }
  for (std::thread& thread : threads)
    if (thread.joinable()) thread.join();
}

fs::path ApkDownloads::Folder() const { return m_Phone.DataFolder() / "Download"; }

void ApkDownloads::SetCallback(JavaObject callback) {
  std::lock_guard lock(m_Mutex);
  m_Callback = std::move(callback);
}

bool ApkDownloads::IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<ApkManifest> ApkDownloads::ReadPackage(const fs::path& file, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    error = "not a package file";
    return {};
  }
  const std::optional<std::string> text = ReadEntry(archive, "manifest.json");
  zip_discard(archive);
  if (!text) {
    error = "the package has no manifest";
    return {};
  }
  const nlohmann::json manifest = intake::TryParseJson(*text);
  if (!manifest.is_object() || !manifest.value("packageName", nlohmann::json()).is_string() ||
      manifest["packageName"].get<std::string>().empty() || !manifest.value("versionCode", nlohmann::json()).is_number_integer()) {
    error = "the package's manifest is damaged";
    return {};
  }
  ApkManifest result;
  result.packageName = manifest["packageName"];
  result.versionCode = manifest["versionCode"];
  if (manifest.value("label", nlohmann::json()).is_string()) result.label = manifest["label"];
  if (manifest.value("useZvSdk", nlohmann::json()).is_boolean()) result.useZvSdk = manifest["useZvSdk"];
  if (manifest.value("supportedDevices", nlohmann::json()).is_array())
    for (const auto& device : manifest["supportedDevices"])
      if (device.is_string()) result.supportedDevices.push_back(device);
  if (result.label.empty()) result.label = result.packageName;
  return result;
}

int ApkDownloads::State(const std::string& fileName, const std::string& url, std::int32_t versionCode) {
  {
    std::lock_guard lock(m_Mutex);
    for (auto it = m_Downloads.rbegin(); it != m_Downloads.rend(); ++it) {
      if ((*it)->url != url) continue;
      if ((*it)->status == "STATUS_FAILED") return kFailed;
      if ((*it)->status != "STATUS_SUCCESSFUL") return kDownloading;
      break;
    }
  }
  if (!IsBareFileName(fileName)) return kNotDownloaded;
  std::string error;
  const std::optional<ApkManifest> manifest = ReadPackage(Folder() / fileName, error);
  if (!manifest || manifest->versionCode < versionCode) return kNotDownloaded;
  const std::optional<PackageRecord> installed = m_Phone.Packages().Find(manifest->packageName);
  return installed && installed->versionCode >= manifest->versionCode ? kInstalled : kDownloaded;
}

std::int64_t ApkDownloads::Start(const std::string& url, const std::string& fileName, const std::string& appName) {
  if (!IsBareFileName(fileName)) throw JavaException::IllegalArgument("not a file name: " + fileName);
  auto download = std::make_shared<Download>();
  download->url = url;
  download->fileName = fileName;
  download->appName = appName;
  {
    std::lock_guard lock(m_Mutex);
    if (m_Stopped) throw JavaException::IllegalState("the download manager has stopped");
    // A restart replaces the URL's earlier download.
    std::erase_if(m_Downloads, [&](const std::shared_ptr<Download>& d) {
      if (d->url != url) return false;
      d->cancelled = true;
      return true;
    });
    download->id = m_NextId++;
    m_Downloads.push_back(download);
    m_Threads.emplace_back([this, download] { Run(download); });
  }
  m_Phone.Log().I(kTag, "enqueue " + std::to_string(download->id) + " " + url);
  return download->id;
}

std::int64_t ApkDownloads::Running(const std::string& url) const {
  std::lock_guard lock(m_Mutex);
  for (auto it = m_Downloads.rbegin(); it != m_Downloads.rend(); ++it)
    if ((*it)->url == url && (*it)->status != "STATUS_SUCCESSFUL" && (*it)->status != "STATUS_FAILED") return (*it)->id;
  return -1;
}

std::string ApkDownloads::Status(std::int64_t id) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& download : m_Downloads)
    if (download->id == id) return download->status;
  return {};
}

void ApkDownloads::Cancel(std::int64_t id) {
  std::lock_guard lock(m_Mutex);
  std::erase_if(m_Downloads, [&](const std::shared_ptr<Download>& d) {
    if (d->id != id) return false;
    d->cancelled = true;
    return true;
  });
}

void ApkDownloads::Report(const char* method, JavaArgs args) {
  JavaObject callback;
  {
    std::lock_guard lock(m_Mutex);
    callback = m_Callback;
  }
  if (callback.IsNull()) return;
  Phone& phone = m_Phone;
  phone.BinderLooper().Post([&phone, callback, method = std::string(method), args = std::move(args)] {
    phone.CallBack(callback, method, args, "ApkManager");
  });
}

void ApkDownloads::Run(const std::shared_ptr<Download>& download) {
  const auto setStatus = [&](const std::string& status, const std::string& reason) {
    {
      std::lock_guard lock(m_Mutex);
      download->status = status;
    }
    Report("onEvent", {JavaValue(status), JavaValue(reason)});
  };
  std::error_code ec;
  fs::create_directories(Folder(), ec);
  const fs::path target = Folder() / download->fileName;
  const fs::path part = Folder() / (download->fileName + "." + std::to_string(download->id) + ".part");
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  if (!out) {
    setStatus("STATUS_FAILED", "ERROR_FILE_ERROR");
    return;
  }
  setStatus("STATUS_RUNNING", "");

  CURL* curl = curl_easy_init();
  if (!curl) {
    setStatus("STATUS_FAILED", "ERROR_UNKNOWN");
    return;
  }
  struct Context {
    ApkDownloads* self;
    Download* download;
    std::ofstream* out;
  } context{this, download.get(), &out};
  curl_easy_setopt(curl, CURLOPT_URL, download->url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
    auto* c = static_cast<Context*>(user);
    if (c->download->cancelled) return 0;
    c->out->write(data, static_cast<std::streamsize>(size * count));
    return *c->out ? size * count : 0;
  });
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &context);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION,
                   +[](void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) -> int {
                     auto* c = static_cast<Context*>(user);
                     if (c->download->cancelled) return 1;
                     if (total <= 0) return 0;
                     const int percent = static_cast<int>(now * 100 / total);
                     if (percent != c->download->lastPercent) {
                       c->download->lastPercent = percent;
                       c->self->Report("updateProcess", {JavaValue(static_cast<float>(now) / static_cast<float>(total))});
                     }
                     return 0;
                   });
  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  const bool written = static_cast<bool>(out.flush());
  out.close();

  if (download->cancelled) {
    fs::remove(part, ec);
    m_Phone.Log().I(kTag, "cancelled " + std::to_string(download->id));
    return;
  }
  const char* reason = nullptr;
  if (result == CURLE_TOO_MANY_REDIRECTS) reason = "ERROR_TOO_MANY_REDIRECTS";
  else if (result == CURLE_WRITE_ERROR || !written) reason = "ERROR_FILE_ERROR";
  else if (result != CURLE_OK) reason = "ERROR_HTTP_DATA_ERROR";
  else if (status < 200 || status >= 300) reason = "ERROR_UNHANDLED_HTTP_CODE";
  if (!reason) {
    fs::rename(part, target, ec);
    if (ec) reason = "ERROR_FILE_ERROR";
  }
  if (reason) {
    fs::remove(part, ec);
    m_Phone.Log().W(kTag, "failed " + std::to_string(download->id) + " " + reason + " (" + curl_easy_strerror(result) +
                              ", HTTP " + std::to_string(status) + ")");
    setStatus("STATUS_FAILED", reason);
    return;
  }
  Report("updateProcess", {JavaValue(1.0f)});
  setStatus("STATUS_SUCCESSFUL", "");
  m_Phone.Log().I(kTag, "downloaded " + std::to_string(download->id) + " to " + target.string());
  Report("onSuccess", {JavaValue(download->appName)});
}

void ApkDownloads::Install(const std::string& fileName, const std::string& expectedPackage) {
  m_Phone.MainLooper().Post([this, fileName, expectedPackage] { Prompt(fileName, expectedPackage); });
}

void ApkDownloads::Prompt(const std::string& fileName, const std::string& expectedPackage) {
  Phone& phone = m_Phone;
  if (!IsBareFileName(fileName)) return ShowNotInstalled(phone, "not a file name: " + fileName);
  const fs::path file = Folder() / fileName;
  std::string error;
  const std::optional<ApkManifest> manifest = ReadPackage(file, error);
  if (!manifest) return ShowNotInstalled(phone, fileName + ": " + error);
  if (!expectedPackage.empty() && manifest->packageName != expectedPackage)
    return ShowNotInstalled(phone, fileName + " holds " + manifest->packageName + ", not " + expectedPackage);

  PhoneDialogInfo info;
  info.title = manifest->label;
  info.message = "Do you want to install this app?";
  info.buttons[0] = "Install";
  info.buttons[1] = "Cancel";
  const ApkManifest package = *manifest;
  auto install = std::make_shared<ClickListener>([&phone, file, package] {
    std::string reason;
    // The file is read again: it may have changed while the prompt was shown.
    const std::optional<ApkManifest> now = ReadPackage(file, reason);
    if (!now || now->packageName != package.packageName) return ShowNotInstalled(phone, "the package file changed");
    PackageRecord record;
    record.packageName = now->packageName;
    record.label = now->label;
    record.category = "mr";
    record.versionCode = now->versionCode;
    record.versionName = std::to_string(now->versionCode);
    record.useZvSDK = now->useZvSdk;
    record.supportedDevices = now->supportedDevices;
    // The icon goes beside the package's data, where the registry finds it by its absolute path.
    int code = 0;
    if (zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code)) {
      if (const std::optional<std::string> icon = ReadEntry(archive, "icon.png")) {
        const fs::path folder = phone.DataFolder() / "packages" / record.packageName;
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::ofstream(folder / "icon.png", std::ios::binary | std::ios::trunc) << *icon;
        record.icon = (folder / "icon.png").string();
      }
      zip_discard(archive);
    }
    phone.Log().I("PackageInstaller", "installing " + record.packageName + " from " + file.filename().string());
    phone.Packages().Install(record);
  });
  auto decline = std::make_shared<ClickListener>(
      [&phone, name = package.packageName] { phone.Log().I("PackageInstaller", "declined " + name); });
  phone.Dialogs().Show(std::move(info), JavaObject(phone.Make<PhoneObject>("android.app.AlertDialog")),
                       {JavaObject(install), JavaObject(decline), JavaObject()});
}

namespace {

constexpr const char* kManagerClass = "com.zelvo.appinstall.ApkManager";

// The manager object itself holds nothing: the downloads are the phone's.
ApkDownloads& Downloads(JavaCall& c) { return c.phone().Downloads(); }

}  // namespace

void RegisterApkInstallerClasses(ClassRegistry& r) {
  r.Define("com.zelvo.appinstall.IDownloadEvent");
  r.Define(kManagerClass)
      .Constructor("()V", [](JavaCall& c) { return JavaValue(c.phone().Make<PhoneObject>(kManagerClass)); })
      .Method("init", "(Landroid/app/Activity;Lcom/zelvo/appinstall/IDownloadEvent;)V",
              [](JavaCall& c) {
                if (c.IsNull(0)) throw JavaException::NullPointer("activity == null");
                Downloads(c).SetCallback(c.Object(1));
                return JavaValue();
              })
      .Method("getApkState", "(Ljava/lang/String;Ljava/lang/String;I)I",
              [](JavaCall& c) {
                return JavaValue(static_cast<std::int32_t>(
                    Downloads(c).State(c.RequireString(0, "fileName"), c.RequireString(1, "url"), c.Int(2))));
              })
      .Method("createDownloader", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)J",
              [](JavaCall& c) {
                const std::string* appName = c.String(2);
                return JavaValue(Downloads(c).Start(c.RequireString(0, "url"), c.RequireString(1, "fileName"),
                                                    appName ? *appName : std::string()));
              })
      .Method("isDownloading", "(Ljava/lang/String;)J",
              [](JavaCall& c) { return JavaValue(Downloads(c).Running(c.RequireString(0, "url"))); })
      .Method("queryStateById", "(J)Ljava/lang/String;",
              [](JavaCall& c) { return JavaValue(Downloads(c).Status(c.Long(0))); })
      .Method("cancelDownloader", "(J)V",
              [](JavaCall& c) {
                Downloads(c).Cancel(c.Long(0));
                return JavaValue();
              })
      .Method("createInstaller", "(Ljava/lang/String;)V",
              [](JavaCall& c) {
                Downloads(c).Install(c.RequireString(0, "fileName"), {});
                return JavaValue();
              })
      // The same, refusing a file of another package than the one the caller asked for.
      .Method("createInstaller", "(Ljava/lang/String;Ljava/lang/String;)V", [](JavaCall& c) {
        Downloads(c).Install(c.RequireString(0, "fileName"), c.RequireString(1, "packageName"));
        return JavaValue();
      });
}

}  // namespace phone
