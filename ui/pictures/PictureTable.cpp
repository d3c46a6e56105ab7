#include "ui/pictures/PictureTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/pictures/Drawing.h"
#include "ui/pictures/IconAtlas.h"
#include "ui/pictures/Illustrations.h"
#include "ui/themes/ThemeData.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

namespace {

using engine::Color;

// Icons are near white on the dark theme's panels and near black on the light theme's.
const Color kIconDark(0.95f, 0.95f, 0.97f, 1);
const Color kIconLight(0.106f, 0.122f, 0.153f, 1);
const Color kRecordDark(1.0f, 0.33f, 0.33f, 1);
const Color kRecordLight(0.83f, 0.18f, 0.18f, 1);
// App tiles carry the home's main colour behind their glyph.
const Color kTileBackground(0.24f, 0.55f, 1.0f, 1);

PictureEntry Icon(std::string_view name, std::string_view glyph) { return {name, glyph, kIconDark, kIconLight}; }
PictureEntry Drawn(std::string_view name) { return {name, PictureTable::DRAWING_GLYPH, Color::white, Color::white}; }

struct DrawingKind {
    std::string_view name;
    float aspect;
};
const DrawingKind kDrawings[] = {{"tutorial_phone", 0.5f},     {"tutorial_phone_vaxo", 0.5f}, {"tutorial_phone_vd", 0.5f},
                                 {"tutorial_highlight", 1.0f}, {"message_picture", 2.0f},
                                 {"laser_shake_sparks", 1.0f}, {"video_cover", 16.0f / 9.0f},
                                 {"advert_cover", 16.0f / 9.0f}};

// The phone's screen takes the edition's tint; its back and home buttons carry their glyphs.
Drawing PhoneDrawing(IconAtlas& atlas, int width, const Ink& tint) {
    const int height = width * 2;
    Drawing d = Illustrations::TutorialPhone(width, height, tint);
    const int glyph = std::max(8, width / 6);
    const struct {
        const float* at;
        const char* name;
    } buttons[] = {{Illustrations::BACK_BUTTON, "arrow_back"}, {Illustrations::HOME_BUTTON, "home"}};
    for (const auto& button : buttons) {
        std::vector<unsigned char> mask;
        if (!atlas.GlyphMask(button.name, glyph, mask)) continue;
        d.Mask(mask, glyph, glyph, static_cast<int>(static_cast<float>(width) * button.at[0]) - glyph / 2,
               static_cast<int>(static_cast<float>(height) * button.at[1]) - glyph / 2, Ink::Of(0xf2f4f8));
    }
    std::vector<unsigned char> touch;
    const int touchGlyph = std::max(8, width / 4);
    if (atlas.GlyphMask("touch_app", touchGlyph, touch))
        d.Mask(touch, touchGlyph, touchGlyph, static_cast<int>(static_cast<float>(width) * Illustrations::TOUCH_AREA[0]) - touchGlyph / 2,
               static_cast<int>(static_cast<float>(height) * Illustrations::TOUCH_AREA[1]) - touchGlyph / 2,
               Ink::Of(0xffffff, 0.9f));
    return d;
}

std::optional<Drawing> Draw(IconAtlas& atlas, std::string_view name, int width) {
    if (name == "tutorial_phone") return PhoneDrawing(atlas, width, Ink::Of(0x3d7bd9));
    if (name == "tutorial_phone_vaxo") return PhoneDrawing(atlas, width, Ink::Of(0x7a4fc9));
    if (name == "tutorial_phone_vd") return PhoneDrawing(atlas, width, Ink::Of(0xd9733d));
    if (name == "tutorial_highlight") return Illustrations::Glow(width, Ink::Of(0xffd24d));
    if (name == "message_picture") return Illustrations::Welcome(width, width / 2);
    if (name == "laser_shake_sparks") return Illustrations::Sparks(width, Ink::Of(0x4db3ff));
    if (name == "video_cover") return Illustrations::VideoCover(width, width * 9 / 16);
    if (name == "advert_cover") return Illustrations::AdvertCover(width, width * 9 / 16);
    return std::nullopt;
}

}  // namespace

