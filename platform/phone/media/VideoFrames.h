#pragma once
// What the phone's media scanner and thumbnail loader read of a video file, through FFmpeg.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "imaging/ImageCodec.h"

namespace phone {

struct VideoProbe {
  int width = 0;
  int height = 0;
  // Milliseconds, as the media store's "duration" column holds it.
  std::int64_t durationMs = 0;
};

// Size and length of the first video stream; nullopt (with a reason) for a file that is no video.
std::optional<VideoProbe> ProbeVideo(const std::filesystem::path& file, std::string* error = nullptr);

// The first decodable frame as RGBA, rows from the top, fitted inside maxWidth x maxHeight (aspect kept,
// never enlarged; a non-positive bound leaves that side free).
std::optional<imaging::Image> FirstVideoFrame(const std::filesystem::path& file, int maxWidth, int maxHeight,
                                              std::string* error = nullptr);

// The size that fits width x height inside the bounds, keeping the aspect ratio and never enlarging.
std::pair<int, int> FitInside(int width, int height, int maxWidth, int maxHeight);

}  // namespace phone
