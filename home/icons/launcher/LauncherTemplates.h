#pragma once

namespace dirudu {

// The package launcher scene's templates: the tile "AppInfoItem" (picture over its panel with the
// application's name, hover frame, menu of force stop and uninstall, sounds), the clean tile, the
// head-following menu with its 3D icons, two hover samples and a pointed-at pop-up. Pictures come
// from the UI kit's picture table by the names below.
class LauncherTemplates {
public:
    static constexpr const char* APP_INFO_ITEM = "AppInfoItem";
    static constexpr const char* CLEAN_PROCESS_ICON = "PackageLauncher/CleanProcessIcon";
    static constexpr const char* HOME_MENU = "PackageLauncher/HomeMenu";

    static constexpr const char* TILE_PANEL_PICTURE = "launcher_tile_panel";
    static constexpr const char* HOVER_FRAME_PICTURE = "launcher_hover_frame";
    static constexpr const char* FORCE_STOP_PICTURE = "launcher_force_stop";
    static constexpr const char* UNINSTALL_PICTURE = "launcher_uninstall";
    static constexpr const char* CLEAN_PICTURE = "launcher_clean";

    // Sounds under the assets' sound effects.
    static constexpr const char* HOVER_SOUND = "Sounds/SE/APP_hover_sound";
    static constexpr const char* CLICK_SOUND = "Sounds/SE/APP_iconclick";
    static constexpr const char* MENU_SOUND = "Sounds/SE/Overall_hover";

    static void Register();
};

}  // namespace dirudu
