#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dirudu {

// The folders in which bundle files are looked for, in order and without duplicates. A bundle
// file is "<folder>/<root>/<bundle name>".
class AssetBundleRepository {
public:
    // False when the folder is already listed; otherwise adds it first (front) or last.
    bool AddSearchPath(const std::string& path, bool front);
    bool RemoveSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return m_SearchPaths; }

    // The first existing "<folder>/<root>/<file name>" (backslashes turned into slashes). When none
    // exists and streaming assets are not ignored: the streaming-assets folder joined with the
    // platform name, root and file name, whether it exists or not (its request reports a missing
    // file). Otherwise nothing. A root or name that is absolute or climbs out with ".." finds nothing.
    std::optional<std::string> SearchFile(const std::string& root, const std::string& fileName,
                                          bool ignoreStreamingAssets) const;

private:
    std::vector<std::string> m_SearchPaths;
};

}  // namespace dirudu
