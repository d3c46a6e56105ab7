/*
 * Decodes JPEG (TurboJPEG) and PNG (libpng's simplified API) into 8-bit images of 1, 3 or 4
 * channels, encodes them back, and resizes, flips and converts them. The leading bytes choose the
 * decoder; DecodeScaled sets the pixel limit, lets the JPEG decoder shrink while it decodes, and
 * resizes afterwards if an exact size is wanted. Decode takes the same path without a target.
 * Failed decoding and encoding give nullopt plus a message if the caller passed a string for it.
 * Library handles are held by owning wrappers, so early returns release them too.
 */
#include "imaging/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace imaging {

namespace {

void SetError(std::string* error, std::string text)
{
    if (error) *error = std::move(text);
}

bool ValidChannels(int channels) { return channels == 1 || channels == 3 || channels == 4; }

// The product is taken in 64 bits: 65536 x 65536 is 4294967296, which does not fit a 32-bit int.
// The limit counts pixels, not bytes.
bool SizeAllowed(int width, int height, int64_t maxPixels = ImageCodec::kMaxPixels)
{
    return width > 0 && height > 0 && int64_t{width} * int64_t{height} <= maxPixels;
}

// Lets a unique_ptr own a TurboJPEG handle, whether made for compressing or decompressing.
struct TjHandleDeleter {
    void operator()(void* handle) const
    {
        if (handle) tjDestroy(handle);
    }
};
using TjHandle = std::unique_ptr<void, TjHandleDeleter>;

struct JpegHeader {
    int width = 0;
    int height = 0;
};

// Parses the header without decoding pixels. The subsampling and colour space are outputs the call
// demands; they are not used further.
std::optional<JpegHeader> ReadJpegHeader(tjhandle handle, std::span<const uint8_t> bytes, std::string* error)
{
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height, &subsamp,
                            &colorspace) != 0) {
        SetError(error, std::string("JPEG header: ") + tjGetErrorStr2(handle));
        return std::nullopt;
    }
    if (width <= 0 || height <= 0) {
        SetError(error, "JPEG header: empty image");
        return std::nullopt;
    }
    return JpegHeader{width, height};
}

// A decoder for the bytes and the size their header gives, or nothing (the error said).
std::optional<JpegHeader> OpenJpeg(TjHandle& handle, std::span<const uint8_t> bytes, std::string* error)
{
    // The handle is left with the caller, because DecodeJpeg goes on to decode the pixels and
    // fetch error texts with the same one.
    handle.reset(tjInitDecompress());
    if (!handle) {
        SetError(error, "JPEG: cannot create a decoder");
        return std::nullopt;
    }
    return ReadJpegHeader(handle.get(), bytes, error);
}

// Smallest downscaling factor whose result still covers the target on both sides.
tjscalingfactor ChooseScale(int width, int height, int targetWidth, int targetHeight)
{
    // Full size is the fallback: it stays when there is no target, no factor list, or no smaller
    // factor that covers the target.
    tjscalingfactor best{1, 1};
    if (targetWidth <= 0 && targetHeight <= 0) return best;
    int count = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&count);
    if (!factors) return best;
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor& f = factors[i];
        // Factors above 1 would enlarge the picture; that is left to Resize.
        if (f.num > f.denom) continue;
        int w = TJSCALED(width, f);
        int h = TJSCALED(height, f);
        // A target side of 0 or less sets no demand. For 4000x3000 and a target of 1000x700, 1/4
        // gives 1000x750 and passes, while 1/8 gives 500x375 and is skipped.
        if ((targetWidth > 0 && w < targetWidth) || (targetHeight > 0 && h < targetHeight)) continue;
        // Fractions are compared by cross-multiplying, which stays exact: 3/8 beats 1/2 because 3
        // * 2 = 6 is less than 1 * 8 = 8.
        if (int64_t{f.num} * best.denom < int64_t{best.num} * f.denom) best = f;
    }
    return best;
}

