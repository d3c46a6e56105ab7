#pragma once
// The home application's package installer ("com.zelvo.appinstall.ApkManager"): package files downloaded
// with their progress into the phone's downloads folder, and installed after the person holding the phone
// confirms Android's install prompt. A package file is a zip holding "manifest.json" ({packageName,
// versionCode, label, useZvSdk}) and "icon.png".
//
// Statuses and reasons are DownloadManager's names ("STATUS_RUNNING", "ERROR_HTTP_DATA_ERROR", ...). The
// callback object ("com.zelvo.appinstall.IDownloadEvent") hears onEvent(status, reason), updateProcess(p)
// and onSuccess(appName) on the phone's binder thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

struct ApkManifest {
  std::string packageName;
  std::int32_t versionCode = 0;
  std::string label;
  bool useZvSdk = false;
  std::vector<std::string> supportedDevices;
};

class ApkDownloads {
 public:
  // Button states of the home's detail window.
  static constexpr int kNotDownloaded = 0;
  static constexpr int kDownloaded = 1;
  static constexpr int kFailed = 2;
  static constexpr int kDownloading = 3;
  static constexpr int kInstalled = 5;

  explicit ApkDownloads(Phone& phone);
  ~ApkDownloads();
  ApkDownloads(const ApkDownloads&) = delete;
  ApkDownloads& operator=(const ApkDownloads&) = delete;

  // Cancels every download and waits for their threads; later starts are refused.
  void Stop();

  // <data>/Download
  std::filesystem::path Folder() const;
  void SetCallback(JavaObject callback);

  // A bare file name: no separator, not "." or "..", no NUL.
  static bool IsBareFileName(const std::string& name);
  // The manifest of a package file; nothing (with the reason) for a file that is no package.
  static std::optional<ApkManifest> ReadPackage(const std::filesystem::path& file, std::string& error);

  // 3 while the URL downloads, 2 when its last download failed, 1 for a downloaded file of at least
  // `versionCode` (5 when that version is installed), else 0.
  int State(const std::string& fileName, const std::string& url, std::int32_t versionCode);
  // Starts (or restarts) the download of the URL into the file; the new id. A name that is not bare
  // raises IllegalArgumentException.
  std::int64_t Start(const std::string& url, const std::string& fileName, const std::string& appName);
  // The id of the URL's running download, -1 for none.
  std::int64_t Running(const std::string& url) const;
  // The download's status; "" for an id that is not (or no longer) known, as a removed download.
  std::string Status(std::int64_t id) const;
  void Cancel(std::int64_t id);

  // On the phone's UI thread: reads the downloaded file, refuses one that is no package or names another
  // package than `expectedPackage` (when given), and shows the install prompt; its Install button installs.
  void Install(const std::string& fileName, const std::string& expectedPackage);

 private:
  struct Download;
  void Run(const std::shared_ptr<Download>& download);
  void Report(const char* method, JavaArgs args);
  void Prompt(const std::string& fileName, const std::string& expectedPackage);

  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  JavaObject m_Callback;
  std::vector<std::shared_ptr<Download>> m_Downloads;
  std::vector<std::thread> m_Threads;
  std::int64_t m_NextId = 1;
  bool m_Stopped = false;
};

}  // namespace phone
