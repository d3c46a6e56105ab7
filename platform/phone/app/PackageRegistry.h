#pragma once
// The installed packages: the embedded default phone's packages.json, with what was installed or removed
// since kept in the phone's data folder. Every install and removal counts as one change of the boot's
// change sequence, which starts at 0 when the phone starts (as Android's does at every boot).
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

// Android's application flags the simulated phone sets itself.
inline constexpr std::int32_t kFlagSystem = 1 << 0;
inline constexpr std::int32_t kFlagHasCode = 1 << 2;
inline constexpr std::int32_t kFlagInstalled = 1 << 23;

struct PackageRecord {
  std::string packageName;
  std::string label;
  std::string category;
  std::string icon;  // PNG file, relative to the assets folder or absolute
  std::string versionName = "1.0";
  std::int32_t versionCode = 1;
  bool system = false;
  // Android's ApplicationInfo.flags and privateFlags; read from the record, or made from `system` when the
  // record gives none.
  std::int32_t flags = kFlagHasCode | kFlagInstalled;
  std::int32_t privateFlags = 0;
  // Milliseconds since 1970; an install through the control API sets them to the time of the install.
  std::int64_t firstInstallTime = 0;
  std::int64_t lastUpdateTime = 0;
  // Whether the package has an activity in the launcher (a launch intent).
  bool launcher = true;
  bool useZvSDK = false;
  // The simulated app that runs when the launch service starts the package (see SimulatedApp).
  std::string kind = "list";
  std::vector<std::string> supportedDevices;
  std::map<std::string, std::string> labels;  // language → label
  std::map<std::string, std::vector<std::string>> resources;  // type → names ("raw" → ["kaca"])
};

// The packages changed since a sequence number: their names, each once, in the order of their last change.
struct PackageChanges {
  std::int32_t sequenceNumber = 0;
  std::vector<std::string> packageNames;
};

class PackageRegistry {
 public:
  // action is "android.intent.action.PACKAGE_ADDED", "…PACKAGE_REPLACED" (an install over an installed
  // package) or "…PACKAGE_REMOVED".
  using Listener = std::function<void(const std::string& action, const std::string& packageName)>;

  PackageRegistry(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder, PhoneLog& log);

  std::optional<PackageRecord> Find(const std::string& packageName) const;
  std::vector<PackageRecord> All() const;
  std::filesystem::path IconPath(const PackageRecord& record) const;
  // Resource ids as the build tools number them: 0x7f, a type index (from 1, in the record's type order), an
  // entry index; 0 for a resource the package does not have.
  static std::int32_t ResourceId(const PackageRecord& record, const std::string& type, const std::string& name);
  // The file of a raw resource by its id: <assets>/res/<package>/raw/<name>.wav; empty for an id that is no raw
  // resource of the package.
  std::filesystem::path RawResourcePath(const PackageRecord& record, std::int32_t id) const;

  // An install over an installed package keeps its first-install time.
  void Install(const PackageRecord& record);
  bool Remove(const std::string& packageName);
  void AddListener(Listener listener);

  // The change sequence number now (0 until the first change).
  std::int32_t SequenceNumber() const;
  // Nothing when no package changed after `sequenceNumber`, as PackageManager.getChangedPackages.
  std::optional<PackageChanges> ChangedSince(std::int32_t sequenceNumber) const;

  static std::optional<PackageRecord> FromJson(const std::string& json, std::string& error);

 private:
  void Save() const;  // the lock is held
  void Notify(const std::string& action, const std::string& packageName);

  std::filesystem::path m_Assets;
  std::filesystem::path m_StateFile;
  PhoneLog& m_Log;
  mutable std::mutex m_Mutex;
  std::vector<PackageRecord> m_Packages;
  std::vector<Listener> m_Listeners;
  // (sequence number, package) of every change since the phone started.
  std::vector<std::pair<std::int32_t, std::string>> m_Changes;
};

}  // namespace phone
