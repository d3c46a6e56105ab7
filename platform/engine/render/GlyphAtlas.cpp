/*
 * Rasterises font glyphs on demand and packs them into one alpha texture that text drawing
 * samples. QuadOf turns a laid-out glyph into a pixel size and asks Get for its entry; Get returns
 * the cached one or renders it with FreeType, has Place find room and copies the bitmap into the
 * CPU pixels. New texels reach the GPU only through Apply, so it must run after the frame's
 * lookups and before drawing. A Reset drops the packed glyphs and raises the generation, which
 * tells holders of older uvs to fetch them again.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/app/Debug.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextGenerator.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace engine {

namespace {
// Wide enough that the mip levels a minified glyph reads do not take in its neighbours.
constexpr int kPadding = 4;
constexpr int kStartSize = 1024;
constexpr int kMaxSize = 4096;

} // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    size_t h = std::hash<const void*>()(key.face);
    // Sizes stay at 256 or below, so shifting the glyph index by 16 bits keeps the two from
    // overlapping.
    h ^= std::hash<uint64_t>()((static_cast<uint64_t>(key.glyph) << 16) ^ static_cast<uint64_t>(key.size)) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

GlyphAtlas::GlyphAtlas() { Reset(kStartSize); }

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas* GlyphAtlas::Current()
{
    Host* host = Host::Current();
    return host ? &host->Service<GlyphAtlas>() : nullptr;
}

void GlyphAtlas::Reset(int size)
{
    if (!m_Texture) {
        // Text seen smaller than it was rasterised for reads the mip levels, so it does not shimmer.
        m_Texture = Object::New<Texture2D>(size, size, TextureFormat::Alpha8, true);
        m_Texture->SetName("Font Texture");
        m_Texture->SetWrapMode(TextureWrapMode::Clamp);
        m_Texture->SetFilterMode(FilterMode::Trilinear);
    } else {
        // The same texture object is resized, so references handed out by texture() stay valid.
        m_Texture->Reinitialize(size, size, TextureFormat::Alpha8, true);
    }
    m_Width = m_Height = size;
    m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    // This also ends the life of the Entry pointers that Get has returned.
    m_Entries.clear();
    ++m_Generation;
    m_Dirty = true;
}

// Fills shelves from left to right and stacks them upwards. In a 1024 wide atlas with the shelf at
// x 1000, a 34 wide box would end at 1034, so it opens a new shelf above the tallest box of the
// current one.
bool GlyphAtlas::Place(int w, int h, int& x, int& y)
{
    if (m_ShelfX + w > m_Width) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    if (m_ShelfY + h > m_Height || w > m_Width) return false;
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += w;
    m_ShelfHeight = std::max(m_ShelfHeight, h);
    return true;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(FontFace* face, uint32_t glyphIndex, int pixelSize)
{
    if (!face || !face->NativeFace() || !m_Texture) return nullptr;
    // Clamping before the key is built lets requests for 256 and 300 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    const Key key{face, glyphIndex, pixelSize};
    if (auto it = m_Entries.find(key); it != m_Entries.end()) return &it->second;

    FT_Face ft = face->NativeFace();
    if (FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(ft, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return nullptr;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    Entry entry;
    entry.width = w;
    entry.height = h;
    entry.left = ft->glyph->bitmap_left;
    entry.top = ft->glyph->bitmap_top;
    // A glyph without ink takes no room but is still cached, so a space is not loaded again each
    // time.
    if (w > 0 && h > 0) {
        int x = 0, y = 0;
        if (!Place(w + kPadding, h + kPadding, x, y)) {
            // Grow while that is allowed, else start again empty; the glyphs come back on demand.
            Reset(m_Width < kMaxSize ? m_Width * 2 : m_Width);
            if (m_Width == kMaxSize) Debug::LogWarning("[GlyphAtlas] the glyph atlas is full; it was emptied");
            if (!Place(w + kPadding, h + kPadding, x, y)) return nullptr;
        }
        entry.x = x;
        entry.y = y;
        std::span<uint8_t> pixels = m_Texture->cpuPixels()->Level(0);
        for (int row = 0; row < h; ++row) {
            // FreeType rows run top down, the texture's bottom up.
            const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            // With y 10 and h 20, source row 0 lands on texel row 29 and row 19 on row 10.
            uint8_t* dst = pixels.data() + static_cast<size_t>(y + h - 1 - row) * m_Width + x;
            std::memcpy(dst, src, static_cast<size_t>(w));
        }
        m_Dirty = true;
    }
    // Stamped only now because the Reset above may have raised the generation.
    entry.generation = m_Generation;
    return &m_Entries.emplace(key, entry).first->second;
}

void GlyphAtlas::Apply()
{
    if (!m_Dirty || !m_Texture) return;
    m_Texture->Apply(true);
    m_Dirty = false;
}

bool GlyphAtlas::QuadOf(const UIGlyph& glyph, float pixelsPerUnit, Quad& quad)
{
    const float ppu = std::max(pixelsPerUnit, 1e-3f);
    const int pixels = std::clamp(static_cast<int>(std::lround(glyph.size * ppu)), 4, 256);
    const Entry* entry = Get(glyph.face, glyph.glyphIndex, pixels);
    if (!entry || entry->width == 0 || entry->height == 0) return false;
    // Scales bitmap pixels back to layout units. Size 20 at 1.5 pixels per unit is rasterised at
    // 30, so k is 20/30; where the clamp took hold, k stretches or shrinks the bitmap to the
    // wanted size.
    const float k = glyph.size / static_cast<float>(pixels);
    const float x0 = glyph.position.x + static_cast<float>(entry->left) * k;
    const float y1 = glyph.position.y + static_cast<float>(entry->top) * k;
    quad.min = Vector2(x0, y1 - static_cast<float>(entry->height) * k);
    quad.max = Vector2(x0 + static_cast<float>(entry->width) * k, y1);
    // The atlas size is read after Get, which may have grown it.
    const float invW = 1.0f / static_cast<float>(m_Width);
    const float invH = 1.0f / static_cast<float>(m_Height);
    quad.uvMin = Vector2(static_cast<float>(entry->x) * invW, static_cast<float>(entry->y) * invH);
    quad.uvMax = Vector2(static_cast<float>(entry->x + entry->width) * invW,
                         static_cast<float>(entry->y + entry->height) * invH);
    return true;
}

} // namespace engine
