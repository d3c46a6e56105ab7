#pragma once

namespace dirudu {

// The recycle areas of both designs and the web entries' ("HomeUIPanels/AppIconsRecycleAreaView",
// "…_common", "…_web"), each a world-space canvas in thousandths of a metre; the drawers with
// their panels of raw icons, 7 by 3 a page; the raw icon and the drawer's page. Main thread.
class StorageTemplates {
public:
    static constexpr const char* RECYCLE_AREA = "HomeUIPanels/AppIconsRecycleAreaView";
    static constexpr const char* RECYCLE_AREA_COMMON = "HomeUIPanels/AppIconsRecycleAreaView_common";
    static constexpr const char* RECYCLE_AREA_WEB = "HomeUIPanels/AppIconsRecycleAreaView_web";
    static constexpr const char* RAW_ICON = "HomeUIPanels/RawAppIcon";
    static constexpr const char* RAW_ICONS_PAGE = "HomeUIPanels/RawAppIconsPage";

    static void Register();
};

}  // namespace dirudu
