#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu {

// A picture a template asks for by name and its source: a glyph of the icon font (named by its
// ligature), the shared rounded panel (PANEL_GLYPH) or one of the home's drawings (DRAWING_GLYPH,
// drawn by Illustrations), with its colour under each theme (white for drawings, which carry
// their own colours).
struct PictureEntry {
    std::string_view name;
    std::string_view glyph;
    engine::Color dark;
    engine::Color light;
};

// The one table from the templates' picture names to icons and theme colours ("Dark", "Light").
// A template names a picture here; a name not in the table logs one warning with the name and
// draws the crossed-box placeholder.
class PictureTable {
public:
    static constexpr std::string_view PANEL_GLYPH = "@panel";
    static constexpr std::string_view DRAWING_GLYPH = "@drawing";

    enum class Source { IconFont, Panel, Drawing };
    static Source SourceOf(const PictureEntry& entry);

    static const std::vector<PictureEntry>& Entries();
    static const PictureEntry* Find(std::string_view name);
    // The colour of a picture under a theme name: "Light" has its own, every other theme the dark one.
    static engine::Color ColorOf(const PictureEntry& entry, const std::string& themeName);
    // The colour of a name under the current theme; white for an unknown name.
    static engine::Color CurrentColorOf(std::string_view name);
    // The sprite of a name at a pixel size: its glyph or the panel; for an unknown name or a glyph
    // the font lacks, the placeholder (the name is warned about once per run).
    static engine::Ref<engine::Sprite> SpriteOf(std::string_view name, int pixelSize);
    // A drawing of the table at a pixel width (its height follows the drawing's own proportions),
    // in a texture of its own with mip levels; empty (warned once) for a name that is no drawing.
    static engine::Ref<engine::Sprite> DrawingOf(std::string_view name, int pixelWidth);
    // The width over the height of a drawing (1 for other names).
    static float AspectOf(std::string_view name);
    // An app entry's tile: the picture's glyph on a rounded square; empty (warned once) for an
    // unknown name or a glyph the font lacks.
    static engine::Ref<engine::Texture2D> TileOf(std::string_view name, int pixelSize);
};

}  // namespace dirudu