std::optional<Image> DecodeJpeg(std::span<const uint8_t> bytes, int targetWidth, int targetHeight, int channels,
                                int64_t maxPixels, std::string* error)
{
    TjHandle handle;
    auto header = OpenJpeg(handle, bytes, error);
    if (!header) return std::nullopt;
    tjscalingfactor scale = ChooseScale(header->width, header->height, targetWidth, targetHeight);
    Image image;
    // TJSCALED rounds up as the decoder does, so the buffer fits its output: 1001 columns at 1/2
    // become 501.
    image.width = TJSCALED(header->width, scale);
    image.height = TJSCALED(header->height, scale);
    image.channels = channels;
    // The limit is applied to the scaled size, before the buffer is allocated, so a very large
    // JPEG can still be decoded for a small target.
    if (!SizeAllowed(image.width, image.height, maxPixels)) {
        SetError(error, "JPEG: image too large");
        return std::nullopt;
    }
    int pixelFormat = channels == 1 ? TJPF_GRAY : (channels == 3 ? TJPF_RGB : TJPF_RGBA);
    image.pixels.resize(image.Stride() * static_cast<size_t>(image.height));
    int rc = tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), image.pixels.data(),
                           image.width, static_cast<int>(image.Stride()), image.height, pixelFormat, 0);
    if (rc != 0) {
        std::string message = tjGetErrorStr2(handle.get());
        // Minor stream damage (stray bytes between markers) still decodes fully, as phones accept it;
        // a cut-off file does not.
        bool warningOnly = tjGetErrorCode(handle.get()) == TJERR_WARNING;
        // A cut-off file is reported as a warning as well, so the error code alone cannot tell it
        // from minor damage and the message text has to be searched.
        bool truncated = message.find("Premature end") != std::string::npos;
        if (!warningOnly || truncated) {
            SetError(error, "JPEG: " + message);
            return std::nullopt;
        }
    }
    return image;
}

// Owns libpng's control structure and frees what a started read or write attached to it. Copying
// is disabled because two copies would free the same internal state.
struct PngImage {
    png_image image{};
    PngImage()
    {
        // libpng expects the structure zeroed and its version set before the first call.
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

// Fills in the size and format from the header only. libpng keeps reading from the caller's bytes,
// so they must stay alive until png_image_finish_read is done.
bool BeginPng(PngImage& png, std::span<const uint8_t> bytes, std::string* error)
{
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) {
        SetError(error, std::string("PNG header: ") + png.image.message);
        return false;
    }
    return true;
}

// There is no scaled decoding for PNG, so the limit applies to the full stored size even when
// DecodeScaled was given a small target.
std::optional<Image> DecodePng(std::span<const uint8_t> bytes, int channels, int64_t maxPixels, std::string* error)
{
    PngImage png;
    if (!BeginPng(png, bytes, error)) return std::nullopt;
    int width = static_cast<int>(png.image.width);
    int height = static_cast<int>(png.image.height);
    // The unsigned sizes are tested too, because a value above 0x7fffffff does not survive the
    // casts to int.
    if (png.image.width > 0x7fffffffu || png.image.height > 0x7fffffffu || !SizeAllowed(width, height, maxPixels)) {
        SetError(error, "PNG: image too large");
        return std::nullopt;
    }
    // Always read RGBA: libpng would composite alpha away when asked for RGB, where the
    // stored colour is wanted.
    png.image.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = width;
    image.height = height;
    image.channels = 4;
    // PNG_IMAGE_SIZE is worked out from the format, so the format must be set before this line.
    image.pixels.resize(PNG_IMAGE_SIZE(png.image));
    if (!png_image_finish_read(&png.image, nullptr, image.pixels.data(), static_cast<png_int_32>(image.Stride()),
                               nullptr)) {
        SetError(error, std::string("PNG: ") + png.image.message);
        return std::nullopt;
    }
    // Converting afterwards keeps the stored colour: a fully transparent red pixel (255, 0, 0, 0)
    // becomes (255, 0, 0) with 3 channels.
    if (channels != 4) return ImageCodec::ConvertChannels(image, channels);
    return image;
}

} // namespace

