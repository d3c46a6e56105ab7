#pragma once

#include <functional>
#include <string>

namespace dirudu {

// Texts by key in the current language, as the framework reaches them: the UI kit's localisation
// registers its lookup at start-up. Main thread only.
class LocalizedText {
public:
    // The key's text in the current language; empty when the language has none.
    using Lookup = std::function<std::string(const std::string& key)>;

    // Replaces the registered lookup; nullptr removes it.
    static void Register(Lookup lookup);
    // The key's text; empty for an empty key, and (logged) while no lookup is registered.
    static std::string GetText(const std::string& key);
};

}  // namespace dirudu
