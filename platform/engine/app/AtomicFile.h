#pragma once
// Writing a whole file so that a reader sees the old content or the new, never a part: the bytes go
// to a temporary beside it that then takes its place.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace engine
