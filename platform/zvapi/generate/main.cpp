// dirudu-camera-video-generate: writes the video the simulated glasses' colour camera plays. Usage:
//   dirudu-camera-video-generate <glasses folder> <stamp file>
// The picture is a flat known colour (kBackground) with a light square that moves along the
// bottom edge, so that consecutive images differ while the centre of the view keeps the colour
// tests look for. H.264 in an MP4 file, written to a temporary name and renamed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vendor/media_codec/Mp4Recorder.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFramesPerSecond = 30;
constexpr int kFrames = 10;
constexpr int kSquare = 64;
constexpr std::uint8_t kBackground[3] = {40, 160, 110};

void Draw(std::vector<std::uint8_t>& rgba, int frame) {
    const int left = 32 + frame * (kWidth - 2 * 32 - kSquare) / (kFrames - 1);
    // Rows from the bottom: the square sits just above the bottom edge.
    const int bottom = 24;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            const bool square = x >= left && x < left + kSquare && y >= bottom && y < bottom + kSquare;
            pixel[0] = square ? 240 : kBackground[0];
            pixel[1] = square ? 240 : kBackground[1];
            pixel[2] = square ? 230 : kBackground[2];
            pixel[3] = 255;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dirudu-camera-video-generate <glasses folder> <stamp file>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "rgb";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "dirudu-camera-video-generate: %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const std::filesystem::path file = folder / "camera.mp4";
    vendor::Mp4Recorder recorder;
    std::string error;
    bool ok = recorder.Open(file, kWidth, kHeight, kFramesPerSecond, &error);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int frame = 0; ok && frame < kFrames; ++frame) {
        Draw(rgba, frame);
        ok = recorder.Write(rgba.data(), kWidth, kHeight, &error);
    }
    if (ok) ok = recorder.Close(&error);
    if (!ok) {
        std::fprintf(stderr, "dirudu-camera-video-generate: %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    std::ofstream(argv[2]) << "camera video\n";
    return 0;
}