const std::vector<PictureEntry>& PictureTable::Entries() {
    static const std::vector<PictureEntry> entries = {
        // The status bar's buttons.
        Icon("shut_down", "power_settings_new"),
        Icon("help", "help_outline"),
        Icon("plus", "add"),
        Icon("mirror", "cast"),
        Icon("capture", "photo_camera"),
        {"recording", "fiber_manual_record", kRecordDark, kRecordLight},
        {"stop_recording", "stop", kRecordDark, kRecordLight},
        Icon("collect", "bookmark_add"),
        Icon("imu", "3d_rotation"),
        // The message bell and the unread dot of it and of the inbox's entries.
        Icon("message_bell", "notifications"),
        {"message_dot", "fiber_manual_record", kRecordDark, kRecordLight},
        // The icon pages' page dots.
        Icon("page_dot", "fiber_manual_record"),
        // Levels: battery 0..3 and charging, Wi-Fi 0..3, cell 0..4, and the mobile data arrow.
        Icon("battery_0", "battery_1_bar"),
        Icon("battery_1", "battery_3_bar"),
        Icon("battery_2", "battery_5_bar"),
        Icon("battery_3", "battery_full"),
        Icon("battery_charging", "battery_charging_full"),
        Icon("wifi_0", "signal_wifi_0_bar"),
        Icon("wifi_1", "wifi_1_bar"),
        Icon("wifi_2", "wifi_2_bar"),
        Icon("wifi_3", "signal_wifi_4_bar"),
        Icon("cell_0", "signal_cellular_0_bar"),
        Icon("cell_1", "signal_cellular_alt_1_bar"),
        Icon("cell_2", "signal_cellular_alt_2_bar"),
        Icon("cell_3", "signal_cellular_alt"),
        Icon("cell_4", "signal_cellular_4_bar"),
        Icon("data_arrow", "swap_vert"),
        // The three tracking modes.
        Icon("mode_6dof", "view_in_ar"),
        Icon("mode_3dof", "360"),
        Icon("mode_0dof", "push_pin"),
        Icon("search", "search"),
        Icon("volume", "volume_up"),
        Icon("volume_off", "volume_off"),
        Icon("brightness", "brightness_medium"),
        // The window's bar, its bottom and its move guide.
        Icon("move", "open_with"),
        Icon("maximise", "open_in_full"),
        Icon("close", "close"),
        Icon("back", "arrow_back"),
        Icon("tip_move", "open_with"),
        Icon("tip_scale", "zoom_out_map"),
        Icon("tip_rotate", "rotate_right"),
        Icon("reticle", "adjust"),
        // The built-in entries of the home.
        Icon("app_companion", "smartphone"),
        Icon("app_tv", "live_tv"),
        Icon("app_photos", "photo_library"),
        Icon("app_riding", "directions_bike"),
        // The riding application's loading indicator and its ride screen's controls.
        Icon("bicycle_loading", "autorenew"),
        Icon("bicycle_play", "play_arrow"),
        Icon("bicycle_pause", "pause"),
        Icon("bicycle_stop", "stop"),
        Icon("bicycle_share", "screen_share"),
        // The riding home page's passport with a ridden route's share, and the riding arrows.
        Icon("bicycle_passport", "card_travel"),
        Icon("bicycle_finished", "check_circle"),
        Icon("bicycle_unfinished", "timelapse"),
        Icon("bicycle_arrow", "expand_less"),
        Icon("minus", "remove"),
        Icon("app_catalogue", "storefront"),
        Icon("app_tutorial", "school"),
        // The tutorial panel's finish button and the home lesson's home mark.
        Icon("tutorial_finish", "done"),
        Icon("tutorial_home", "home"),
        // The home wall's application frames: the phone-application mark and the bundle picture.
        Icon("frame_phone_mark", "smartphone"),
        Icon("frame_bundle", "apps"),
        // The home pages' application icons: the kind marks and the edit-mode toggles.
        Icon("icon_mark_phone", "smartphone"),
        Icon("icon_mark_mr", "view_in_ar"),
        Icon("icon_mark_web", "language"),
        Icon("edit_mode_enter", "edit"),
        Icon("edit_mode_exit", "done"),
        // The recycle areas and the drawer.
        Icon("recycle_hide", "visibility_off"),
        Icon("recycle_delete", "delete"),
        Icon("recycle_rename", "edit"),
        Icon("drawer_open", "expand_more"),
        Icon("drawer_close", "expand_less"),
        Icon("drawer_optimized", "star"),
        Icon("drawer_phone", "smartphone"),
        Icon("drawer_mr", "view_in_ar"),
        // A browser window's bar: the page's fallback icon, star, agent, private mark and menu.
        Icon("web_page", "public"),
        Icon("web_star", "star"),
        Icon("web_unstar", "star_border"),
        Icon("web_mobile_agent", "phone_android"),
        Icon("web_incognito", "visibility_off"),
        Icon("web_menu", "more_vert"),
        Icon("web_scan", "qr_code_scanner"),
        Icon("web_download", "download"),
        Icon("web_share_dot", "fiber_manual_record"),
        Icon("forward", "arrow_forward"),
        Icon("refresh", "refresh"),
        Icon("web_waterfall", "view_agenda"),
        Icon("web_share", "screen_share"),
        Icon("web_channel", "cast_connected"),
        Icon("web_free", "crop_free"),
        Icon("web_around", "panorama_horizontal"),
        // The media windows' controls: play, pause and replay, theatre and leaving it, full screen,
        // the search panel's collapse and the smart layout.
        Icon("media_play", "play_arrow"),
        Icon("media_pause", "pause"),
        Icon("media_replay", "replay"),
        Icon("media_theatre", "theaters"),
        Icon("media_exit_theatre", "fullscreen_exit"),
        Icon("media_fullscreen", "fullscreen"),
        Icon("media_collapse", "expand_less"),
        Icon("media_smart_layout", "dashboard"),
        // A shared screen's microphone button.
        Icon("share_mic", "mic"),
        // The package launcher's tile menu and clean tile.
        Icon("launcher_force_stop", "stop"),
        Icon("launcher_uninstall", "delete"),
        Icon("launcher_clean", "autorenew"),
        // Rounded panels, in the colours the panels had before the theme chose them.
        {"status_bar_panel", PANEL_GLYPH, Color(0.1f, 0.1f, 0.12f, 0.75f), Color(0.95f, 0.96f, 0.98f, 0.85f)},
        {"window_bar_panel", PANEL_GLYPH, Color(0.1f, 0.1f, 0.12f, 0.8f), Color(0.95f, 0.96f, 0.98f, 0.88f)},
        {"dialog_panel", PANEL_GLYPH, Color(0.1f, 0.1f, 0.12f, 0.9f), Color(0.98f, 0.98f, 0.99f, 0.94f)},
        // A window's page that nothing behind it may show through.
        {"window_page_panel", PANEL_GLYPH, Color(0.1f, 0.1f, 0.12f, 1), Color(0.98f, 0.98f, 0.99f, 1)},
        {"tip_panel", PANEL_GLYPH, Color(0, 0, 0, 0.6f), Color(1, 1, 1, 0.75f)},
        {"button_panel", PANEL_GLYPH, Color(1, 1, 1, 0.25f), Color(0, 0, 0, 0.12f)},
        {"toggle_panel", PANEL_GLYPH, Color(1, 1, 1, 0.1f), Color(0, 0, 0, 0.06f)},
        {"toggle_selected_panel", PANEL_GLYPH, Color(0.24f, 0.55f, 1.0f, 1), Color(0.56f, 0.74f, 1.0f, 1)},
        {"field_panel", PANEL_GLYPH, Color(1, 1, 1, 0.12f), Color(0, 0, 0, 0.06f)},
        {"launcher_tile_panel", PANEL_GLYPH, Color(1, 1, 1, 0.12f), Color(0, 0, 0, 0.06f)},
        {"launcher_hover_frame", PANEL_GLYPH, Color(0.24f, 0.55f, 1.0f, 0.35f), Color(0.24f, 0.55f, 1.0f, 0.3f)},
        {"icon_group_panel", PANEL_GLYPH, Color(1, 1, 1, 0.08f), Color(0, 0, 0, 0.05f)},
        // Drawings: the tutorial's phone of each edition (public, VAXO, VD) and its highlight, the
        // pushed message's picture until its own arrives, and the sparks round the controller of
        // the laser lesson.
        Drawn("tutorial_phone"),
        Drawn("tutorial_phone_vaxo"),
        Drawn("tutorial_phone_vd"),
        Drawn("tutorial_highlight"),
        Drawn("message_picture"),
        Drawn("laser_shake_sparks"),
        // A media window's video cover while it loads or has failed, and the film window's advert
        // cover while its advert has no picture.
        Drawn("video_cover"),
        Drawn("advert_cover"),
    };
    return entries;
}

