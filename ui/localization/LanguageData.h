#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

// One language table as its file holds it: the code the file declares and every text by key.
struct LanguageData {
    // Looks keys up by string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using TextMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    std::string languageType;
    TextMap dataDict;
};

// Members missing from the file stay empty; members of the wrong kind throw nlohmann's errors.
void from_json(const nlohmann::json& json, LanguageData& data);

}  // namespace dirudu
