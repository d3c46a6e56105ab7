/*
 * Keeps a list of opened addresses with their total seconds and writes it out as numbered values,
 * beside two stateless helpers for links and scrolling.
 */
#include "home/icons/links/RecommendUrlUsage.h"

#include <algorithm>
#include <cmath>

#include "framework/analytics/Bundle.h"
#include "intake/AsciiCase.h"

namespace dirudu {

bool RecommendUrlUsage::IsWebLink(const std::string& link) {
    return intake::StartsWithIgnoreCaseAscii(link, "http://") || intake::StartsWithIgnoreCaseAscii(link, "https://");
}

float RecommendUrlUsage::ConvertScrollDistanceToAlpha(float scrollDistance) {
    // The shift keeps small negative distances positive, so -0.25 becomes 999.75 with a fraction
    // of 0.75, the mirror of 0.25.
    const float x = scrollDistance + 1000.0f;
    const float fraction = x - std::trunc(x);
    // A fraction of 0 gives 1, 0.25 gives 0.46 and 0.5 gives -0.08, so callers must clamp at zero.
    return std::fabs(fraction - 0.5f) * 2.0f * 1.08f - 0.08f;
}

bool RecommendUrlUsage::Open(const std::string& url) {
    if (url.empty()) return false;
    const auto known = std::find_if(m_Urls.begin(), m_Urls.end(), [&url](const auto& entry) { return entry.first == url; });
    // Reopening a known address keeps its place and its total.
    if (known == m_Urls.end()) m_Urls.emplace_back(url, 0.0f);
    return true;
}

void RecommendUrlUsage::AddDuration(const std::vector<std::string>& openUrls, float seconds) {
    // An address listed twice gets the seconds twice; an unknown one is passed over.
    for (const std::string& url : openUrls)
        for (auto& [known, total] : m_Urls)
            if (known == url) total += seconds;
}

void RecommendUrlUsage::FillUseBundle(Bundle& bundle) const {
    for (std::size_t i = 0; i < m_Urls.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        bundle.SetValue("recommend_" + n + "_url", m_Urls[i].first).SetValue("recommend_" + n + "_duration", m_Urls[i].second);
    }
}

}  // namespace dirudu