// The functions that read an Image's pixels check this first. The exact match of buffer and size
// keeps their row and pixel offsets inside the buffer.
bool Image::IsValid() const
{
    return width > 0 && height > 0 && ValidChannels(channels) &&
           pixels.size() == Stride() * static_cast<size_t>(height);
}

// Compares signatures only, so a match does not mean the rest is intact. Each length test comes
// before the bytes are read, and shorter input ends as Unknown.
ImageFormat ImageCodec::DetectFormat(std::span<const uint8_t> bytes)
{
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return ImageFormat::Jpeg;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return ImageFormat::Png;
    return ImageFormat::Unknown;
}

// Reads the header alone and does not apply kMaxPixels, so it can report a size for a picture that
// Decode refuses.
std::optional<ImageInfo> ImageCodec::ReadInfo(std::span<const uint8_t> bytes, std::string* error)
{
    switch (DetectFormat(bytes)) {
    case ImageFormat::Jpeg: {
        TjHandle handle;
        auto header = OpenJpeg(handle, bytes, error);
        if (!header) return std::nullopt;
        return ImageInfo{header->width, header->height, ImageFormat::Jpeg};
    }
    case ImageFormat::Png: {
        PngImage png;
        if (!BeginPng(png, bytes, error)) return std::nullopt;
        if (png.image.width > 0x7fffffffu || png.image.height > 0x7fffffffu) {
            SetError(error, "PNG: image too large");
            return std::nullopt;
        }
        return ImageInfo{static_cast<int>(png.image.width), static_cast<int>(png.image.height), ImageFormat::Png};
    }
    case ImageFormat::Unknown:
        break;
    }
    SetError(error, bytes.empty() ? "no image data" : "unknown image format");
    return std::nullopt;
}

std::optional<Image> ImageCodec::Decode(std::span<const uint8_t> bytes, int channels, std::string* error)
{
    return DecodeScaled(bytes, 0, 0, false, channels, error);
}

// Without exact, the result may be larger than the target: a JPEG comes at the scale ChooseScale
// picked, a PNG at full size. The exact flag has no effect unless both target sides are positive.
std::optional<Image> ImageCodec::DecodeScaled(std::span<const uint8_t> bytes, int targetWidth, int targetHeight,
                                              bool exact, int channels, std::string* error)
{
    if (!ValidChannels(channels)) {
        SetError(error, "unsupported channel count " + std::to_string(channels));
        return std::nullopt;
    }
    // One positive target side is enough to switch limits. This one bounds the picture as decoded;
    // the exact size is checked separately against kMaxPixels.
    const int64_t maxPixels = targetWidth > 0 || targetHeight > 0 ? kMaxScaledPixels : kMaxPixels;
    std::optional<Image> image;
    switch (DetectFormat(bytes)) {
    case ImageFormat::Jpeg: image = DecodeJpeg(bytes, targetWidth, targetHeight, channels, maxPixels, error); break;
    case ImageFormat::Png: image = DecodePng(bytes, channels, maxPixels, error); break;
    case ImageFormat::Unknown:
        SetError(error, bytes.empty() ? "no image data" : "unknown image format");
        return std::nullopt;
    }
    // A failed decoder leaves image empty, which skips this step and keeps the decoder's own
    // message.
    if (image && exact && targetWidth > 0 && targetHeight > 0 &&
        (image->width != targetWidth || image->height != targetHeight)) {
        if (!SizeAllowed(targetWidth, targetHeight)) {
            SetError(error, "target size too large");
            return std::nullopt;
        }
        // This also enlarges a picture smaller than the target, and it scales the sides
        // separately, so the proportions may change.
        image = Resize(*image, targetWidth, targetHeight);
    }
    return image;
}

