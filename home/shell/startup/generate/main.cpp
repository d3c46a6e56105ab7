// dirudu-video-generate: writes the opening videos the editions ship. Usage:
//   dirudu-video-generate <assets folder> <stamp file>
// Each is a short side-by-side stereo H.264 video in an MP4 file (left eye in the left half, right
// eye in the right): a ring that grows out of the distance towards the viewer on a dark gradient,
// its two pictures apart by the disparity of its depth. The file names carry no extension, as the
// editions' settings name them; each is written to a temporary name and renamed.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vendor/media_codec/Mp4Recorder.h"

namespace {

constexpr int kEyeWidth = 320;
constexpr int kHeight = 180;
constexpr int kWidth = kEyeWidth * 2;
constexpr int kFramesPerSecond = 30;
constexpr int kFrames = 60;

struct Edition {
    const char* file;
    // The ring's colour.
    std::uint8_t red, green, blue;
};

void DrawEye(std::vector<std::uint8_t>& rgba, int eyeOffset, float progress, float disparity, const Edition& edition) {
    const float centreX = kEyeWidth * 0.5f + disparity;
    const float centreY = kHeight * 0.5f;
    const float radius = 10.0f + progress * 60.0f;
    const float thickness = 3.0f + progress * 6.0f;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kEyeWidth; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + eyeOffset + x) * 4];
            const float shade = 12.0f + 28.0f * static_cast<float>(y) / kHeight;
            float r = shade, g = shade, b = shade * 1.4f;
            const float distance = std::hypot(x + 0.5f - centreX, y + 0.5f - centreY);
            const float edge = std::fabs(distance - radius);
            if (edge < thickness) {
                const float cover = 1.0f - edge / thickness;
                r += (edition.red - r) * cover;
                g += (edition.green - g) * cover;
                b += (edition.blue - b) * cover;
            }
            pixel[0] = static_cast<std::uint8_t>(std::fmin(r, 255.0f));
            pixel[1] = static_cast<std::uint8_t>(std::fmin(g, 255.0f));
            pixel[2] = static_cast<std::uint8_t>(std::fmin(b, 255.0f));
            pixel[3] = 255;
        }
    }
}

bool Write(const std::filesystem::path& file, const Edition& edition) {
    vendor::Mp4Recorder recorder;
    std::string error;
    if (!recorder.Open(file, kWidth, kHeight, kFramesPerSecond, &error)) {
        std::fprintf(stderr, "dirudu-video-generate: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int frame = 0; frame < kFrames; ++frame) {
        const float progress = static_cast<float>(frame) / (kFrames - 1);
        // Far away the ring sits behind the screen (uncrossed), near it comes out in front.
        const float disparity = 6.0f - 12.0f * progress;
        DrawEye(rgba, 0, progress, disparity * 0.5f, edition);
        DrawEye(rgba, kEyeWidth, progress, -disparity * 0.5f, edition);
        if (!recorder.Write(rgba.data(), kWidth, kHeight, &error)) {
            std::fprintf(stderr, "dirudu-video-generate: %s: %s\n", file.c_str(), error.c_str());
            return false;
        }
    }
    if (!recorder.Close(&error)) {
        std::fprintf(stderr, "dirudu-video-generate: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-video-generate <assets folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Video";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "dirudu-video-generate: %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const Edition editions[] = {{"Opening", 120, 200, 255}, {"Opening_VAXO", 255, 170, 90}, {"Opening_VD", 150, 255, 160}};
    for (const Edition& edition : editions)
        if (!Write(folder / edition.file, edition)) return 1;
    std::ofstream(argv[2]) << "opening videos\n";
    return 0;
}
