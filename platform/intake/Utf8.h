#pragma once
// Text from outside that must be UTF-8 (a JSON string, a request path) is checked before the JSON library
// sees it: its writer throws on invalid bytes.
#include <cstddef>
#include <string_view>

namespace intake {

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text's first `limit` characters, cut between whole UTF-8 sequences: an outside text (a package's
// label, a page's title) is bounded before anything lays it out.
std::string_view FirstCharacters(std::string_view text, std::size_t limit);

}  // namespace intake