const PictureEntry* PictureTable::Find(std::string_view name) {
    const std::vector<PictureEntry>& entries = Entries();
    const auto it =
        std::find_if(entries.begin(), entries.end(), [name](const PictureEntry& e) { return e.name == name; });
    return it != entries.end() ? &*it : nullptr;
}

Color PictureTable::ColorOf(const PictureEntry& entry, const std::string& themeName) {
    return themeName == "Light" ? entry.light : entry.dark;
}

Color PictureTable::CurrentColorOf(std::string_view name) {
    const PictureEntry* entry = Find(name);
    if (entry == nullptr) return Color::white;
    const std::shared_ptr<ThemeData> theme = ThemeManager::Instance().CurrentTheme();
    return ColorOf(*entry, theme ? theme->name() : std::string());
}

PictureTable::Source PictureTable::SourceOf(const PictureEntry& entry) {
    if (entry.glyph == PANEL_GLYPH) return Source::Panel;
    if (entry.glyph == DRAWING_GLYPH) return Source::Drawing;
    return Source::IconFont;
}

float PictureTable::AspectOf(std::string_view name) {
    for (const DrawingKind& kind : kDrawings)
        if (kind.name == name) return kind.aspect;
    return 1.0f;
}

engine::Ref<engine::Sprite> PictureTable::DrawingOf(std::string_view name, int pixelWidth) {
    IconAtlas* atlas = IconAtlas::Current();
    if (atlas == nullptr) return {};
    pixelWidth = std::clamp(pixelWidth, 16, 1024);
    const std::string key = std::string(name) + "@" + std::to_string(pixelWidth);
    if (engine::Ref<engine::Sprite> known = atlas->Drawn(key)) return known;
    const PictureEntry* entry = Find(name);
    std::optional<Drawing> drawing;
    if (entry != nullptr && SourceOf(*entry) == Source::Drawing) drawing = Draw(*atlas, name, pixelWidth);
    if (!drawing) {
        if (atlas->FirstReport("drawing:" + std::string(name)))
            ZVLogger::Warning("[PictureTable] no drawing is named {0}", std::string(name));
        return {};
    }
    return atlas->StoreDrawing(key, *drawing);
}

