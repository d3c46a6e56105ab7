#pragma once

namespace dirudu {

// The catalogue's view templates: "UIMRLab" (the catalogue view) and "UIMRLabDetailPanel"
// (the detail panel), each a rectangle carrying its view component.
class RURirTemplates {
public:
    static constexpr const char* UI_MR_LAB = "UIMRLab";
    static constexpr const char* UI_MR_LAB_DETAIL_PANEL = "UIMRLabDetailPanel";
    // The catalogue icons of the normal and the banner look.
    static constexpr const char* UI_MR_LAB_APP_ICON = "UIMRLabAppIcon";
    static constexpr const char* UI_MR_LAB_APP_ICON_BANNER = "UIMRLabAppIcon_Banner";

    static void Register();
};

}  // namespace dirudu
