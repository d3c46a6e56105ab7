#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace imaging {

enum class ImageFormat { Unknown, Jpeg, Png };

struct ImageInfo {
    int width = 0;
    int height = 0;
    ImageFormat format = ImageFormat::Unknown;
};

// 8-bit pixels, rows from top to bottom, channels interleaved (1 gray, 3 RGB, 4 RGBA).
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;

    size_t Stride() const { return static_cast<size_t>(width) * static_cast<size_t>(channels); }
    // Dimensions and channel count agree with the pixel buffer.
    bool IsValid() const;
};

// Decoding and encoding never throw and never crash on corrupt input: a failure gives
// std::nullopt and, when error is given, a text saying why.
class ImageCodec {
public:
    // Decoded images larger than this many pixels are refused.
    static constexpr int64_t kMaxPixels = int64_t{1} << 27;
    // The largest picture the home shows is a 4096 x 4096 texture; a decode for a reference size
    // (DecodeScaled with a target) that would still be larger is refused, so a small file whose
    // header declares a huge picture cannot take hundreds of MB.
    static constexpr int kMaxShownSide = 4096;
    static constexpr int64_t kMaxScaledPixels = int64_t{kMaxShownSide} * kMaxShownSide;

    static ImageFormat DetectFormat(std::span<const uint8_t> bytes);
    // Size and format from the header, without decoding the pixels.
    static std::optional<ImageInfo> ReadInfo(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, int channels = 4,
                                       std::string* error = nullptr);
    // Sampled decode for a reference size. JPEG uses the smallest DCT scaling factor whose
    // result is still at least targetWidth x targetHeight (a non-positive target leaves that
    // side free); PNG decodes at full size. With exact, the result is then resized to exactly
    // the target size. The decode before that resize is limited to kMaxScaledPixels.
    static std::optional<Image> DecodeScaled(std::span<const uint8_t> bytes, int targetWidth, int targetHeight,
                                             bool exact = false, int channels = 4, std::string* error = nullptr);
    // Size a sampled JPEG decode would have (full size for other formats).
    static std::optional<ImageInfo> ScaledSize(std::span<const uint8_t> bytes, int targetWidth, int targetHeight,
                                               std::string* error = nullptr);

    static std::optional<std::vector<uint8_t>> EncodePng(const Image& image, std::string* error = nullptr);
    // quality 1..100; alpha is dropped.
    static std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality = 75,
                                                          std::string* error = nullptr);

    // Bilinear resample; an invalid image or size gives an empty image.
    static Image Resize(const Image& image, int width, int height);
    static void FlipVertically(Image& image);
    // Same pixels with another channel count (gray from luminance, alpha 255 when added).
    static Image ConvertChannels(const Image& image, int channels);
};

} // namespace imaging
