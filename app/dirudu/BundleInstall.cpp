/*
 * Mirrors one folder tree under another, file by file, with a single error code that ends the walk
 * at the first failed step.
 */
#include "app/dirudu/BundleInstall.h"

#include <cstdio>
#include <string>

namespace dirudu {

void InstallBundles(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A source folder that does not exist is no failure: nothing is copied or reported.
    if (!fs::is_directory(from, error)) return;
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Skips what a packing run is still writing.
        if (!it->is_regular_file() || it->path().filename().string().find(".tmp-") != std::string::npos) continue;
        const fs::path target = to / fs::relative(it->path(), from);
        std::error_code missing;
        // A copy carries the time it was made: one made at 10:05 of a 10:00 file is skipped until
        // the shipped file is newer than 10:05.
        if (fs::exists(target, missing) && fs::last_write_time(target, missing) >= it->last_write_time(missing)) continue;
        fs::create_directories(target.parent_path(), error);
        // Beside the target, so the rename stays within one file system.
        const fs::path temporary = target.string() + ".copy";
        if (!error) fs::copy_file(it->path(), temporary, fs::copy_options::overwrite_existing, error);
        if (!error) fs::rename(temporary, target, error);
        if (error) break;
    }
    if (error) std::fprintf(stderr, "dirudu: could not install the bundles of %s: %s\n", from.c_str(), error.message().c_str());
}

}  // namespace dirudu
