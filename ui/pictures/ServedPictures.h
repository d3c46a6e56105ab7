#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pictures/Drawing.h"

namespace dirudu {

// The coverage of an icon-font glyph (named by its ligature) in a square of pixelSize, rows top
// down; false when the glyph cannot be had.
using GlyphMasker = std::function<bool(const std::string& glyph, int pixelSize, std::vector<std::uint8_t>& alpha)>;

// A phone application's icon: the icon font's glyph for what it does, in white on a rounded tile
// whose gradient runs from `top` to `bottom`.
struct PhoneAppIconKind {
    std::string_view package;
    std::string_view glyph;
    std::uint32_t top, bottom;
};

// The pictures the build draws into the embedded world's data folder, each with its file (under
// the data folder), what it is drawn from, and its drawing. Needs nothing of the engine: the
// build's picture generator writes every one of them; a glyph comes through the masker.
struct ServedPicture {
    std::string path;
    std::string source;
    std::function<bool(const GlyphMasker&, Drawing&)> draw;
};

class ServedPictures {
public:
    static constexpr int PHONE_ICON_SIZE = 96;
    static constexpr int FILM_POSTER_WIDTH = 256, FILM_POSTER_HEIGHT = 384;

    // The simulated phone's packages that draw their icons from the icon font (the MR
    // applications of the catalogue take the catalogue's pictures).
    static const std::vector<PhoneAppIconKind>& PhoneAppIcons();
    // The catalogue films' names (services/media/films.json names them) in poster kind order.
    static const std::vector<std::string_view>& FilmNames();

    static const std::vector<ServedPicture>& All();

    // A phone application's icon: its tile with the glyph's coverage stamped white in its middle
    // three fifths.
    static Drawing PhoneAppIcon(int size, const PhoneAppIconKind& kind, const std::vector<std::uint8_t>& glyph, int glyphSize);
};

}  // namespace dirudu
