#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dirudu {

class Bundle;

// How long each recommended web page stays open, shared by the recommendation frame and the
// recommended links: each owner keeps its own record and reports it under its own quit event.
class RecommendUrlUsage {
public:
    // Recommended addresses open only as web pages, never as scripts or files.
    static bool IsWebLink(const std::string& link);
    // The panel's child links are opaque on a resting page and gone half-way between two.
    static float ConvertScrollDistanceToAlpha(float scrollDistance);

    // Adds the address with 0 seconds unless it is known; an empty one is not recorded.
    bool Open(const std::string& url);
    // Adds the seconds to each known address among the open ones.
    void AddDuration(const std::vector<std::string>& openUrls, float seconds);
    // "recommend_N_url" and "recommend_N_duration" per address in first-open order, from 1.
    void FillUseBundle(Bundle& bundle) const;

    bool Empty() const { return m_Urls.empty(); }
    // In first-open order.
    const std::vector<std::pair<std::string, float>>& Urls() const { return m_Urls; }

private:
    std::vector<std::pair<std::string, float>> m_Urls;
};

}  // namespace dirudu
