#pragma once

namespace dirudu {

// The catalogue's view templates: "UIMRLab" (the catalogue view with its tabs, search bar and
// four lists), "UIMRLabDetailPanel" (the detail panel), the lists' pages and the icons.
class RURirTemplates {
public:
    static constexpr const char* UI_MR_LAB = "UIMRLab";
    static constexpr const char* UI_MR_LAB_DETAIL_PANEL = "UIMRLabDetailPanel";
    // The catalogue icons of the normal and the banner look.
    static constexpr const char* UI_MR_LAB_APP_ICON = "UIMRLabAppIcon";
    static constexpr const char* UI_MR_LAB_APP_ICON_BANNER = "UIMRLabAppIcon_Banner";
    // A page of normal icons (seven by three) and of banners (two by two).
    static constexpr const char* UI_MR_LAB_PAGE = "UIMRLabPage";
    static constexpr const char* UI_MR_LAB_BANNER_PAGE = "UIMRLabPage_Banner";
    static constexpr int BANNER_PAGE_ITEMS = 4;

    static void Register();
};

}  // namespace dirudu
