// dirudu-picture-generate: writes the pictures of the embedded world that are drawings of the
// home's own illustrations. Usage:
//   dirudu-picture-generate <data folder> <stamp file>
// Under the data folder: the pushed messages' covers services/web/icon.png (the welcome message)
// and icon-two.png (the puzzle message); the catalogue's application icons
// services/catalogue/pictures/icon-1.png .. icon-6.png and its banners banner-1.png .. banner-3.png;
// the phone's icons of the three MR applications that are in the catalogue too
// (phone/icons/com.example.mrgallery.png, com.example.mrplanets.png and com.example.mrchess.png,
// the catalogue's pictures of them); the pushed links' planets page picture
// services/links/pictures/planets.png. Each file is written to a temporary name and renamed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "imaging/ImageCodec.h"
#include "ui/pictures/Illustrations.h"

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
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        if (!out) {
            std::fprintf(stderr, "dirudu-picture-generate: cannot write %s\n", temporary.string().c_str());
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) std::fprintf(stderr, "dirudu-picture-generate: cannot rename to %s\n", path.string().c_str());
    return !code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-picture-generate <data folder> <stamp file>\n");
        return 2;
    }
    using dirudu::Illustrations;
    const std::filesystem::path data = argv[1];
    const std::filesystem::path web = data / "services" / "web", catalogue = data / "services" / "catalogue" / "pictures",
                                icons = data / "phone" / "icons", links = data / "services" / "links" / "pictures";
    std::error_code code;
    for (const std::filesystem::path& folder : {web, catalogue, icons, links}) std::filesystem::create_directories(folder, code);
    bool written = WritePng(web / "icon.png", Illustrations::Welcome(320, 160)) &&
                   WritePng(web / "icon-two.png", Illustrations::Puzzle(320, 160));
    for (int kind = 1; written && kind <= Illustrations::CATALOGUE_ICONS; ++kind)
        written = WritePng(catalogue / ("icon-" + std::to_string(kind) + ".png"), Illustrations::CatalogueIcon(128, kind));
    for (int kind = 1; written && kind <= Illustrations::CATALOGUE_BANNERS; ++kind)
        written = WritePng(catalogue / ("banner-" + std::to_string(kind) + ".png"), Illustrations::CatalogueBanner(512, 256, kind));
    written = written && WritePng(links / "planets.png", Illustrations::CatalogueBanner(320, 240, 2)) &&
              WritePng(icons / "com.example.mrgallery.png", Illustrations::CatalogueIcon(96, 1)) &&
              WritePng(icons / "com.example.mrplanets.png", Illustrations::CatalogueIcon(96, 2)) &&
              WritePng(icons / "com.example.mrchess.png", Illustrations::CatalogueIcon(96, 3));
    if (!written) return 1;
    std::ofstream(argv[2], std::ios::trunc) << "pictures\n";
    return 0;
}
