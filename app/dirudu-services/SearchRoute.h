#pragma once

#include <string>
#include <vector>

namespace dirudu {

class ServicesServer;

// The loopback answer of a public search engine's result page: GET "/search" with the key q, and
// the mainland engine's GET "/s" with the key wd, answer an HTML page titled "<query> - Search"
// that lists the phrases starting with the query (as the suggestions do). No "Application" header
// is asked for.
class SearchRoute {
public:
    static constexpr const char* kPath = "/search";
    static constexpr const char* kMainlandPath = "/s";

    // The page for a query and its results; the query and phrases are escaped.
    static std::string Page(const std::string& query, const std::vector<std::string>& results);
    // Routes both pages over the phrases.
    static void Add(ServicesServer& server, std::vector<std::string> phrases);
};

}  // namespace dirudu
