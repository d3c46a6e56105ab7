#pragma once
#include <filesystem>

namespace dirudu {

// Copies the shipped asset bundles (<data>/bundles, packed by the build) into the resources folder
// the app opens them from, replacing copies older than the shipped files. Each file goes through
// a temporary name, so an interrupted copy never leaves half a bundle. A failure is reported on
// stderr and the copies made so far stay.
void InstallBundles(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace dirudu
