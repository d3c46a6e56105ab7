/*
 * Turns font icons, drawings and computed shapes into sprites and textures and keeps them for
 * reuse. Glyph and Placeholder make an alpha mask and pass it to Store, which gets a slot from
 * Place, writes white pixels into the current page and marks it dirty; Upload later applies the
 * page in the render phase. Tile, StoreDrawing and Panel build textures of their own and apply
 * them at once. Masks and drawings run top down but textures bottom up, so each path flips the
 * rows once.
 */
#include "ui/pictures/IconAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/Utf8.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/pictures/Drawing.h"

namespace dirudu {

namespace {

// Sprites are minified through the pages' mip levels: a gap of 8 texels keeps the first three
// levels of a sprite clear of its neighbours.
constexpr int kPadding = 8;
constexpr int kMinPixels = 8;
constexpr int kMaxPixels = 256;

// Pictures are seen from far and near: every texture has its mip chain and is read trilinearly.
engine::Ref<engine::Texture2D> NewTexture(int width, int height, const char* name) {
    // The last argument asks for the mip chain, which trilinear filtering reads and Apply(true)
    // rebuilds.
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, true);
    texture->SetName(name);
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(engine::FilterMode::Trilinear);
    return texture;
}

// White pixels whose alpha is the coverage, rows of `alpha` top down, the texture's bottom up.
std::vector<engine::Color32> WhiteOf(int w, int h, const std::vector<unsigned char>& alpha) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
            pixels[static_cast<std::size_t>((h - 1 - row) * w + x)] =
                engine::Color32(255, 255, 255, alpha[static_cast<std::size_t>(row * w + x)]);
    return pixels;
}

// Coverage of a rounded square of `size` pixels with corners of `radius`, one pixel of smoothing.
std::vector<unsigned char> RoundedSquare(int size, int radius) {
    std::vector<unsigned char> alpha(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Nearest point of the square shrunk by the radius, so straight sides and corners
            // share one distance formula. The radius must not exceed half the size, or the clamp
            // bounds cross.
            const float cx = std::clamp(px, r, static_cast<float>(size) - r);
            const float cy = std::clamp(py, r, static_cast<float>(size) - r);
            // For size 10 and radius 3, pixel (1, 0) is 2.92 from (3, 3), which gives 0.42 here
            // and an alpha of 149. Pixel (5, 0) on a straight side is exactly 2.5 away, gives 0
            // and stays fully covered.
            const float outside = std::hypot(px - cx, py - cy) - r + 0.5f;
            const float coverage = std::clamp(1.0f - outside, 0.0f, 1.0f);
            alpha[static_cast<std::size_t>(y * size + x)] = static_cast<unsigned char>(std::lround(coverage * 255.0f));
        }
    }
    return alpha;
}

}  // namespace

// The system's lambda holds a bare this, so the atlas must stay alive as long as the host runs it.
IconAtlas::IconAtlas() : m_Texture(NewTexture(ATLAS_SIZE, ATLAS_SIZE, "Icon Atlas")) {
    // A page's mip levels are rebuilt once per frame however many sprites it took, before drawing.
    engine::Host::Current()->AddSystem("Pictures.Upload", engine::FramePhase::Render, [this] { Upload(); }, -1100);
}

void IconAtlas::Upload() {
    // Without new pixels since the last upload there is nothing to rebuild, so most frames can end
    // here at little cost.
    if (!m_Dirty || !m_Texture) return;
    m_Texture->Apply(true);
    m_Dirty = false;
}

IconAtlas::~IconAtlas() = default;

IconAtlas* IconAtlas::Current() { return engine::Host::CurrentService<IconAtlas>(); }

// Fills the page in shelves, left to right, each as high as its tallest box. Boxes of 40 and 72
// pixels on a fresh shelf leave the next x at 112 and the shelf height at 72. Slots are never
// given back.
bool IconAtlas::Place(int w, int h, int& x, int& y) {
    // The box does not fit beside the others, so a new shelf opens above the tallest box of this
    // one.
    if (m_ShelfX + w > ATLAS_SIZE) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    // The shelf position advances only after this check, so a box that is refused takes up no
    // width.
    if (m_ShelfY + h > ATLAS_SIZE || w > ATLAS_SIZE) return false;
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += w;
    m_ShelfHeight = std::max(m_ShelfHeight, h);
    return true;
}