// Predicts the size DecodeScaled gives without exact, so both must keep using the same ChooseScale
// and TJSCALED steps. A PNG reports its full size, since its decoder does not scale.
std::optional<ImageInfo> ImageCodec::ScaledSize(std::span<const uint8_t> bytes, int targetWidth, int targetHeight,
                                                std::string* error)
{
    auto info = ReadInfo(bytes, error);
    if (!info || info->format != ImageFormat::Jpeg) return info;
    tjscalingfactor scale = ChooseScale(info->width, info->height, targetWidth, targetHeight);
    info->width = TJSCALED(info->width, scale);
    info->height = TJSCALED(info->height, scale);
    return info;
}

std::optional<std::vector<uint8_t>> ImageCodec::EncodePng(const Image& image, std::string* error)
{
    if (!image.IsValid()) {
        SetError(error, "PNG: invalid image");
        return std::nullopt;
    }
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format =
        image.channels == 1 ? PNG_FORMAT_GRAY : (image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA);
    png_alloc_size_t size = 0;
    png_int_32 stride = static_cast<png_int_32>(image.Stride());
    // With a null buffer libpng only works out the size needed; the second call then writes into a
    // buffer of that size.
    if (!png_image_write_to_memory(&png.image, nullptr, &size, 0, image.pixels.data(), stride, nullptr)) {
        SetError(error, std::string("PNG: ") + png.image.message);
        return std::nullopt;
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, image.pixels.data(), stride, nullptr)) {
        SetError(error, std::string("PNG: ") + png.image.message);
        return std::nullopt;
    }
    // The second call stores the number of bytes written in size, and the vector is cut to it.
    out.resize(size);
    return out;
}

std::optional<std::vector<uint8_t>> ImageCodec::EncodeJpeg(const Image& image, int quality, std::string* error)
{
    if (!image.IsValid()) {
        SetError(error, "JPEG: invalid image");
        return std::nullopt;
    }
    TjHandle handle(tjInitCompress());
    if (!handle) {
        SetError(error, "JPEG: cannot create an encoder");
        return std::nullopt;
    }
    // Out-of-range quality is pulled in, not refused: 0 becomes 1 and 250 becomes 100.
    quality = std::clamp(quality, 1, 100);
    // JPEG stores no alpha, so the fourth byte of RGBA pixels is dropped.
    int pixelFormat = image.channels == 1 ? TJPF_GRAY : (image.channels == 3 ? TJPF_RGB : TJPF_RGBA);
    // From quality 90 up, colour keeps its full resolution; below that it is halved in both
    // directions. Gray has no colour planes to reduce.
    int subsampling = image.channels == 1 ? TJSAMP_GRAY : (quality >= 90 ? TJSAMP_444 : TJSAMP_420);
    // A null buffer makes TurboJPEG allocate the output itself.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    int rc = tjCompress2(handle.get(), image.pixels.data(), image.width, static_cast<int>(image.Stride()), image.height,
                         pixelFormat, &buffer, &size, subsampling, quality, 0);
    // Ownership is taken before rc is tested, so a buffer allocated ahead of a failure is freed as
    // well. It must go back through tjFree, the library's own release call.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(buffer, [](unsigned char* p) { tjFree(p); });
    if (rc != 0) {
        SetError(error, std::string("JPEG: ") + tjGetErrorStr2(handle.get()));
        return std::nullopt;
    }
    return std::vector<uint8_t>(buffer, buffer + size);
}

