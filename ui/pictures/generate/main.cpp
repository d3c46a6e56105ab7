// dirudu-picture-generate: writes the pictures the loopback services serve. Usage:
//   dirudu-picture-generate <web folder> <stamp file>
// The pushed messages' covers are drawings of the home's own illustrations: "icon.png" (the
// welcome message) and "icon-two.png" (the puzzle message). Each file is written to a temporary
// name and renamed.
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
        std::fprintf(stderr, "usage: dirudu-picture-generate <web folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (!WritePng(folder / "icon.png", dirudu::Illustrations::Welcome(320, 160)) ||
        !WritePng(folder / "icon-two.png", dirudu::Illustrations::Puzzle(320, 160)))
        return 1;
    std::ofstream(argv[2], std::ios::trunc) << "pictures\n";
    return 0;
}
