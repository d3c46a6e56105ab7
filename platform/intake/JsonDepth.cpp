/*
 * Guards the JSON parser with one flat scan of the text: the size is checked first, then the
 * bracket depth, and the text reaches the library's parser when both pass. The four public readers
 * are thin wrappers over two templates, one that throws and one that returns a discarded value, so
 * the plain and the ordered document types share the same checks and the same wording.
 */
#include "intake/JsonDepth.h"

#include <stdexcept>
#include <string>

namespace intake {

bool JsonDepthWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The byte after a backslash is passed over whatever it is, so an escaped quote does
            // not end the string and the brackets behind it stay uncounted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // With a limit of 2, "[[" passes and a third "[" ends the scan at once.
                if (++depth > limit) return false;
                break;
            case ']':
            case '}':
                // A stray closing bracket at depth 0 is ignored; the unsigned counter would wrap
                // and spoil the count.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

std::string JsonRefusal(std::string_view text) {
    if (text.size() > kMaxJsonBytes)
        return "the JSON text is larger than " + std::to_string(kMaxJsonBytes) + " bytes";
    if (!JsonDepthWithin(text)) return "the JSON text nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return {};
}

namespace {

template <class Json>
Json Parse(std::string_view text) {
    if (const std::string refusal = JsonRefusal(text); !refusal.empty()) throw std::invalid_argument(refusal);
    return Json::parse(text);
}

template <class Json>
Json TryParse(std::string_view text, std::string* error) {
    std::string refusal = JsonRefusal(text);
    if (refusal.empty()) {
        try {
            return Json::parse(text);
        } catch (const nlohmann::json::exception& failure) {
            refusal = failure.what();
        }
    }
    // Reached after a refusal or a failed parse; on success the caller's `error` keeps what it
    // held.
    if (error) *error = std::move(refusal);
    return Json(Json::value_t::discarded);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return Parse<nlohmann::json>(text); }

nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return Parse<nlohmann::ordered_json>(text); }

nlohmann::json TryParseJson(std::string_view text, std::string* error) {
    return TryParse<nlohmann::json>(text, error);
}

nlohmann::ordered_json TryParseOrderedJson(std::string_view text, std::string* error) {
    return TryParse<nlohmann::ordered_json>(text, error);
}

}  // namespace intake
