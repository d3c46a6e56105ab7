/*
 * Opens font files and serves glyph metrics, shaped text and rendered bitmaps from them. Each face
 * keeps the file bytes in memory and hands them to both FreeType, for metrics and pixels, and
 * HarfBuzz, for shaping. Open shares one face per path and index for as long as somebody holds it.
 * Metrics and shaping work in unscaled font units, while Rasterise works in pixels.
 */
#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include "engine/app/Debug.h"

namespace engine {

namespace {

FT_Library Library()
{
    // Initialised on first use. A failure is remembered as null, and Load then fails for every
    // font.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Debug::LogError("[Font] FreeType could not be initialised");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return library;
}

// Weak pointers let a face close with its last user; Open replaces the expired entry at the next
// request.
std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>>& OpenFaces()
{
    static std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> faces;
    return faces;
}

} // namespace

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, int faceIndex)
{
    // The index is part of the key because one collection file holds several faces.
    auto key = std::make_pair(path, faceIndex);
    auto& faces = OpenFaces();
    if (auto it = faces.find(key); it != faces.end()) {
        if (auto face = it->second.lock())
            return face;
    }
    std::shared_ptr<FontFace> face(new FontFace());
    if (!face->Load(path, faceIndex))
        return nullptr;
    faces[key] = face;
    return face;
}

bool FontFace::Load(const std::string& path, int faceIndex)
{
    m_Path = path;
    // Opening at the end makes tellg return the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamsize size = in.tellg();
    if (size <= 0)
        return false;
    m_Data.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(m_Data.data()), size))
        return false;
    if (m_Data.empty() || Library() == nullptr)
        return false;
    // FreeType reads from m_Data without copying it, and so does the HarfBuzz blob below. The
    // buffer must not be resized or freed while either handle exists.
    if (FT_New_Memory_Face(Library(), m_Data.data(), static_cast<FT_Long>(m_Data.size()), faceIndex, &m_Face) != 0) {
        m_Face = nullptr;
        Debug::LogError("[Font] Not a font file: " + path);
        return false;
    }
    FT_Select_Charmap(m_Face, FT_ENCODING_UNICODE);
    m_FamilyName = m_Face->family_name ? m_Face->family_name : "";
    // Bitmap-only fonts report 0 units per em, and the fallback keeps callers from dividing by
    // zero when they scale.
    m_UnitsPerEm = m_Face->units_per_EM > 0 ? m_Face->units_per_EM : 1000;
    m_Ascender = m_Face->ascender;
    m_Descender = m_Face->descender;
    // The descender is negative below the baseline, so 800 and -200 give a line height of 1000.
    m_LineHeight = m_Face->height > 0 ? m_Face->height : m_Ascender - m_Descender;

    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(m_Data.data()),
                                     static_cast<unsigned>(m_Data.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz objects are reference counted. The face holds the blob and the font holds the face,
    // so the local references are dropped and m_HbFont alone keeps the chain alive.
    hb_blob_destroy(blob);
    m_HbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(m_HbFont);
    // Positions come back in font units; callers scale to their size.
    hb_font_set_scale(m_HbFont, m_UnitsPerEm, m_UnitsPerEm);
    return true;
}

FontFace::~FontFace()
{
    // A failed Load can leave either handle unset. Both are released here, before the members and
    // with them the font bytes are destroyed.
    if (m_HbFont)
        hb_font_destroy(m_HbFont);
    if (m_Face)
        FT_Done_Face(m_Face);
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t c)
{
    auto it = m_Glyphs.find(c);
    if (it != m_Glyphs.end())
        return it->second;
    Glyph g;
    // Index 0 is the missing-glyph box. Its metrics are cached as well, so a character the font
    // lacks still has an advance.
    g.index = FT_Get_Char_Index(m_Face, static_cast<FT_ULong>(c));
    g.present = g.index != 0;
    FillMetrics(g);
    return m_Glyphs.emplace(c, g).first->second;
}

void FontFace::FillMetrics(Glyph& g)
{
    // On failure the glyph keeps its initial metrics.
    if (FT_Load_Glyph(m_Face, g.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return;
    const FT_Glyph_Metrics& m = m_Face->glyph->metrics;
    g.advance = static_cast<int32_t>(m.horiAdvance);
    g.xMin = static_cast<int32_t>(m.horiBearingX);
    g.xMax = static_cast<int32_t>(m.horiBearingX + m.width);
    g.yMax = static_cast<int32_t>(m.horiBearingY);
    // y grows upwards from the baseline: a top bearing of 700 and a height of 720 put yMin at -20.
    g.yMin = static_cast<int32_t>(m.horiBearingY - m.height);
}

// The output count can differ from the input count, since a ligature merges characters and others
// expand into several glyphs. The cluster maps a glyph back to an index in text.
void FontFace::Shape(const char32_t* text, size_t count, std::vector<ShapedGlyph>& out)
{
    out.clear();
    if (count == 0)
        return;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text), static_cast<int>(count), 0,
                        static_cast<int>(count));
    // Sets direction, script and language from the buffer's content, which shaping needs.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(m_HbFont, buffer, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &n);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &n);
    out.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        ShapedGlyph g;
        g.index = infos[i].codepoint;
        g.cluster = infos[i].cluster;
        g.advance = positions[i].x_advance;
        g.offsetX = positions[i].x_offset;
        g.offsetY = positions[i].y_offset;
        out.push_back(g);
    }
    hb_buffer_destroy(buffer);
}

bool FontFace::Rasterise(uint32_t glyphIndex, int pixelSize, Bitmap& out)
{
    out = Bitmap();
    if (!m_Face) return false;
    // Requests outside the range are still rendered: 2 becomes 4 and 3000 becomes 1024.
    pixelSize = std::clamp(pixelSize, 4, 1024);
    // Width 0 means the same as the height. The size stays set on the shared face, which does not
    // disturb FillMetrics because it loads without scaling.
    if (FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(m_Face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return false;
    }
    const FT_Bitmap& bitmap = m_Face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = m_Face->glyph->bitmap_left;
    out.top = m_Face->glyph->bitmap_top;
    out.alpha.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Rows may be padded, so they are copied one by one into a tight buffer. With width 5 and
        // pitch 8, row 2 is read from byte 16 and written at 10. A blank glyph such as a space
        // copies nothing and still succeeds.
        const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(src, src + out.width, out.alpha.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return true;
}

} // namespace engine
