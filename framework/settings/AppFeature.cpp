/*
 * Matches a text against one table, by name first and by decimal value second, so a new enum
 * member must be added there to be recognised.
 */
#include "framework/settings/AppFeature.h"

#include <charconv>

namespace dirudu {

std::optional<AppFeature> ParseAppFeature(std::string_view text) {
    static constexpr std::pair<std::string_view, AppFeature> kMembers[] = {
        {"None", AppFeature::None},   {"WebView", AppFeature::WebView},         {"Photo", AppFeature::Photo},
        {"MediaPlayer", AppFeature::MediaPlayer}, {"Bicycle", AppFeature::Bicycle},
    };
    for (const auto& [name, member] : kMembers)
        if (name == text) return member;
    int value = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "2" gives Photo, while "2x", "+2" and " 2" give
    // nothing, as does a value outside the table such as 9.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size())
        for (const auto& [name, member] : kMembers)
            if (static_cast<int>(member) == value) return member;
    return std::nullopt;
}

}  // namespace dirudu
