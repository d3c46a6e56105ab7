/*
 * Loads a picture file whole into memory, has the codec decode it at a reduced scale, and
 * resamples the result to the exact size that FitInside gives; a failure at any step ends in
 * nullopt.
 */
#include "phone/media/PictureDecode.h"

#include "phone/app/FileUtil.h"
#include "phone/media/VideoFrames.h"

namespace phone {

std::optional<imaging::Image> DecodePictureFitted(const std::filesystem::path& file, int maxWidth, int maxHeight,
                                                  std::string* error) {
  auto bytes = ReadFile(file);
  if (!bytes) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  auto image = imaging::ImageCodec::DecodeScaled(data, maxWidth, maxHeight, false, 4, error);
  if (!image || !image->IsValid()) return std::nullopt;
  auto [width, height] = FitInside(image->width, image->height, maxWidth, maxHeight);
  // If the decoder hands back 384 x 288 for a 256 x 256 box, FitInside gives 256 x 192.
  if (width != image->width || height != image->height) image = imaging::ImageCodec::Resize(*image, width, height);
  if (!image->IsValid()) {
    if (error) *error = "cannot resample " + file.string();
    return std::nullopt;
  }
  return image;
}

}  // namespace phone