engine::Ref<engine::Sprite> IconAtlas::Store(const std::string& key, int w, int h,
                                             const std::vector<unsigned char>& alpha) {
    int x = 0, y = 0;
    // The padding is part of the slot but not of the sprite's rectangle, which leaves the gap to
    // the next neighbours.
    if (!Place(w + kPadding, h + kPadding, x, y)) {
        // A full page stays as it is (its sprites keep their places); the next one starts empty.
        Upload();
        m_Texture = NewTexture(ATLAS_SIZE, ATLAS_SIZE, "Icon Atlas");
        m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
        ++m_Pages;
        // Reached when even an empty page is too small for the picture with its padding; the
        // result is then an empty Ref.
        if (!Place(w + kPadding, h + kPadding, x, y)) return {};
    }
    const std::vector<engine::Color32> pixels = WhiteOf(w, h, alpha);
    m_Texture->SetPixels32(x, y, w, h, pixels);
    // Set after the pixels are written, so that Upload rebuilds the mip levels with them. Several
    // sprites in one frame share that one rebuild.
    m_Dirty = true;
    const engine::Rect rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    engine::Ref<engine::Sprite> sprite = engine::Sprite::Create(m_Texture, rect);
    m_Sprites[key] = sprite;
    return sprite;
}

bool IconAtlas::GlyphCoverage(const std::string& glyphName, int pixelSize, std::vector<unsigned char>& alpha) {
    // The flag is set before loading, so a missing font is searched for and logged once and not on
    // every request.
    if (!m_FontLooked) {
        m_FontLooked = true;
        m_Font = engine::Font::Load(ICON_FONT);
        if (!m_Font) ZVLogger::Error("[IconAtlas] the icon font {0} is missing; pictures show placeholders", ICON_FONT);
    }
    engine::FontFace* face = m_Font ? m_Font->PrimaryFace(engine::FontStyle::Normal) : nullptr;
    if (face == nullptr || glyphName.empty()) return false;
    // The font names its icons by ligatures: a name shapes to one glyph.
    const std::u32string text = engine::utf8::Decode(glyphName);
    std::vector<engine::FontFace::ShapedGlyph> shaped;
    face->Shape(text.data(), text.size(), shaped);
    // A name the font does not know shapes to several letters or to glyph 0, the font's mark for a
    // missing glyph. Both count as failure.
    if (shaped.size() != 1 || shaped[0].index == 0) return false;
    engine::FontFace::Bitmap bitmap;
    if (!face->Rasterise(shaped[0].index, pixelSize, bitmap)) return false;
    // The icon's em square fills the square, so icons of a family (levels) keep their places.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(face->UnitsPerEm());
    // Height of the baseline above the bottom of the square. With 960 units per em, a descender of
    // -96 and 48 pixels, the scale is 0.05 and the baseline 4.8, rounded to 5. A bitmap with top
    // 40 then starts at row 48 - 5 - 40 = 3.
    const int baseline = static_cast<int>(std::lround(static_cast<float>(-face->Descender()) * scale));
    alpha.assign(static_cast<std::size_t>(pixelSize) * static_cast<std::size_t>(pixelSize), 0);
    for (int row = 0; row < bitmap.height; ++row) {
        const int y = pixelSize - baseline - bitmap.top + row;
        // Parts of a glyph that reach outside its em square are cut off instead of being written
        // past the mask's rows.
        if (y < 0 || y >= pixelSize) continue;
        for (int col = 0; col < bitmap.width; ++col) {
            const int x = bitmap.left + col;
            if (x < 0 || x >= pixelSize) continue;
            alpha[static_cast<std::size_t>(y * pixelSize + x)] =
                bitmap.alpha[static_cast<std::size_t>(row * bitmap.width + col)];
        }
    }
    return true;
}

engine::Ref<engine::Sprite> IconAtlas::Glyph(const std::string& glyphName, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    // Built after the clamp, so requests for 2 and 8 pixels share one entry.
    const std::string key = glyphName + "@" + std::to_string(pixelSize);
    if (const auto it = m_Sprites.find(key); it != m_Sprites.end()) return it->second;
    std::vector<unsigned char> alpha;
    // Failures are not cached: a later call shapes the name again, though it does not load the
    // font again.
    if (!GlyphCoverage(glyphName, pixelSize, alpha)) return {};
    return Store(key, pixelSize, pixelSize, alpha);
}

