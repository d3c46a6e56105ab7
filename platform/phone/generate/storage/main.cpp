// dirudu-storage-generate: writes the videos and pictures of the simulated phone's shared storage that
// its video catalogue ("ZVResource/VideoResources/MultiScreenVideoConfig.xml") names. Usage:
//   dirudu-storage-generate <VideoResources folder> <stamp file>
// Each video is two seconds of H.264 at 25 pictures a second in an MP4 file: a flat one, a side-by-side
// and an over-under stereo one and an equirectangular panorama. Every eye's picture carries the
// picture's number (0 to 49) in eight black and white blocks along its top eighth, most significant
// first, so a player's position can be read back from its pixels. Each video has a horizontal
// thumbnail (Thumbnails/) and an upright poster (Posters/), PNG pictures of its first picture. Files
// are written under a temporary name and renamed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "imaging/ImageCodec.h"
#include "vendor/media_codec/Mp4Recorder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 25;
constexpr int kFrames = 50;

enum class Layout { Flat, SideBySide, OverUnder, Panorama };

struct Clip {
  const char* name;
  Layout layout;
  int width, height;
  std::uint8_t sky[3];
  std::uint8_t ball[3];
};

// Top-down RGBA.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 255) {}
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// One eye's picture in the rectangle (x0, y0, w, h): the sky, a ball crossing it (shifted by the eye's
// disparity) and the picture's number.
void DrawEye(Picture& picture, int x0, int y0, int w, int h, const Clip& clip, int frame, float disparity) {
  const float progress = static_cast<float>(frame) / (kFrames - 1);
  const float cx = w * (0.15f + 0.7f * progress) + disparity;
  const float cy = h * (0.6f - 0.2f * std::sin(progress * 3.14159f));
  const float radius = h * 0.12f;
  const int strip = std::max(2, h / 8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* pixel = picture.At(x0 + x, y0 + y);
      if (y < strip) {
        const int bit = 7 - x * 8 / w;
        const std::uint8_t value = ((frame >> bit) & 1) != 0 ? 255 : 0;
        pixel[0] = pixel[1] = pixel[2] = value;
        continue;
      }
      const bool inBall = std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= radius;
      const float shade = 0.55f + 0.45f * static_cast<float>(y) / h;
      for (int c = 0; c < 3; ++c) pixel[c] = inBall ? clip.ball[c] : static_cast<std::uint8_t>(clip.sky[c] * shade);
    }
  }
}

Picture Draw(const Clip& clip, int frame) {
  Picture picture(clip.width, clip.height);
  // The ball stands in front of the screen: crossed disparity.
  const float disparity = clip.height * 0.02f;
  switch (clip.layout) {
    case Layout::Flat:
    case Layout::Panorama:
      DrawEye(picture, 0, 0, clip.width, clip.height, clip, frame, 0.0f);
      break;
    case Layout::SideBySide:
      DrawEye(picture, 0, 0, clip.width / 2, clip.height, clip, frame, disparity);
      DrawEye(picture, clip.width / 2, 0, clip.width / 2, clip.height, clip, frame, -disparity);
      break;
    case Layout::OverUnder:
      DrawEye(picture, 0, 0, clip.width, clip.height / 2, clip, frame, disparity);
      DrawEye(picture, 0, clip.height / 2, clip.width, clip.height / 2, clip, frame, -disparity);
      break;
  }
  return picture;
}

bool Replace(const fs::path& temporary, const fs::path& file) {
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) std::fprintf(stderr, "dirudu-storage-generate: %s: %s\n", file.c_str(), ec.message().c_str());
  return !ec;
}

bool WriteVideo(const fs::path& file, const Clip& clip) {
  // The recorder writes a partial file of its own and renames it on closing.
  vendor::Mp4Recorder recorder;
  std::string error;
  bool written = recorder.Open(file, clip.width, clip.height, kFramesPerSecond, &error);
  std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(clip.width) * clip.height * 4);
  const std::size_t row = static_cast<std::size_t>(clip.width) * 4;
  for (int frame = 0; written && frame < kFrames; ++frame) {
    const Picture picture = Draw(clip, frame);
    for (int y = 0; y < clip.height; ++y)
      std::copy_n(&picture.rgba[y * row], row, &bottomUp[(clip.height - 1 - y) * row]);
    written = recorder.Write(bottomUp.data(), clip.width, clip.height, &error);
  }
  if (written) written = recorder.Close(&error);
  if (!written) {
    std::fprintf(stderr, "dirudu-storage-generate: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  return true;
}

// The first eye's part of the first picture, cut to the aspect and scaled to the size.
bool WritePicture(const fs::path& file, const Clip& clip, int width, int height) {
  Picture first = Draw(clip, 0);
  int eyeWidth = clip.width, eyeHeight = clip.height;
  if (clip.layout == Layout::SideBySide) eyeWidth /= 2;
  if (clip.layout == Layout::OverUnder) eyeHeight /= 2;
  // The largest centred rectangle of the target's aspect below the number strip.
  const int top = std::max(2, eyeHeight / 8);
  const int available = eyeHeight - top;
  int cutWidth = eyeWidth, cutHeight = eyeWidth * height / width;
  if (cutHeight > available) {
    cutHeight = available;
    cutWidth = available * width / height;
  }
  const int left = (eyeWidth - cutWidth) / 2;
  const int upper = top + (available - cutHeight) / 2;
  imaging::Image image;
  image.width = width;
  image.height = height;
  image.channels = 4;
  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* from = first.At(left + x * cutWidth / width, upper + y * cutHeight / height);
      std::copy_n(from, 4, &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4]);
    }
  std::string error;
  const auto png = imaging::ImageCodec::EncodePng(image, &error);
  if (!png) {
    std::fprintf(stderr, "dirudu-storage-generate: %s: %s\n", file.c_str(), error.c_str());
    return false;
  }
  const fs::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    if (!out) {
      std::fprintf(stderr, "dirudu-storage-generate: cannot write %s\n", temporary.c_str());
      return false;
    }
  }
  return Replace(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dirudu-storage-generate <VideoResources folder> <stamp file>\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  for (const char* sub : {"Videos", "Thumbnails", "Posters"}) {
    fs::create_directories(folder / sub, ec);
    if (ec) {
      std::fprintf(stderr, "dirudu-storage-generate: %s: %s\n", (folder / sub).c_str(), ec.message().c_str());
      return 1;
    }
  }
  const Clip clips[] = {
      {"Harbour", Layout::Flat, 320, 180, {70, 140, 210}, {250, 210, 70}},
      {"Canyon", Layout::SideBySide, 640, 180, {210, 120, 70}, {60, 200, 230}},
      {"Forest", Layout::OverUnder, 320, 360, {60, 150, 80}, {240, 90, 90}},
      {"Sky", Layout::Panorama, 512, 256, {90, 120, 230}, {255, 255, 255}},
  };
  for (const Clip& clip : clips) {
    const std::string name = clip.name;
    if (!WriteVideo(folder / "Videos" / (name + ".mp4"), clip) ||
        !WritePicture(folder / "Thumbnails" / (name + ".png"), clip, 384, 216) ||
        !WritePicture(folder / "Posters" / (name + ".png"), clip, 240, 360))
      return 1;
  }
  std::ofstream(argv[2]) << "shared storage videos\n";
  return 0;
}
