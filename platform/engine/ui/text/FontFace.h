#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

// One font file face: metrics in font units and a cache of glyph advances and bounds.
// Faces are shared by every Font that names the same file; main thread only.
class FontFace {
public:
    struct Glyph {
        uint32_t index = 0;
        int32_t advance = 0; // font units
        int32_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        bool present = false;
    };

    // A glyph of a shaped run: cluster is the index of its first code point in the run.
    struct ShapedGlyph {
        uint32_t index = 0;
        uint32_t cluster = 0;
        int32_t advance = 0;
        int32_t offsetX = 0;
        int32_t offsetY = 0;
    };

    // Opens (or returns the already open) face of a file; nullptr when the file is missing
    // or not a font.
    static std::shared_ptr<FontFace> Open(const std::string& path, int faceIndex = 0);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const std::string& Path() const { return m_Path; }
    const std::string& FamilyName() const { return m_FamilyName; }
    int UnitsPerEm() const { return m_UnitsPerEm; }
    int Ascender() const { return m_Ascender; }
    int Descender() const { return m_Descender; }
    // Distance between baselines of two lines, in font units.
    int LineHeight() const { return m_LineHeight; }

    bool HasCharacter(char32_t c) { return GetGlyph(c).present; }
    const Glyph& GetGlyph(char32_t c);
    size_t CachedGlyphCount() const { return m_Glyphs.size(); }

    // Shapes a run with HarfBuzz (kerning, marks, ligatures, complex scripts).
    void Shape(const char32_t* text, size_t count, std::vector<ShapedGlyph>& out);

    // A glyph's coverage at a pixel size, rows top down; empty for a glyph without ink.
    struct Bitmap {
        int width = 0, height = 0;
        // Offset of the bitmap's left edge from the pen and of its top from the baseline.
        int left = 0, top = 0;
        std::vector<uint8_t> alpha;
    };
    // Rasterises a glyph with FreeType at a pixel size (4..1024); false when FreeType fails.
    bool Rasterise(uint32_t glyphIndex, int pixelSize, Bitmap& out);

    FT_FaceRec_* NativeFace() const { return m_Face; }
    hb_font_t* NativeShaper() const { return m_HbFont; }

private:
    struct Deleter;
    FontFace() = default;
    bool Load(const std::string& path, int faceIndex);
    void FillMetrics(Glyph& g);

    std::string m_Path;
    std::string m_FamilyName;
    std::vector<unsigned char> m_Data;
    FT_FaceRec_* m_Face = nullptr;
    hb_font_t* m_HbFont = nullptr;
    int m_UnitsPerEm = 1000;
    int m_Ascender = 0;
    int m_Descender = 0;
    int m_LineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

} // namespace engine
