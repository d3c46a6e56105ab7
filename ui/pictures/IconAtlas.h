#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/math/Color.h"

namespace dirudu {

class Drawing;

// The home's pictures of the running host: glyphs of the icon font (found by their ligature
// names) rendered by the engine's FreeType path into white sprites of the pixel size each use
// asks, packed in RGBA pages of ATLAS_SIZE (a full page is kept and a new one begun); the
// crossed-box placeholder and the shared rounded panel.
// Pictures are white so that an image's colour tints them. Main thread only.
class IconAtlas : public engine::HostService {
public:
    static constexpr const char* ICON_FONT = "MaterialIcons";
    static constexpr int ATLAS_SIZE = 1024;
    // The rounded panel: a square of PANEL_SIZE pixels whose corners of PANEL_RADIUS pixels are
    // its nine-slice border.
    static constexpr int PANEL_SIZE = 64;
    static constexpr int PANEL_RADIUS = 24;

    IconAtlas();
    ~IconAtlas() override;

    // The current host's atlas; nullptr when no host runs.
    static IconAtlas* Current();

    // The glyph of an icon-font name at a pixel size (8..256), rendered on first use; empty when
    // the font is missing, the name has no glyph or the atlas is full.
    engine::Ref<engine::Sprite> Glyph(const std::string& glyphName, int pixelSize);
    // A crossed box at a pixel size (8..256).
    engine::Ref<engine::Sprite> Placeholder(int pixelSize);
    // The one rounded nine-slice panel every bar, dialog and tip shares.
    engine::Ref<engine::Sprite> Panel();
    // An app tile of its own texture: the glyph in the foreground colour on a rounded square of the
    // background colour, pixelSize across (32..512); empty when the glyph cannot be drawn.
    engine::Ref<engine::Texture2D> Tile(const std::string& glyphName, int pixelSize, const engine::Color& background,
                                        const engine::Color& foreground);

    // The coverage of an icon-font glyph in a square of pixelSize (rows top down), for drawings
    // that compose glyphs; false when the font or the glyph is missing.
    bool GlyphMask(const std::string& glyphName, int pixelSize, std::vector<unsigned char>& alpha) {
        return GlyphCoverage(glyphName, pixelSize, alpha);
    }
    // A drawing kept under its key, or empty; and a drawing put in a texture of its own (mip
    // levels, trilinear) kept under its key.
    engine::Ref<engine::Sprite> Drawn(const std::string& key) const;
    engine::Ref<engine::Sprite> StoreDrawing(const std::string& key, const Drawing& drawing);

    // True the first time a name is reported, so each missing picture warns once.
    bool FirstReport(const std::string& name) { return m_Reported.insert(name).second; }

    // Builds the mip levels of the page new sprites went to and marks it for upload; the frame
    // does so before drawing.
    void Upload();

    // The page new sprites go to, and how many pages there are.
    engine::Ref<engine::Texture2D> texture() const { return m_Texture; }
    int pages() const { return m_Pages; }

private:
    // The glyph's coverage in a square of pixelSize, rows top down, its em square filling it.
    bool GlyphCoverage(const std::string& glyphName, int pixelSize, std::vector<unsigned char>& alpha);
    bool Place(int w, int h, int& x, int& y);
    engine::Ref<engine::Sprite> Store(const std::string& key, int w, int h, const std::vector<unsigned char>& alpha);

    engine::Ref<engine::Texture2D> m_Texture;
    engine::Ref<engine::Texture2D> m_PanelTexture;
    engine::Ref<engine::Sprite> m_Panel;
    engine::Ref<engine::Font> m_Font;
    bool m_FontLooked = false;
    bool m_Dirty = false;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    int m_Pages = 1;
    std::unordered_map<std::string, engine::Ref<engine::Sprite>> m_Sprites;
    std::unordered_map<std::string, engine::Ref<engine::Texture2D>> m_Tiles;
    std::unordered_map<std::string, engine::Ref<engine::Sprite>> m_Drawings;
    std::unordered_set<std::string> m_Reported;
};

}  // namespace dirudu
