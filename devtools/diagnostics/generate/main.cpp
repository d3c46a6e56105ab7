// dirudu-load-assets-generate: writes the pictures of the asset-loading diagnostic's bundle sources
// under assets/bundles/main/examples/loadassetsexample: the sprite "avatar_012" (avatars/avatar_012.png,
// a face) and the sprite atlas "Birds.sd" (birds/Birds.sd.spriteatlas: "bird_01" and "bird_02",
// two birds side by side in one picture). The bundle packer packs them with the rest.
// Usage: dirudu-load-assets-generate <loadassetsexample folder> <stamp file>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "imaging/ImageCodec.h"

namespace {

namespace fs = std::filesystem;

struct Rgba {
    std::uint8_t r, g, b, a;
};

void Fill(imaging::Image& image, int cx, int cy, double radiusX, double radiusY, Rgba colour) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double dx = (x + 0.5 - cx) / radiusX;
            const double dy = (y + 0.5 - cy) / radiusY;
            if (dx * dx + dy * dy > 1.0) continue;
            std::uint8_t* pixel = &image.pixels[static_cast<std::size_t>(y) * image.Stride() + static_cast<std::size_t>(x) * 4];
            pixel[0] = colour.r;
            pixel[1] = colour.g;
            pixel[2] = colour.b;
            pixel[3] = colour.a;
        }
    }
}

imaging::Image Blank(int width, int height) {
    imaging::Image image;
    image.width = width;
    image.height = height;
    image.channels = 4;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    return image;
}

// A round face on a transparent ground.
imaging::Image Avatar() {
    imaging::Image image = Blank(64, 64);
    Fill(image, 32, 32, 30, 30, {246, 196, 120, 255});
    Fill(image, 22, 26, 4, 5, {40, 40, 60, 255});
    Fill(image, 42, 26, 4, 5, {40, 40, 60, 255});
    Fill(image, 32, 44, 12, 4, {190, 70, 70, 255});
    return image;
}

// A bird facing right, its body colour given, in a 64 x 64 cell starting at x0.
void Bird(imaging::Image& image, int x0, Rgba body) {
    Fill(image, x0 + 30, 36, 20, 14, body);
    Fill(image, x0 + 46, 24, 10, 10, body);
    Fill(image, x0 + 49, 22, 2, 2, {20, 20, 20, 255});
    Fill(image, x0 + 58, 26, 5, 2, {240, 170, 40, 255});
    // The wing, darker.
    Fill(image, x0 + 26, 32, 10, 6,
         {static_cast<std::uint8_t>(body.r / 2), static_cast<std::uint8_t>(body.g / 2), static_cast<std::uint8_t>(body.b / 2), 255});
}

bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-load-assets-generate <loadassetsexample folder> <stamp file>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::string error;
    const auto avatar = imaging::ImageCodec::EncodePng(Avatar(), &error);
    imaging::Image birds = Blank(128, 64);
    Bird(birds, 0, {70, 130, 220, 255});
    Bird(birds, 64, {90, 180, 90, 255});
    const auto birdsPicture = avatar ? imaging::ImageCodec::EncodePng(birds, &error) : std::nullopt;
    if (!avatar || !birdsPicture) {
        std::fprintf(stderr, "dirudu-load-assets-generate: %s\n", error.c_str());
        return 1;
    }
    const std::vector<engine::SpriteAtlas::Entry> sprites = {{"bird_01", engine::Rect(0, 0, 64, 64), {0.5f, 0.5f}},
                                                             {"bird_02", engine::Rect(64, 0, 64, 64), {0.5f, 0.5f}}};
    if (!WriteFile(folder / "avatars" / "avatar_012.png", *avatar) ||
        !WriteFile(folder / "birds" / "Birds.sd.spriteatlas", engine::SpriteAtlas::Encode(sprites, *birdsPicture))) {
        std::fprintf(stderr, "dirudu-load-assets-generate: cannot write under %s\n", folder.c_str());
        return 1;
    }
    std::ofstream(argv[2]) << "generated\n";
    return 0;
}