// Bilinear: each output pixel blends at most four neighbouring source pixels, whatever the scale.
// An invalid image or a refused size returns an Image with nothing filled in and no message.
Image ImageCodec::Resize(const Image& image, int width, int height)
{
    Image out;
    if (!image.IsValid() || width <= 0 || height <= 0 || !SizeAllowed(width, height)) return out;
    out.width = width;
    out.height = height;
    out.channels = image.channels;
    out.pixels.resize(out.Stride() * static_cast<size_t>(height));
    const int c = image.channels;
    const double scaleX = static_cast<double>(image.width) / width;
    const double scaleY = static_cast<double>(image.height) / height;
    // The columns' source offsets and weights are the same on every row.
    struct Column {
        size_t left, right;
        double weight;
    };
    std::vector<Column> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        // Lines up pixel centres instead of corners. Shrinking 4 columns to 2, x = 0 maps to 0.5 *
        // 2 - 0.5 = 0.5, midway between columns 0 and 1. Enlarging 2 to 4, x = 0 maps to -0.25,
        // which is clamped to 0.
        double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, static_cast<double>(image.width - 1));
        int x0 = static_cast<int>(sx);
        // In the last column both neighbours are the same pixel, so nothing past the row's end is
        // read; y1 does the same for the last row.
        int x1 = std::min(x0 + 1, image.width - 1);
        columns[static_cast<size_t>(x)] = {static_cast<size_t>(x0) * c, static_cast<size_t>(x1) * c, sx - x0};
    }
    for (int y = 0; y < height; ++y) {
        double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, static_cast<double>(image.height - 1));
        int y0 = static_cast<int>(sy);
        int y1 = std::min(y0 + 1, image.height - 1);
        double fy = sy - y0;
        const uint8_t* row0 = image.pixels.data() + image.Stride() * static_cast<size_t>(y0);
        const uint8_t* row1 = image.pixels.data() + image.Stride() * static_cast<size_t>(y1);
        uint8_t* dst = out.pixels.data() + out.Stride() * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            const Column& column = columns[static_cast<size_t>(x)];
            const double fx = column.weight;
            for (int k = 0; k < c; ++k) {
                double top = row0[column.left + k] * (1.0 - fx) + row0[column.right + k] * fx;
                double bottom = row1[column.left + k] * (1.0 - fx) + row1[column.right + k] * fx;
                double v = std::clamp(top * (1.0 - fy) + bottom * fy, 0.0, 255.0);
                // Half away from zero, as lround does, without its call.
                int rounded = static_cast<int>(v);
                // The cast truncates, and v is never negative here, so 127.5 becomes 127 and is
                // then raised to 128. The clamp above keeps the result within a byte.
                if (v - rounded >= 0.5) ++rounded;
                dst[x * c + k] = static_cast<uint8_t>(rounded);
            }
        }
    }
    return out;
}

// Swaps rows in place from the outside in, with one spare row of memory. With 5 rows, 0 and 4
// swap, then 1 and 3, and row 2 stays.
void ImageCodec::FlipVertically(Image& image)
{
    if (!image.IsValid()) return;
    const size_t stride = image.Stride();
    std::vector<uint8_t> tmp(stride);
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = image.pixels.data() + stride * static_cast<size_t>(top);
        uint8_t* b = image.pixels.data() + stride * static_cast<size_t>(bottom);
        std::memcpy(tmp.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, tmp.data(), stride);
    }
}

// An invalid image or unsupported count gives an empty Image; an equal count gives a plain copy.
Image ImageCodec::ConvertChannels(const Image& image, int channels)
{
    if (!image.IsValid() || !ValidChannels(channels)) return {};
    if (channels == image.channels) return image;
    Image out;
    out.width = image.width;
    out.height = image.height;
    out.channels = channels;
    size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    out.pixels.resize(count * static_cast<size_t>(channels));
    const int sc = image.channels;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = image.pixels.data() + i * sc;
        uint8_t* d = out.pixels.data() + i * channels;
        // Gray is repeated in all three colours, and a source without alpha counts as opaque.
        uint8_t r = s[0], g = sc >= 3 ? s[1] : s[0], b = sc >= 3 ? s[2] : s[0];
        uint8_t a = sc == 4 ? s[3] : 255;
        if (channels == 1) {
            // Luma weights in thousandths that add up to 1000, with 500 added for rounding: white
            // gives 255500 / 1000 = 255, pure red 76745 / 1000 = 76. Alpha is ignored.
            d[0] = static_cast<uint8_t>((299 * r + 587 * g + 114 * b + 500) / 1000);
        } else {
            d[0] = r;
            d[1] = g;
            d[2] = b;
            if (channels == 4) d[3] = a;
        }
    }
    return out;
}

} // namespace imaging
