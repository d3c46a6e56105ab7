#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// Malformed sequences decode to U+FFFD so bad input never stops layout.
std::u32string Decode(std::string_view text);
void Append(std::u32string_view codePoints, std::string& out);
void Append(char32_t codePoint, std::string& out);
std::string Encode(std::u32string_view codePoints);
// Number of code points in valid or malformed UTF-8.
size_t Length(std::string_view text);

} // namespace engine::utf8
