#pragma once
// The phone's shared storage ("/storage/emulated/0/"): a folder of the phone's own data, seeded from
// the embedded phone's "storage/emulated/0" and mounted for the engine while the phone runs, so the
// app's device paths reach it.
#include <filesystem>

namespace phone {

class PhoneLog;

inline constexpr const char* kSharedStoragePath = "/storage/emulated/0/";

class SharedStorage {
 public:
  // Copies every seed file that the storage lacks or holds in an older copy, then mounts it.
  SharedStorage(const std::filesystem::path& seedFolder, std::filesystem::path folder, PhoneLog& log);
  ~SharedStorage();
  SharedStorage(const SharedStorage&) = delete;
  SharedStorage& operator=(const SharedStorage&) = delete;

  const std::filesystem::path& Folder() const { return m_Folder; }

 private:
  std::filesystem::path m_Folder;
};

}  // namespace phone
