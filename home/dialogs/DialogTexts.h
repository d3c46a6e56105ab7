#pragma once
#include <string>

namespace dirudu {

// The texts of dialog builders: a localisation key's text in the current language, or the text
// as given.
class DialogTexts {
public:
    // Empty stays empty; a key without a text shows the key, so that nothing goes blank.
    static std::string Resolve(const std::string& text, bool isKey);
};

}  // namespace dirudu
