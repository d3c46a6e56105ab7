#pragma once
// A file that could not be read as what it should be is moved out of the way, not deleted: the user may
// want it back. Several damaged copies in a row each keep their own name, so a second damage does not
// overwrite the first one's copy.
#include <filesystem>
#include <optional>
#include <string>

namespace intake {

// How many damaged copies of one file are kept: "<file>.bad" (the newest), "<file>.bad.1", "<file>.bad.2".
inline constexpr int kKeptAside = 3;

// Moves the file (or whatever stands at its path, a folder too) to "<file>.bad", shifting the copies kept
// before it and dropping the oldest beyond kKeptAside. The new path, or nullopt with the reason in
// `error` when nothing was there or it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace intake
