/*
 * Renames a damaged file to its ".bad" name after dropping the oldest kept copy and moving the
 * others up by one number.
 */
#include "intake/DamagedFile.h"

#include <system_error>

namespace intake {

namespace fs = std::filesystem;

namespace {

fs::path Aside(const fs::path& file, int index) {
    fs::path aside = file;
    aside += index == 0 ? ".bad" : ".bad." + std::to_string(index);
    return aside;
}

}  // namespace

std::optional<fs::path> MoveAside(const fs::path& file, std::string* error) {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // present.
    if (!fs::exists(fs::symlink_status(file, ec))) {
        if (error) *error = "nothing at " + file.string();
        return std::nullopt;
    }
    fs::remove_all(Aside(file, kKeptAside - 1), ec);
    // Goes from the oldest down to free each name before it is needed: ".bad.1" becomes ".bad.2",
    // then ".bad" becomes ".bad.1".
    for (int index = kKeptAside - 2; index >= 0; --index) {
        const fs::path from = Aside(file, index);
        if (fs::exists(fs::symlink_status(from, ec))) fs::rename(from, Aside(file, index + 1), ec);
    }
    const fs::path target = Aside(file, 0);
    fs::rename(file, target, ec);
    if (ec) {
        if (error) *error = "cannot move " + file.string() + " to " + target.string() + ": " + ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace intake
