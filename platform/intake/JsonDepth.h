#pragma once
// JSON text from outside (stores, settings files, control lines, HTTP bodies, peers' messages) is checked
// for its size and for how deeply it nests before anything recursive touches it: the JSON library writes,
// copies and compares documents recursively, so one line of 100,000 "[" would overflow the stack. A larger
// or deeper document is damaged. Every reader of outside JSON parses through here.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace intake {

// Arrays and objects nested deeper than this are refused.
inline constexpr std::size_t kMaxJsonDepth = 512;
// Texts longer than this are refused: the parsed document takes several times the text's memory.
inline constexpr std::size_t kMaxJsonBytes = 64u << 20;

// True when no array or object of the text lies deeper than `limit`. One pass over the text without
// parsing it; brackets inside strings do not count. Text that is not JSON may pass: the parser refuses it.
bool JsonDepthWithin(std::string_view text, std::size_t limit = kMaxJsonDepth);

// Why the text is refused before parsing (too large, too deep), or empty when it may be parsed.
std::string JsonRefusal(std::string_view text);

// nlohmann::json::parse with the size and depth checks first: throws std::invalid_argument for a document
// larger than kMaxJsonBytes or nested deeper than kMaxJsonDepth, nlohmann::json::parse_error for text that
// is not JSON.
nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

// As ParseJson, without exceptions: a discarded value (is_discarded()) for any refusal, whose reason goes
// to `error` when given.
nlohmann::json TryParseJson(std::string_view text, std::string* error = nullptr);
nlohmann::ordered_json TryParseOrderedJson(std::string_view text, std::string* error = nullptr);

// The member `key` of an object when it holds what a T reads from; `fallback` for no object, no such member
// or a member of another type. A typed read of outside JSON that never throws.
template <class T, class Json>
T ValueOr(const Json& object, std::string_view key, T fallback) {
    if (!object.is_object()) return fallback;
    const auto member = object.find(key);
    if (member == object.end()) return fallback;
    try {
        return member->template get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

// The bytes of a buffer as text, for the readers above.
inline std::string_view AsText(const void* data, std::size_t size) {
    return std::string_view(static_cast<const char*>(data), size);
}

}  // namespace intake
