// dirudu-picture-generate: writes the pictures of the embedded world that the build draws (the
// table of ui/pictures/ServedPictures: the pushed messages' covers, the catalogue's icons and
// banners, the phone's application icons, the planets link's picture, the catalogue films' posters).
// Usage:
//   dirudu-picture-generate <data folder> <stamp file> <icon font>
// The phone's icons stamp glyphs of the icon font, found by their ligature names. Each file is
// written to a temporary name and renamed.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "imaging/ImageCodec.h"
#include "ui/pictures/ServedPictures.h"

namespace {

bool WritePng(const std::filesystem::path& path, const dirudu::Drawing& drawing) {
    imaging::Image image;
    image.width = drawing.width();
    image.height = drawing.height();
    image.channels = 4;
    image.pixels = drawing.Rgba8();
    std::string error;
    const std::optional<std::vector<std::uint8_t>> png = imaging::ImageCodec::EncodePng(image, &error);
    if (!png) {
        std::fprintf(stderr, "dirudu-picture-generate: %s: %s\n", path.string().c_str(), error.c_str());
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        if (!out) {
            std::fprintf(stderr, "dirudu-picture-generate: cannot write %s\n", temporary.string().c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, path, code);
    if (code) std::fprintf(stderr, "dirudu-picture-generate: cannot rename to %s\n", path.string().c_str());
    return !code;
}

// The icon font's glyphs: a ligature name shapes to one glyph, rendered so that its em square
// fills the square asked for (as the running home places them).
class IconFont {
public:
    explicit IconFont(const std::string& path) {
        if (FT_Init_FreeType(&m_Library) != 0) return;
        if (FT_New_Face(m_Library, path.c_str(), 0, &m_Face) != 0) m_Face = nullptr;
        if (m_Face != nullptr) m_Font = hb_ft_font_create_referenced(m_Face);
    }
    ~IconFont() {
        if (m_Font != nullptr) hb_font_destroy(m_Font);
        if (m_Face != nullptr) FT_Done_Face(m_Face);
        if (m_Library != nullptr) FT_Done_FreeType(m_Library);
    }
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;

    bool Mask(const std::string& name, int pixelSize, std::vector<std::uint8_t>& alpha) {
        if (m_Font == nullptr || FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        hb_ft_font_changed(m_Font);
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, name.c_str(), static_cast<int>(name.size()), 0, static_cast<int>(name.size()));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(m_Font, buffer, nullptr, 0);
        unsigned int count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        const unsigned int index = count == 1 ? glyphs[0].codepoint : 0;
        hb_buffer_destroy(buffer);
        if (index == 0 || FT_Load_Glyph(m_Face, index, FT_LOAD_RENDER) != 0) return false;
        const FT_Bitmap& bitmap = m_Face->glyph->bitmap;
        const float scale = static_cast<float>(pixelSize) / static_cast<float>(m_Face->units_per_EM);
        const int baseline = static_cast<int>(std::lround(static_cast<float>(-m_Face->descender) * scale));
        alpha.assign(static_cast<std::size_t>(pixelSize) * static_cast<std::size_t>(pixelSize), 0);
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            const int y = pixelSize - baseline - m_Face->glyph->bitmap_top + row;
            if (y < 0 || y >= pixelSize) continue;
            for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
                const int x = m_Face->glyph->bitmap_left + col;
                if (x < 0 || x >= pixelSize) continue;
                alpha[static_cast<std::size_t>(y * pixelSize + x)] = bitmap.buffer[row * bitmap.pitch + col];
            }
        }
        return true;
    }

private:
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    hb_font_t* m_Font = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: dirudu-picture-generate <data folder> <stamp file> <icon font>\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    IconFont font(argv[3]);
    const dirudu::GlyphMasker masker = [&font](const std::string& name, int size, std::vector<std::uint8_t>& alpha) {
        return font.Mask(name, size, alpha);
    };
    for (const dirudu::ServedPicture& picture : dirudu::ServedPictures::All()) {
        dirudu::Drawing drawing(1, 1);
        if (!picture.draw(masker, drawing)) {
            std::fprintf(stderr, "dirudu-picture-generate: cannot draw %s (%s)\n", picture.path.c_str(), picture.source.c_str());
            return 1;
        }
        if (!WritePng(data / picture.path, drawing)) return 1;
    }
    std::ofstream(argv[2], std::ios::trunc) << "pictures\n";
    return 0;
}
