/*
 * Brings the phone's storage folder up to date from a seed folder, then mounts it under the device
 * path until the object is destroyed. Copying comes before mounting, so the engine first sees the
 * folder with its seed files in place. Failures are logged and do not stop the mount.
 */
#include "phone/app/SharedStorage.h"

#include <string>
#include <system_error>

#include "engine/app/DeviceStorage.h"
#include "phone/PhoneLog.h"

namespace phone {

namespace fs = std::filesystem;

SharedStorage::SharedStorage(const fs::path& seedFolder, fs::path folder, PhoneLog& log) : m_Folder(std::move(folder)) {
  std::error_code error;
  fs::create_directories(m_Folder, error);
  if (error) log.E("SharedStorage", "cannot make " + m_Folder.string() + ": " + error.message());
  if (fs::is_directory(seedFolder, error)) {
    for (auto it = fs::recursive_directory_iterator(seedFolder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      // Only whole files: the build's generators write ".part" files and rename them once complete.
      if (!it->is_regular_file() || it->path().extension() == ".part") continue;
      const fs::path target = m_Folder / fs::relative(it->path(), seedFolder);
      // Kept apart from the loop's own error code, so a target that does not exist yet does not
      // end the walk.
      std::error_code missing;
      if (fs::exists(target, missing) && fs::last_write_time(target, missing) >= it->last_write_time(missing)) continue;
      std::error_code copy;
      fs::create_directories(target.parent_path(), copy);
      // Copied beside the target and renamed when whole, so a failed copy leaves the old target as
      // it was.
      const fs::path temporary = target.string() + ".copy";
      if (!copy) fs::copy_file(it->path(), temporary, fs::copy_options::overwrite_existing, copy);
      if (!copy) fs::rename(temporary, target, copy);
      if (copy) log.E("SharedStorage", "cannot copy " + it->path().string() + ": " + copy.message());
    }
    if (error) log.E("SharedStorage", "cannot read " + seedFolder.string() + ": " + error.message());
  }
  engine::DeviceStorage::Mount(kSharedStoragePath, m_Folder);
}

SharedStorage::~SharedStorage() { engine::DeviceStorage::Unmount(kSharedStoragePath); }

}  // namespace phone
