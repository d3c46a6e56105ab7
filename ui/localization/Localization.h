#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dirudu {

// Texts by key in the current language. For now only the lookup the framework uses: the UI kit
// registers its language data at start-up; before that every key reads as missing.
class Localization {
public:
    // The text of a key in the current language, or nothing when the language has none.
    using TextSource = std::function<std::optional<std::string>(const std::string& key)>;

    // Replaces the registered source; nullptr removes it.
    static void RegisterTextSource(TextSource source);
    // The key's text; the empty text for an empty key, and after the warning
    // "Get localization text failed, language key = " + key for a key the language lacks.
    static std::string GetText(const std::string& key);
};

}  // namespace dirudu
