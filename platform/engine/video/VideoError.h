#pragma once

namespace engine {

// Why a video player failed: the media could not be opened or read (missing file, unreachable
// or refused URL, not a video), or its pictures could not be decoded.
enum class VideoError { None = 0, LoadFailed = 100, DecodeFailed = 200 };

// "None", "LoadFailed" or "DecodeFailed".
const char* VideoErrorName(VideoError error);

}  // namespace engine
