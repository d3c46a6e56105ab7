#pragma once

#include <string>
#include <vector>

namespace dirudu {

class ServicesServer;

// The loopback answer of a public search-suggestion service: GET "/complete/search" with the keys
// client and q answers [q, [the phrases that start with q, case aside, at most kMaxSuggestions],
// [], {}], as such services do. No "Application" header is asked for.
class SuggestRoute {
public:
    static constexpr const char* kPath = "/complete/search";
    static constexpr const char* kPhrasesFile = "suggest/phrases.json";
    static constexpr int kMaxSuggestions = 10;

    // The phrases that complete the query, in the list's order.
    static std::vector<std::string> Complete(const std::vector<std::string>& phrases, const std::string& query);
    // Routes the phrases of the file (a JSON array of strings); false with the reason otherwise.
    static bool Add(ServicesServer& server, const std::string& phrasesFile, std::string& error);
};

}  // namespace dirudu
