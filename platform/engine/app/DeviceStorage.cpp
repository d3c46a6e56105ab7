/*
 * Translates device paths to real paths through a table of mounted folders shared by all threads.
 * Mount and Unmount change the table under an exclusive lock, while MountedFolder and Resolve read
 * it under a shared one. Both sides normalise their paths the same way, so "/storage/emulated/0/"
 * and "/storage/emulated/0" name the same mount.
 */
#include "engine/app/DeviceStorage.h"

#include <map>
#include <mutex>
#include <shared_mutex>

namespace engine {

namespace {

std::shared_mutex s_Mutex;
// Device folder (normalised, without a trailing separator) -> real folder.
std::map<std::string, std::filesystem::path, std::less<>> s_Mounts;

// Purely lexical: "/a/b/../c/" becomes "/a/c" without touching the disk, so symbolic links are not
// followed. A lone "/" is kept.
std::string Normalise(std::string_view path) {
    std::string text = std::filesystem::path(path).lexically_normal().generic_string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

void DeviceStorage::Mount(std::string_view deviceFolder, const std::filesystem::path& folder) {
    std::unique_lock lock(s_Mutex);
    s_Mounts[Normalise(deviceFolder)] = folder;
}

void DeviceStorage::Unmount(std::string_view deviceFolder) {
    std::unique_lock lock(s_Mutex);
    s_Mounts.erase(Normalise(deviceFolder));
}

std::filesystem::path DeviceStorage::MountedFolder(std::string_view deviceFolder) {
    std::shared_lock lock(s_Mutex);
    const auto found = s_Mounts.find(Normalise(deviceFolder));
    return found == s_Mounts.end() ? std::filesystem::path() : found->second;
}

std::string DeviceStorage::Resolve(std::string_view pathOrUrl) {
    constexpr std::string_view scheme = "file://";
    const bool url = pathOrUrl.starts_with(scheme);
    const std::string_view path = url ? pathOrUrl.substr(scheme.size()) : pathOrUrl;
    if (path.empty() || path.front() != '/') return std::string(pathOrUrl);
    std::shared_lock lock(s_Mutex);
    if (s_Mounts.empty()) return std::string(pathOrUrl);
    const std::string normal = Normalise(path);
    // The deepest mount first: the map orders a folder before the folders inside it.
    for (auto it = s_Mounts.rbegin(); it != s_Mounts.rend(); ++it) {
        const auto& [device, folder] = *it;
        if (!normal.starts_with(device)) continue;
        // A prefix must end at a folder boundary, or a mount of "/storage/emulated/0" would also
        // capture "/storage/emulated/01".
        if (normal.size() > device.size() && normal[device.size()] != '/') continue;
        std::string real = folder.generic_string();
        while (real.size() > 1 && real.back() == '/') real.pop_back();
        real += normal.substr(device.size());
        // A folder asked for with its separator keeps it.
        if (path.back() == '/' && real.back() != '/') real += '/';
        return url ? std::string(scheme) + real : real;
    }
    return std::string(pathOrUrl);
}

}  // namespace engine