engine::Ref<engine::Sprite> PictureTable::SpriteOf(std::string_view name, int pixelSize) {
    IconAtlas* atlas = IconAtlas::Current();
    if (atlas == nullptr) return {};
    const PictureEntry* entry = Find(name);
    if (entry != nullptr && entry->glyph == PANEL_GLYPH) return atlas->Panel();
    if (entry != nullptr && entry->glyph == DRAWING_GLYPH) {
        if (engine::Ref<engine::Sprite> drawn = DrawingOf(name, pixelSize)) return drawn;
    }
    engine::Ref<engine::Sprite> sprite =
        entry != nullptr ? atlas->Glyph(std::string(entry->glyph), pixelSize) : nullptr;
    if (sprite) return sprite;
    if (atlas->FirstReport(std::string(name))) {
        if (entry == nullptr) ZVLogger::Warning("[PictureTable] no picture is named {0}", std::string(name));
        else ZVLogger::Warning("[PictureTable] the icon font has no glyph {0} for the picture {1}",
                               std::string(entry->glyph), std::string(name));
    }
    return atlas->Placeholder(pixelSize);
}

engine::Ref<engine::Texture2D> PictureTable::TileOf(std::string_view name, int pixelSize) {
    IconAtlas* atlas = IconAtlas::Current();
    if (atlas == nullptr) return {};
    const PictureEntry* entry = Find(name);
    engine::Ref<engine::Texture2D> tile =
        entry != nullptr && SourceOf(*entry) == Source::IconFont
            ? atlas->Tile(std::string(entry->glyph), pixelSize, kTileBackground, entry->dark)
            : nullptr;
    if (!tile && atlas->FirstReport("tile:" + std::string(name)))
        ZVLogger::Warning("[PictureTable] no app tile can be drawn for {0}", std::string(name));
    return tile;
}

}  // namespace dirudu
