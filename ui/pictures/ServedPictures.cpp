/*
 * Lists the pictures to be served as PNG files, each with its path, a short note of its source and
 * a function that draws it. All builds the list once and draws nothing itself; a picture is made
 * when its function is called with a glyph masker. Illustrations ignore the masker, while the
 * phone's application icons need it for their glyph and report failure without one. The tables of
 * icons and film names feed the list, so their entries decide file names and drawings.
 */
#include "ui/pictures/ServedPictures.h"

#include <string>

#include "ui/pictures/Illustrations.h"

namespace dirudu {

// Each row gives a package, a glyph name and the tile's top and bottom colours. The package
// becomes the file name under phone/icons, so two rows with one package would claim the same path.
const std::vector<PhoneAppIconKind>& ServedPictures::PhoneAppIcons() {
    static const std::vector<PhoneAppIconKind> icons = {
        {"ai.zelvo.dirudu.space", "view_in_ar", 0x5b8cff, 0x2a3fb8},
        {"ai.zelvo.dirudu.universal", "vrpano", 0x3dd6c6, 0x137a8f},
        {"com.android.settings", "settings", 0x9aa5b8, 0x4d5668},
        {"com.android.dialer", "call", 0x4cd964, 0x1f9a3c},
        {"com.android.messaging", "chat", 0x5ac8fa, 0x1a73e8},
        {"com.android.camera2", "photo_camera", 0x6b7280, 0x27303f},
        {"com.android.gallery3d", "photo_library", 0xffb347, 0xf06a2b},
        {"com.android.chrome", "public", 0xff6b5b, 0xd93025},
        {"com.example.notes", "sticky_note_2", 0xffe066, 0xf0a500},
        {"com.example.calendar", "calendar_today", 0xff7a7a, 0xc62828},
        {"com.example.weather", "wb_sunny", 0x7cc8ff, 0x2f80ed},
        {"com.example.music", "music_note", 0xff6fb5, 0xb0207a},
        {"com.example.video", "play_circle", 0xff8a65, 0xd84315},
        {"com.example.maps", "map", 0x81c784, 0x2e7d32},
        {"com.example.mail", "mail", 0x64b5f6, 0x1565c0},
        {"com.example.reader", "menu_book", 0xbc8f6f, 0x6d4c41},
        {"com.example.fitness", "fitness_center", 0xff9f43, 0xe0561b},
        {"com.example.chess", "grid_view", 0x8d8d8d, 0x2f2f2f},
        {"com.example.puzzle", "extension", 0xb388ff, 0x6a1b9a},
        {"com.example.arcade", "rocket_launch", 0x4dd0e1, 0x283593},
        {"com.zelvo.quillon", "edit_note", 0x26c6da, 0x00838f},
        {"ai.zelvo.hollowin", "nightlight", 0xffa726, 0x6a1b9a},
        {"com.android.email", "alternate_email", 0xef5350, 0x8e24aa},
        {"com.android.deskclock", "schedule", 0x5c6bc0, 0x1a237e},
    };
    return icons;
}

// The order matters: a name's position plus one is the kind handed to FilmPoster, so moving a name
// gives it another film's poster.
const std::vector<std::string_view>& ServedPictures::FilmNames() {
    static const std::vector<std::string_view> names = {"harbour", "comet", "cellar"};
    return names;
}

// Paints from back to front: gradient tile, sheen, shadow, glyph, rim. The glyph is a square mask
// of glyphSize pixels a side and only supplies the shape; the inks here give the colour.
Drawing ServedPictures::PhoneAppIcon(int size, const PhoneAppIconKind& kind, const std::vector<std::uint8_t>& glyph, int glyphSize) {
    Drawing d(size, size);
    const float s = static_cast<float>(size);
    const float corner = s * 0.22f;
    d.RoundedRect(0, 0, s, s, corner, Fill::Vertical(Ink::Of(kind.top), Ink::Of(kind.bottom)));
    // A soft sheen over the upper half, as light on a glossy tile.
    d.RoundedRect(s * 0.04f, s * 0.03f, s * 0.92f, s * 0.45f, corner * 0.8f,
                  Fill::Vertical(Ink::Of(0xffffff, 0.22f), Ink::Of(0xffffff, 0.0f)));
    // Centres the glyph: a 96 pixel tile with a 57 pixel glyph has an inset of 19. The shadow
    // falls size / 48 lower, 2 pixels at 96, and at least 1 because the division gives 0 below 48.
    const int inset = (size - glyphSize) / 2;
    // The glyph's shadow a little below it, then the glyph.
    d.Mask(glyph, glyphSize, glyphSize, inset, inset + std::max(1, size / 48), Ink::Of(0x000000, 0.25f));
    d.Mask(glyph, glyphSize, glyphSize, inset, inset, Ink::Of(0xffffff));
    // The rim goes on last, over the sheen's edges, and is kept at least one pixel wide: at 64
    // pixels the share would be 0.96.
    d.RoundedFrame(0, 0, s, s, corner, std::max(1.0f, s * 0.015f), Ink::Of(0xffffff, 0.3f));
    return d;
}

namespace {

using Draw = std::function<bool(const GlyphMasker&, Drawing&)>;

// Fits a drawing that needs no glyphs to the common signature, so callers treat both sorts alike.
// It ignores the masker and reports success once the drawing is made.
Draw Plain(std::function<Drawing()> make) {
    return [make = std::move(make)](const GlyphMasker&, Drawing& out) {
        out = make();
        return true;
    };
}

}  // namespace

const std::vector<ServedPicture>& ServedPictures::All() {
    // The lambda runs once, on the first call, and later calls return the same list.
    static const std::vector<ServedPicture> all = [] {
        std::vector<ServedPicture> list;
        list.push_back({"services/web/icon.png", "drawing Welcome", Plain([] { return Illustrations::Welcome(320, 160); })});
        list.push_back({"services/web/icon-two.png", "drawing Puzzle", Plain([] { return Illustrations::Puzzle(320, 160); })});
        // Kinds count from 1, so the loop includes its upper bound. The kind is captured by value
        // because the function runs after the loop variable is gone.
        for (int kind = 1; kind <= Illustrations::CATALOGUE_ICONS; ++kind)
            list.push_back({"services/catalogue/pictures/icon-" + std::to_string(kind) + ".png",
                            "drawing CatalogueIcon " + std::to_string(kind),
                            Plain([kind] { return Illustrations::CatalogueIcon(128, kind); })});
        for (int kind = 1; kind <= Illustrations::CATALOGUE_BANNERS; ++kind)
            list.push_back({"services/catalogue/pictures/banner-" + std::to_string(kind) + ".png",
                            "drawing CatalogueBanner " + std::to_string(kind),
                            Plain([kind] { return Illustrations::CatalogueBanner(512, 256, kind); })});
        // The same planets scene as banner-2.png, composed here at 4:3 instead of 2:1.
        list.push_back({"services/links/pictures/planets.png", "drawing CatalogueBanner 2",
                        Plain([] { return Illustrations::CatalogueBanner(320, 240, 2); })});
        // The MR applications on the phone show the catalogue's pictures of them.
        const char* mr[] = {"com.example.mrgallery", "com.example.mrplanets", "com.example.mrchess"};
        // The order of mr has to match the first three icon kinds: gallery, planets, chess. Kind 2
        // takes mr[1], the planets package.
        for (int kind = 1; kind <= 3; ++kind)
            list.push_back({std::string("phone/icons/") + mr[kind - 1] + ".png", "drawing CatalogueIcon " + std::to_string(kind),
                            Plain([kind] { return Illustrations::CatalogueIcon(96, kind); })});
        for (const PhoneAppIconKind& kind : PhoneAppIcons())
            list.push_back({"phone/icons/" + std::string(kind.package) + ".png", "glyph " + std::string(kind.glyph) + " on a tile",
                            [kind](const GlyphMasker& masker, Drawing& out) {
                                // The glyph takes three fifths of the tile, rounded down, and the
                                // same size must go to the masker and to PhoneAppIcon so the mask
                                // is read with its true dimensions.
                                const int glyphSize = PHONE_ICON_SIZE * 3 / 5;
                                std::vector<std::uint8_t> glyph;
                                // With no masker, or a glyph it can't supply, the function returns
                                // false before touching out.
                                if (!masker || !masker(std::string(kind.glyph), glyphSize, glyph)) return false;
                                out = PhoneAppIcon(PHONE_ICON_SIZE, kind, glyph, glyphSize);
                                return true;
                            }});
        // Index 1 is "comet", which becomes kind 2 and the file comet.png. A name added to
        // FilmNames also needs a poster kind in Illustrations, whose kinds end at FILM_POSTERS.
        for (std::size_t i = 0; i < FilmNames().size(); ++i) {
            const int kind = static_cast<int>(i) + 1;
            list.push_back({"services/media/posters/" + std::string(FilmNames()[i]) + ".png", "drawing FilmPoster " + std::to_string(kind),
                            Plain([kind] { return Illustrations::FilmPoster(FILM_POSTER_WIDTH, FILM_POSTER_HEIGHT, kind); })});
        }
        return list;
    }();
    return all;
}

}  // namespace dirudu
