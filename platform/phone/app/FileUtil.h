#pragma once
// Small file helpers of the phone.
#include <filesystem>
#include <optional>
#include <string>

namespace phone {

// Writes through a temporary file renamed over the target, so a crash never leaves half a file.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& content, std::string& error);
// The whole file; nullopt when it is missing, unreadable or not a regular file (a FIFO would block).
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace phone
