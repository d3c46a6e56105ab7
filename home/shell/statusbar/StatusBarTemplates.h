#pragma once

namespace dirudu {

// The status bar's view templates: "HomeStatusBar/HomeStatusBar_common" (common design) and
// "HomeStatusBar/HomeStatusBarV3", each a world-space canvas holding the bar, its buttons, the
// volume, brightness and follow-mode controls with the key tips, and the search bar with its
// suggestions, and the icons' edit-mode toggles of both designs right of the bar; and the search
// bar's suggestion item.
class StatusBarTemplates {
public:
    static constexpr const char* COMMON = "HomeStatusBar/HomeStatusBar_common";
    static constexpr const char* V3 = "HomeStatusBar/HomeStatusBarV3";
    static constexpr const char* SUGGEST_ITEM = "HomeStatusBar/SuggestQueryItem";

    static void Register();
};

}  // namespace dirudu
