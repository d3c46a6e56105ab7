/*
 * Writes the bytes to a sibling file, then renames it over the target.
 */
#include "engine/app/AtomicFile.h"

#include <fstream>
#include <system_error>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Appending to the full name keeps the temporary in the target's folder, so the rename need
    // not cross filesystems: "save.dat" goes through "save.dat.tmp".
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

} // namespace engine
