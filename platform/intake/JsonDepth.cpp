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
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > limit) return false;
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return true;
}

nlohmann::json ParseJson(std::string_view text) {
    if (!JsonDepthWithin(text))
        throw std::invalid_argument("the JSON text nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return nlohmann::json::parse(text);
}

nlohmann::json TryParseJson(std::string_view text) {
    if (!JsonDepthWithin(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace intake
