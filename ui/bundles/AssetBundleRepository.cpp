/*
 * Keeps an ordered list of folders and resolves a root and file name to the first folder that has
 * the file, or else to the streaming-assets location. Both parts are checked before the disk is
 * touched.
 */
#include "ui/bundles/AssetBundleRepository.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "ui/bundles/Utility.h"

namespace dirudu {
namespace {

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Bundle names come from manifests on shared storage too: they may only name files below a
// search folder.
bool StaysBelow(const std::string& part) {
    const std::string path = Slashes(part);
    // The separators were unified above, so a leading backslash counts as absolute too, as does a
    // drive prefix such as "C:".
    if (path.empty() || path.front() == '/' || (path.size() >= 2 && path[1] == ':')) return false;
    // Whole pieces are compared: "a/../b" is refused while "a..b" passes.
    for (const auto& piece : std::filesystem::path(path))
        if (piece == "..") return false;
    return true;
}

}  // namespace

bool AssetBundleRepository::AddSearchPath(const std::string& path, bool front) {
    // The match is on exact text, so "x" and "x/" are two entries. A listed folder keeps its place
    // even when front is true.
    if (std::find(m_SearchPaths.begin(), m_SearchPaths.end(), path) != m_SearchPaths.end()) return false;
    if (front) {
        m_SearchPaths.insert(m_SearchPaths.begin(), path);
    } else {
        m_SearchPaths.push_back(path);
    }
    return true;
}

bool AssetBundleRepository::RemoveSearchPath(const std::string& path) {
    auto it = std::find(m_SearchPaths.begin(), m_SearchPaths.end(), path);
    if (it == m_SearchPaths.end()) return false;
    m_SearchPaths.erase(it);
    return true;
}

std::optional<std::string> AssetBundleRepository::SearchFile(const std::string& root, const std::string& fileName,
                                                             bool ignoreStreamingAssets) const {
    if (!StaysBelow(root) || !StaysBelow(fileName)) return std::nullopt;
    for (const std::string& folder : m_SearchPaths) {
        const std::string candidate = Slashes(folder + "/" + root + "/" + fileName);
        // With an error code, a folder that can't be read counts as not having the file instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    if (ignoreStreamingAssets) return std::nullopt;
    return Slashes(engine::Application::streamingAssetsPath() + "/" + AssetBundles::Utility::GetPlatformName() + "/" +
                   root + "/" + fileName);
}

}  // namespace dirudu
