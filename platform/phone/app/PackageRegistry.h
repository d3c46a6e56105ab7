#pragma once
// The installed packages: the embedded default phone's packages.json, with what was installed or removed
// since kept in the phone's data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace phone {

class PhoneLog;

struct PackageRecord {
  std::string packageName;
  std::string label;
  std::string category;
  std::string icon;  // PNG file, relative to the assets folder or absolute
  std::string versionName = "1.0";
  std::int32_t versionCode = 1;
  bool system = false;
  bool useZvSDK = false;
  std::vector<std::string> supportedDevices;
  std::map<std::string, std::string> labels;  // language → label
  std::map<std::string, std::vector<std::string>> resources;  // type → names ("raw" → ["kaca"])
};

class PackageRegistry {
 public:
  // action is "android.intent.action.PACKAGE_ADDED" or "android.intent.action.PACKAGE_REMOVED".
  using Listener = std::function<void(const std::string& action, const std::string& packageName)>;

  PackageRegistry(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder, PhoneLog& log);

  std::optional<PackageRecord> Find(const std::string& packageName) const;
  std::vector<PackageRecord> All() const;
  std::filesystem::path IconPath(const PackageRecord& record) const;

  void Install(const PackageRecord& record);
  bool Remove(const std::string& packageName);
  void AddListener(Listener listener);

  static std::optional<PackageRecord> FromJson(const std::string& json, std::string& error);

 private:
  void Save() const;  // the lock is held

  std::filesystem::path m_Assets;
  std::filesystem::path m_StateFile;
  PhoneLog& m_Log;
  mutable std::mutex m_Mutex;
  std::vector<PackageRecord> m_Packages;
  std::vector<Listener> m_Listeners;
};

}  // namespace phone
