#pragma once
// JSON text from outside (stores, settings files, control lines, HTTP bodies) is checked for how deeply it
// nests before anything recursive touches it: the JSON library writes, copies and compares documents
// recursively, so one line of 100,000 "[" would overflow the stack. A deeper document is damaged.
#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace intake {

// Arrays and objects nested deeper than this are refused.
inline constexpr std::size_t kMaxJsonDepth = 512;

// True when no array or object of the text lies deeper than `limit`. One pass over the text without
// parsing it; brackets inside strings do not count. Text that is not JSON may pass: the parser refuses it.
bool JsonDepthWithin(std::string_view text, std::size_t limit = kMaxJsonDepth);

// nlohmann::json::parse with the depth check first: throws std::invalid_argument for a document nested
// deeper than kMaxJsonDepth, nlohmann::json::parse_error for text that is not JSON.
nlohmann::json ParseJson(std::string_view text);

// As ParseJson, without exceptions: a discarded value (is_discarded()) for either refusal.
nlohmann::json TryParseJson(std::string_view text);

}  // namespace intake
