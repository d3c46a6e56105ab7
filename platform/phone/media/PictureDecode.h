#pragma once
// The gallery's picture decode: JPEG with libturbojpeg's DCT scaling to the smallest scale that still
// covers the box, PNG in full with libpng, then resampled to fit inside the box (aspect kept, never
// enlarged). RGBA, rows from the top.
#include <filesystem>
#include <optional>
#include <string>

#include "imaging/ImageCodec.h"

namespace phone {

std::optional<imaging::Image> DecodePictureFitted(const std::filesystem::path& file, int maxWidth, int maxHeight,
                                                  std::string* error = nullptr);

}  // namespace phone