engine::Ref<engine::Texture2D> IconAtlas::Tile(const std::string& glyphName, int pixelSize,
                                               const engine::Color& background, const engine::Color& foreground) {
    pixelSize = std::clamp(pixelSize, 32, 512);
    const std::string key = glyphName + "@" + std::to_string(pixelSize);
    if (const auto it = m_Tiles.find(key); it != m_Tiles.end()) return it->second;
    // The glyph takes the middle three fifths of the tile.
    const int glyphSize = pixelSize * 3 / 5;
    std::vector<unsigned char> glyph;
    if (!GlyphCoverage(glyphName, glyphSize, glyph)) return {};
    const std::vector<unsigned char> tile = RoundedSquare(pixelSize, pixelSize / 5);
    const int inset = (pixelSize - glyphSize) / 2;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(pixelSize) * static_cast<std::size_t>(pixelSize));
    for (int row = 0; row < pixelSize; ++row) {
        for (int x = 0; x < pixelSize; ++x) {
            const int gx = x - inset, gy = row - inset;
            // Outside the glyph's square the ink is 0, which leaves plain background and keeps the
            // index within the mask.
            const float ink = gx >= 0 && gy >= 0 && gx < glyphSize && gy < glyphSize
                                  ? static_cast<float>(glyph[static_cast<std::size_t>(gy * glyphSize + gx)]) / 255.0f
                                  : 0.0f;
            engine::Color c = engine::Color::Lerp(background, foreground, ink);
            // The rounded square alone decides the alpha, so the alpha values of the two colours
            // passed in have no effect.
            c.a = static_cast<float>(tile[static_cast<std::size_t>(row * pixelSize + x)]) / 255.0f;
            pixels[static_cast<std::size_t>((pixelSize - 1 - row) * pixelSize + x)] = c;
        }
    }
    engine::Ref<engine::Texture2D> texture = NewTexture(pixelSize, pixelSize, "App Tile");
    texture->SetPixels32(pixels);
    texture->Apply(true);
    m_Tiles[key] = texture;
    return texture;
}

engine::Ref<engine::Sprite> IconAtlas::Drawn(const std::string& key) const {
    // An unknown key gives an empty Ref, which tells the caller that the picture still has to be
    // drawn and stored.
    const auto it = m_Drawings.find(key);
    return it != m_Drawings.end() ? it->second : engine::Ref<engine::Sprite>();
}

// Looks up nothing first: storing under a key already in use replaces its entry.
engine::Ref<engine::Sprite> IconAtlas::StoreDrawing(const std::string& key, const Drawing& drawing) {
    const int w = drawing.width(), h = drawing.height();
    const std::vector<std::uint8_t> bytes = drawing.Rgba8();
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, in the order Rgba8 writes them. In a picture of 4 rows, row 0
            // lands in texture row 3.
            const std::size_t from = static_cast<std::size_t>(row * w + x) * 4;
            pixels[static_cast<std::size_t>((h - 1 - row) * w + x)] =
                engine::Color32(bytes[from], bytes[from + 1], bytes[from + 2], bytes[from + 3]);
        }
    engine::Ref<engine::Texture2D> texture = NewTexture(w, h, "Drawing");
    texture->SetName(key);
    texture->SetPixels32(pixels);
    texture->Apply(true);
    engine::Ref<engine::Sprite> sprite =
        engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
    m_Drawings[key] = sprite;
    return sprite;
}

engine::Ref<engine::Sprite> IconAtlas::Placeholder(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    const std::string key = "placeholder@" + std::to_string(pixelSize);
    if (const auto it = m_Sprites.find(key); it != m_Sprites.end()) return it->second;
    // One sixteenth of the size, at least one pixel: 48 gives 3, and 8 would give 0 and so becomes
    // 1.
    const int line = std::max(1, pixelSize / 16);
    std::vector<unsigned char> alpha(static_cast<std::size_t>(pixelSize) * static_cast<std::size_t>(pixelSize));
    for (int y = 0; y < pixelSize; ++y) {
        for (int x = 0; x < pixelSize; ++x) {
            const bool edge = x < line || y < line || x >= pixelSize - line || y >= pixelSize - line;
            const bool cross = std::abs(x - y) < line || std::abs(x + y - (pixelSize - 1)) < line;
            if (edge || cross) alpha[static_cast<std::size_t>(y * pixelSize + x)] = 255;
        }
    }
    return Store(key, pixelSize, pixelSize, alpha);
}

engine::Ref<engine::Sprite> IconAtlas::Panel() {
    // Built on first use and then shared by all callers.
    if (m_Panel) return m_Panel;
    m_PanelTexture = NewTexture(PANEL_SIZE, PANEL_SIZE, "Rounded Panel");
    m_PanelTexture->SetPixels32(WhiteOf(PANEL_SIZE, PANEL_SIZE, RoundedSquare(PANEL_SIZE, PANEL_RADIUS)));
    m_PanelTexture->Apply(true);
    const float border = static_cast<float>(PANEL_RADIUS);
    // The border equals the corner radius, so when the sprite is drawn sliced the round corners
    // keep their shape and only the parts between them stretch.
    m_Panel = engine::Sprite::Create(m_PanelTexture, engine::Rect(0, 0, PANEL_SIZE, PANEL_SIZE), {0.5f, 0.5f}, 100.0f,
                                     engine::Vector4(border, border, border, border));
    return m_Panel;
}

}  // namespace dirudu
