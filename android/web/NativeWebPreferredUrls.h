#pragma once

#include <string>

namespace dirudu {

// The web service's address helper "ai.zelvo.zvwebview.WebPreferredUrls", the class fetched once.
class NativeWebPreferredUrls {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.zvwebview.WebPreferredUrls";
    // The address to load for typed text: an address as it is, anything else a search.
    static std::string WrapUrl(const std::string& text);
    // The search engine the wrapping uses: the address the search text is appended to.
    static void ChangeSearchEngine(const std::string& searchEngineUrl);
};

}  // namespace dirudu
