#pragma once

#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

class FontFace;
class Texture2D;
struct UIGlyph;

// Rasterised glyphs of the running host in one alpha texture, shared by UI texts and text meshes.
// Glyphs are rendered by FreeType at a pixel size and packed in shelves; a full atlas grows up
// to 4096 x 4096 and is then emptied and refilled. Main thread only.
class GlyphAtlas : public HostService {
public:
    struct Entry {
        // Texel rectangle in the atlas (x, y from the bottom left).
        int x = 0, y = 0, width = 0, height = 0;
        // Offset of the bitmap's left edge from the pen and of its top from the baseline (pixels).
        int left = 0, top = 0;
        // The atlas was emptied since this entry was made (its rectangle is stale).
        uint32_t generation = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas() override;

    static GlyphAtlas* Current();

    // Where a laid-out glyph's bitmap lies (layout units, from the glyph's pen) and its atlas uvs.
    struct Quad {
        Vector2 min, max, uvMin, uvMax;
    };

    // The glyph at a pixel size (4..256), rasterised on first use; nullptr when FreeType fails.
    const Entry* Get(FontFace* face, uint32_t glyphIndex, int pixelSize);
    // The quad of a glyph laid out in units of pixelsPerUnit screen pixels, rasterised at that
    // resolution; false when it has no ink (a space) or FreeType fails.
    bool QuadOf(const UIGlyph& glyph, float pixelsPerUnit, Quad& quad);
    Ref<Texture2D> texture() const { return m_Texture; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    uint32_t generation() const { return m_Generation; }
    // Uploads new glyphs (once per frame, before drawing).
    void Apply();

private:
    bool Place(int w, int h, int& x, int& y);
    void Reset(int size);

    Ref<Texture2D> m_Texture;
    int m_Width = 0;
    int m_Height = 0;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    bool m_Dirty = false;
    uint32_t m_Generation = 0;
    struct Key {
        const FontFace* face;
        uint32_t glyph;
        int size;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, Entry, KeyHash> m_Entries;
};

} // namespace engine
