#pragma once
// Text from outside that must be UTF-8 (a JSON string, a request path) is checked before the JSON library
// sees it: its writer throws on invalid bytes.
#include <string_view>

namespace intake {

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace intake
