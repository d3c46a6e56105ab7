// dirudu-gallery-video-generate: writes the two short videos of the simulated phone's gallery and the
// home app's raw sound resources. Usage:
//   dirudu-gallery-video-generate <gallery folder> <stamp file> [<raw resources folder>]
// Each video is a two-second H.264 video in an MP4 file (a ball crossing a coloured sky), written to a
// temporary name and renamed, into the gallery's "Camera" album beside its photos. The sounds are
// 16-bit mono WAV files named as their resources ("kaca.wav": the shutter's click).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vendor/media_codec/Mp4Recorder.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kFrames = 60;

struct Clip {
  const char* file;
  int width, height;
  std::uint8_t sky[3];
  std::uint8_t ball[3];
};

bool Write(const std::filesystem::path& file, const Clip& clip) {
  vendor::Mp4Recorder recorder;
  std::string error;
  if (!recorder.Open(file, clip.width, clip.height, kFramesPerSecond, &error)) {
    std::fprintf(stderr, "dirudu-gallery-video-generate: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(clip.width) * clip.height * 4);
  for (int frame = 0; frame < kFrames; ++frame) {
    const float progress = static_cast<float>(frame) / (kFrames - 1);
    const float cx = clip.width * (0.15f + 0.7f * progress);
    const float cy = clip.height * (0.5f - 0.25f * std::sin(progress * 3.14159f));
    const float radius = clip.height * 0.12f;
    for (int y = 0; y < clip.height; ++y) {
      for (int x = 0; x < clip.width; ++x) {
        std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * clip.width + x) * 4];
        const bool inBall = std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
        const float shade = 0.6f + 0.4f * static_cast<float>(y) / clip.height;
        for (int c = 0; c < 3; ++c)
          pixel[c] = inBall ? clip.ball[c] : static_cast<std::uint8_t>(clip.sky[c] * shade);
        pixel[3] = 255;
      }
    }
    if (!recorder.Write(rgba.data(), clip.width, clip.height, &error)) {
      std::fprintf(stderr, "dirudu-gallery-video-generate: %s: %s\n", file.c_str(), error.c_str());
      return false;
    }
  }
  if (!recorder.Close(&error)) {
    std::fprintf(stderr, "dirudu-gallery-video-generate: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

void PutLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A shutter: a burst of noise falling off fast, then a softer second one as the shutter closes.
bool WriteShutter(const std::filesystem::path& file) {
  constexpr int kRate = 22050;
  const int count = kRate * 18 / 100;
  std::uint32_t noise = 0x2545F491u;
  std::string data;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    const double white = static_cast<double>(noise) / 4294967295.0 * 2.0 - 1.0;
    const double first = std::exp(-t / 0.012);
    const double second = t > 0.09 ? 0.6 * std::exp(-(t - 0.09) / 0.015) : 0.0;
    const double value = std::clamp(0.8 * white * (first + second), -1.0, 1.0);
    PutLE(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767.0))), 2);
  }
  std::string out = "RIFF";
  PutLE(out, static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, kRate, 4);
  PutLE(out, kRate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, static_cast<std::uint32_t>(data.size()), 4);
  out += data;
  const std::filesystem::path partial = file.string() + ".part";
  {
    std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!stream) {
      std::fprintf(stderr, "dirudu-gallery-video-generate: cannot write %s\n", partial.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: dirudu-gallery-video-generate <gallery folder> <stamp file> [<raw resources folder>]\n");
    return 2;
  }
  const std::filesystem::path camera = std::filesystem::path(argv[1]) / "Camera";
  std::error_code ec;
  std::filesystem::create_directories(camera, ec);
  const Clip clips[] = {
      {"VID_20260701_120000.mp4", 320, 240, {80, 160, 230}, {250, 200, 60}},
      {"VID_20260705_183000.mp4", 240, 320, {230, 120, 60}, {40, 60, 90}},
  };
  for (const Clip& clip : clips)
    if (!Write(camera / clip.file, clip)) return 1;
  if (argc == 4) {
    const std::filesystem::path raw = argv[3];
    std::filesystem::create_directories(raw, ec);
    if (!WriteShutter(raw / "kaca.wav")) return 1;
  }
  std::ofstream(argv[2]) << "gallery videos\n";
  return 0;
}
