#pragma once
// Case in the ASCII letters only: what protocol names, schemes, header names, file endings and
// keys compare by. Other bytes (those of UTF-8 text among them) stay as they are.
#include <string>
#include <string_view>

namespace intake {

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);
bool StartsWithIgnoreCaseAscii(std::string_view text, std::string_view prefix);

}  // namespace intake
