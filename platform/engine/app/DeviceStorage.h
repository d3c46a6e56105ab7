#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The device's folders as the simulator shows them: a folder of the device (the phone's shared
// storage "/storage/emulated/0/") mounted on a real folder. Everything that opens a file by a device
// path or a file:// URL asks here first, so the app reads and writes the device's paths as it would
// on the phone. Safe from any thread.
class DeviceStorage {
public:
    // Mounts a device folder (an absolute path) on a real folder, replacing an earlier mount of it.
    static void Mount(std::string_view deviceFolder, const std::filesystem::path& folder);
    static void Unmount(std::string_view deviceFolder);
    // The real folder a device folder is mounted on, or empty.
    static std::filesystem::path MountedFolder(std::string_view deviceFolder);

    // The real path of a device path, or of a file:// URL as a file:// URL of the real path. The path
    // is first taken apart lexically, so a ".." that leaves a mount is not inside it. Anything outside
    // every mount comes back as it was given.
    static std::string Resolve(std::string_view pathOrUrl);
};

}  // namespace engine
