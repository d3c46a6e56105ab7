#pragma once

#include <optional>
#include <string_view>

namespace dirudu {

// Features an edition or the configuration can switch on.
enum class AppFeature { None = 0, WebView = 1, Photo = 2, MediaPlayer = 3, Bicycle = 4 };

// The member named exactly (case-sensitive), or the member of that decimal value; nothing otherwise.
std::optional<AppFeature> ParseAppFeature(std::string_view text);

}  // namespace dirudu
