/*
 * Builds pictures in memory, encodes them with ImageCodec and checks what decoding, header
 * reading, scaling, resizing and flipping make of them. Gradient feeds the lossy JPEG cases and
 * Noise the exact comparisons, both on a buffer from Blank; Jpeg and Png turn such pictures into
 * file bytes. The size-limit tests overwrite the dimensions in a valid file's header, so a small
 * file declares a huge picture.
 */
#include "imaging/ImageCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <vector>

using namespace imaging;

namespace {

Image Blank(int width, int height, int channels)
{
    Image image;
    image.width = width;
    image.height = height;
    image.channels = channels;
    // Rows have no padding: 13 x 7 with 3 channels gives a stride of 39 and 273 bytes.
    image.pixels.resize(image.Stride() * height);
    return image;
}

// Smooth gradient, so lossy JPEG stays close to the source.
Image Gradient(int width, int height, int channels)
{
    Image image = Blank(width, height, channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.pixels[y * image.Stride() + x * channels];
            // Red grows across the width and green down the height: at width 64, x = 63 gives 63 *
            // 255 / 63 = 255. The max keeps a side of one pixel from dividing by zero.
            uint8_t values[4] = {static_cast<uint8_t>(x * 255 / std::max(1, width - 1)),
                                 static_cast<uint8_t>(y * 255 / std::max(1, height - 1)), 128,
                                 static_cast<uint8_t>(255 - x)};
            // Copies only as many values as there are channels, so a gray picture gets the
            // horizontal ramp alone.
            for (int c = 0; c < channels; ++c) p[c] = values[c];
        }
    }
    return image;
}

// Every byte distinct enough that a swapped row or channel shows.
Image Noise(int width, int height, int channels)
{
    Image image = Blank(width, height, channels);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    uint32_t state = 12345;
    for (uint8_t& b : image.pixels) {
        // Unsigned arithmetic wraps at 2^32. The byte is taken from bits 16 to 23 because the
        // lowest bits of such a generator repeat after a short period.
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    return image;
}

std::vector<uint8_t> Jpeg(int width, int height, int quality = 90)
{
    auto bytes = ImageCodec::EncodeJpeg(Gradient(width, height, 3), quality);
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and does not
    // compile in a function that returns one. After a failed encode the caller gets an empty
    // vector.
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

std::vector<uint8_t> Png(const Image& image)
{
    auto bytes = ImageCodec::EncodePng(image);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

} // namespace

TEST(ImageCodec, PngRoundTripIsExactForEveryChannelCount)
{
    for (int channels : {1, 3, 4}) {
        // An RGB row of 13 pixels is 39 bytes, not a multiple of four, so padding left between
        // rows would show as a difference.
        Image source = Noise(13, 7, channels);
        std::vector<uint8_t> bytes = Png(source);
        EXPECT_EQ(ImageCodec::DetectFormat(bytes), ImageFormat::Png);
        auto decoded = ImageCodec::Decode(bytes, channels);
        ASSERT_TRUE(decoded.has_value()) << channels;
        EXPECT_EQ(decoded->width, 13);
        EXPECT_EQ(decoded->height, 7);
        EXPECT_EQ(decoded->channels, channels);
        EXPECT_EQ(decoded->pixels, source.pixels) << channels;
    }
}

TEST(ImageCodec, DecodeConvertsChannels)
{
    Image rgba = Noise(4, 3, 4);
    auto rgb = ImageCodec::Decode(Png(rgba), 3);
    ASSERT_TRUE(rgb.has_value());
    ASSERT_EQ(rgb->pixels.size(), 4u * 3u * 3u);
    // Checks red and blue of the 12 pixels, which would trade places if the channel order were
    // reversed. Pixel i starts at 3 * i in RGB and at 4 * i in RGBA.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(rgb->pixels[i * 3 + 0], rgba.pixels[i * 4 + 0]);
        EXPECT_EQ(rgb->pixels[i * 3 + 2], rgba.pixels[i * 4 + 2]);
    }
    Image gray = Noise(4, 3, 1);
    auto expanded = ImageCodec::Decode(Png(gray), 4);
    ASSERT_TRUE(expanded.has_value());
    // Gray is repeated into the colour channels, seen here in green, and the added alpha is
    // opaque.
    EXPECT_EQ(expanded->pixels[1], gray.pixels[0]);
    EXPECT_EQ(expanded->pixels[3], 255);

    std::string error;
    // The PNG itself is sound; the request for two channels is what gets refused.
    EXPECT_FALSE(ImageCodec::Decode(Png(gray), 2, &error).has_value());
    EXPECT_FALSE(error.empty());
}

TEST(ImageCodec, JpegRoundTripStaysCloseAndTopRowComesFirst)
{
    Image source = Gradient(64, 48, 3);
    auto bytes = ImageCodec::EncodeJpeg(source, 95);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ImageCodec::DetectFormat(*bytes), ImageFormat::Jpeg);
    auto decoded = ImageCodec::Decode(*bytes, 4);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 64);
    ASSERT_EQ(decoded->height, 48);
    // Largest difference over the three colour channels. The decoded index steps by 4 and the
    // source index by 3, because the decode added alpha.
    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(decoded->pixels[(y * 64 + x) * 4 + c] - source.pixels[(y * 64 + x) * 3 + c]));
    EXPECT_LE(worst, 8);
    EXPECT_EQ(decoded->pixels[3], 255);
    // Green grows downwards: the first row is the top.
    EXPECT_LT(decoded->pixels[1], 20);
    // Row 47 is the last one: its first pixel starts at byte 47 * 64 * 4 = 12032, and its green
    // was 255 in the source.
    EXPECT_GT(decoded->pixels[(47 * 64) * 4 + 1], 235);
}

TEST(ImageCodec, ReadInfoWithoutDecoding)
{
    auto jpeg = ImageCodec::ReadInfo(Jpeg(40, 30));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->width, 40);
    EXPECT_EQ(jpeg->height, 30);
    EXPECT_EQ(jpeg->format, ImageFormat::Jpeg);
    auto png = ImageCodec::ReadInfo(Png(Noise(5, 9, 4)));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 5);
    EXPECT_EQ(png->height, 9);
    EXPECT_EQ(png->format, ImageFormat::Png);

    std::string error;
    std::vector<uint8_t> text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(ImageCodec::ReadInfo(text, &error).has_value());
    EXPECT_EQ(error, "unknown image format");
    // The same string is passed again, so the next check also shows that a new failure replaces
    // the earlier text.
    EXPECT_FALSE(ImageCodec::Decode(std::vector<uint8_t>{}, 4, &error).has_value());
    EXPECT_EQ(error, "no image data");
}

TEST(ImageCodec, TruncatedOrDamagedDataIsRefused)
{
    Image source = Noise(32, 32, 4);
    struct Case { const char* name; std::vector<uint8_t> bytes; size_t trailer; };
    // A PNG cut only inside its 12-byte end chunk still holds every pixel.
    std::vector<Case> cases{{"jpeg", Jpeg(32, 32), 0}, {"png", Png(source), 12}};
    for (const Case& c : cases) {
        // Tries each length from an empty file to one byte short of the whole.
        for (size_t length = 0; length < c.bytes.size(); ++length) {
            std::vector<uint8_t> cut(c.bytes.begin(), c.bytes.begin() + length);
            std::string error;
            auto image = ImageCodec::Decode(cut, 4, &error);
            // With a trailer of 0 each JPEG cut must be refused. A PNG cut within its last 12
            // bytes may be refused or decoded, but a decode must then give all the pixels.
            if (length < c.bytes.size() - c.trailer) {
                EXPECT_FALSE(image.has_value()) << c.name << " cut at " << length;
                EXPECT_FALSE(error.empty());
            } else if (image) {
                // Only PNG cuts get here, and PNG is lossless, so an exact comparison holds.
                EXPECT_EQ(image->pixels, source.pixels);
            }
        }
        // Flipped bytes across the body must not crash; the answer is a refusal or a whole image.
        for (size_t at = 0; at < c.bytes.size(); at += 7) {
            // Starts from a fresh copy each time, so one byte is wrong per attempt.
            std::vector<uint8_t> damaged = c.bytes;
            damaged[at] ^= 0x5a;
            auto image = ImageCodec::Decode(damaged, 4);
            // Damaged data may still decode to other pixel values, so only the agreement of buffer
            // and dimensions is checked.
            if (image) {
                EXPECT_TRUE(image->IsValid()) << c.name << " damaged at " << at;
            }
        }
    }
}

TEST(ImageCodec, ScaledJpegDecodeUsesTheSmallestFactorThatStillCoversTheTarget)
{
    std::vector<uint8_t> bytes = Jpeg(400, 300);
    struct Case { int targetW, targetH, w, h; };
    // Scaled sides round up: 3/8 of 400 x 300 is 150 x 112.5, giving 150 x 113. For a target width
    // of 101, 2/8 gives 100 columns, one too few, so 3/8 is used.
    for (const Case& c : std::vector<Case>{{0, 0, 400, 300},
                                           {100, 75, 100, 75},   // 1/4
                                           {101, 75, 150, 113},  // 3/8
                                           {200, 150, 200, 150}, // 1/2
                                           {201, 10, 250, 188},  // 5/8
                                           {1, 1, 50, 38},       // 1/8
                                           {50, 0, 50, 38},
                                           {0, 226, 350, 263},   // 3/4 gives 225 rows, 7/8 is needed
                                           {1000, 1000, 400, 300}}) {
        auto image = ImageCodec::DecodeScaled(bytes, c.targetW, c.targetH);
        ASSERT_TRUE(image.has_value());
        // ScaledSize must announce the same size that the decode then produces, rounding included.
        auto size = ImageCodec::ScaledSize(bytes, c.targetW, c.targetH);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, image->width);
        EXPECT_EQ(size->height, image->height);
        // The source size caps the demand because a decode does not enlarge: 1000 x 1000 still
        // gives 400 x 300. A target of 0 makes the check hold for any size, which leaves that side
        // free.
        EXPECT_GE(image->width, std::min(c.targetW, 400));
        EXPECT_GE(image->height, std::min(c.targetH, 300));
        EXPECT_EQ(image->width, c.w) << c.targetW << "x" << c.targetH;
        EXPECT_EQ(image->height, c.h) << c.targetW << "x" << c.targetH;
        EXPECT_TRUE(image->IsValid());
    }
    // 1/8 would give 50 x 38, too small, so 2/8 gives 100 x 75, which is then resized to 64 x 64
    // without keeping the 4:3 proportions.
    auto exact = ImageCodec::DecodeScaled(bytes, 64, 64, true);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->width, 64);
    EXPECT_EQ(exact->height, 64);
}

TEST(ImageCodec, ScaledPngDecodeResizesOnlyWhenAskedForExactSize)
{
    std::vector<uint8_t> bytes = Png(Noise(40, 20, 4));
    // The target is smaller than the picture, yet without exact the PNG keeps its full 40 x 20.
    auto full = ImageCodec::DecodeScaled(bytes, 10, 10);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->width, 40);
    EXPECT_EQ(full->height, 20);
    auto exact = ImageCodec::DecodeScaled(bytes, 10, 5, true);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(exact->width, 10);
    EXPECT_EQ(exact->height, 5);
    EXPECT_TRUE(exact->IsValid());
}

TEST(ImageCodec, BilinearResizeAndFlip)
{
    // Halving averages each 2x2 block.
    Image src;
    src.width = 4;
    src.height = 2;
    src.channels = 1;
    // Two rows of four. The left block 0, 100, 200, 100 averages to 100 and the right block 10,
    // 10, 30, 50 to 25.
    src.pixels = {0, 100, 10, 10, 200, 100, 30, 50};
    Image half = ImageCodec::Resize(src, 2, 1);
    ASSERT_TRUE(half.IsValid());
    EXPECT_EQ(half.pixels, (std::vector<uint8_t>{100, 25}));

    // Doubling interpolates between neighbours and keeps the edges.
    Image row;
    row.width = 2;
    row.height = 1;
    row.channels = 1;
    row.pixels = {0, 200};
    Image wide = ImageCodec::Resize(row, 4, 1);
    // The expected values follow from sampling at pixel centres, (x + 0.5) / 2 - 0.5: -0.25, 0.25,
    // 0.75 and 1.25. The outer two are held to the edge pixels, the inner two give 50 and 150.
    EXPECT_EQ(wide.pixels, (std::vector<uint8_t>{0, 50, 150, 200}));
    EXPECT_FALSE(ImageCodec::Resize(row, 0, 1).IsValid());

    Image tall = Noise(3, 3, 3);
    Image flipped = tall;
    ImageCodec::FlipVertically(flipped);
    // A row is 3 pixels of 3 channels, 9 bytes, so the first row must land at offset 18 while the
    // middle row stays at 9.
    EXPECT_TRUE(std::equal(tall.pixels.begin(), tall.pixels.begin() + 9, flipped.pixels.begin() + 18));
    EXPECT_TRUE(std::equal(tall.pixels.begin() + 9, tall.pixels.begin() + 18, flipped.pixels.begin() + 9));
    ImageCodec::FlipVertically(flipped);
    EXPECT_EQ(flipped.pixels, tall.pixels);
}

TEST(ImageCodec, EncodingRefusesInvalidImages)
{
    Image bad;
    bad.width = 4;
    bad.height = 4;
    bad.channels = 4;
    // 4 x 4 pixels of 4 channels need 64 bytes, so an encoder trusting the dimensions would read
    // past these 10.
    bad.pixels.resize(10);
    std::string error;
    EXPECT_FALSE(ImageCodec::EncodePng(bad, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageCodec::EncodeJpeg(bad, 80).has_value());
}

TEST(ImageCodec, HugeDeclaredSizesAreRefusedBeforeAllocating)
{
    std::vector<uint8_t> jpeg = Jpeg(16, 16);
    // Starts after the two-byte marker that opens the file; the bound keeps i + 8 inside the
    // buffer. After the frame marker come two length bytes and one precision byte, so height is at
    // i + 5 and width at i + 7.
    for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) { // start of frame: height, width
            // 0xea60 is 60000, so the header declares 3.6 billion pixels against a kMaxPixels of
            // 2^27, about 134 million.
            jpeg[i + 5] = 0xea;
            jpeg[i + 6] = 0x60;
            jpeg[i + 7] = 0xea;
            jpeg[i + 8] = 0x60;
            break;
        }
    }
    // Reading the header still succeeds: the pixel limit applies to decoding, not to ReadInfo.
    auto info = ImageCodec::ReadInfo(jpeg);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 60000);
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode(jpeg, 4, &error).has_value());
    EXPECT_EQ(error, "JPEG: image too large");

    // Same for a PNG header, with its checksum fixed so only the size is wrong.
    std::vector<uint8_t> png = Png(Noise(16, 16, 4));
    const uint8_t big[8] = {0, 0, 0xea, 0x60, 0, 0, 0xea, 0x60};
    // An 8-byte signature, a 4-byte chunk length and a 4-byte chunk type come first, so width is
    // at 16 and height at 20, both high byte first.
    std::copy(big, big + 8, png.begin() + 16);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right after them at 29. Left stale, it could cause the refusal instead of the size.
    uLong crc = crc32(0L, png.data() + 12, 17);
    png[29] = static_cast<uint8_t>(crc >> 24);
    png[30] = static_cast<uint8_t>(crc >> 16);
    png[31] = static_cast<uint8_t>(crc >> 8);
    png[32] = static_cast<uint8_t>(crc);
    info = ImageCodec::ReadInfo(png);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->height, 60000);
    EXPECT_FALSE(ImageCodec::Decode(png, 4, &error).has_value());
    EXPECT_EQ(error, "PNG: image too large");
}

namespace {

// The same small file with its header declaring another size (PNG with its checksum mended).
std::vector<uint8_t> Declaring(std::vector<uint8_t> bytes, int width, int height)
{
    if (ImageCodec::DetectFormat(bytes) == ImageFormat::Jpeg) {
        for (size_t i = 2; i + 8 < bytes.size(); ++i) {
            if (bytes[i] == 0xff && bytes[i + 1] == 0xc0) { // start of frame: height, width
                // JPEG keeps each side in 16 bits, so a value above 65535 would lose its upper
                // bits here.
                bytes[i + 5] = static_cast<uint8_t>(height >> 8);
                bytes[i + 6] = static_cast<uint8_t>(height);
                bytes[i + 7] = static_cast<uint8_t>(width >> 8);
                bytes[i + 8] = static_cast<uint8_t>(width);
                break;
            }
        }
        return bytes;
    }
    // PNG keeps each side in four bytes: 8192 becomes 0, 0, 0x20, 0.
    const uint8_t size[8] = {static_cast<uint8_t>(width >> 24),  static_cast<uint8_t>(width >> 16),
                             static_cast<uint8_t>(width >> 8),   static_cast<uint8_t>(width),
                             static_cast<uint8_t>(height >> 24), static_cast<uint8_t>(height >> 16),
                             static_cast<uint8_t>(height >> 8),  static_cast<uint8_t>(height)};
    std::copy(size, size + 8, bytes.begin() + 16);
    uLong crc = crc32(0L, bytes.data() + 12, 17);
    // The shifts run 24, 16, 8, 0, which stores the high byte first.
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

} // namespace

// A decode for a reference size stops at the largest picture the home shows, before allocating:
// a small file declaring 65500 x 65500 would otherwise decode at 8188 x 8188 even at 1/8.
TEST(ImageCodec, ScaledDecodesAreLimitedToTheLargestShownPicture)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int target;
    };
    const std::vector<uint8_t> jpeg = Declaring(Jpeg(16, 16), 65500, 65500);
    // 8192 x 8192 is 2^26 pixels, within kMaxPixels but four times kMaxScaledPixels, so it is the
    // scaled limit that must refuse it.
    const std::vector<uint8_t> png = Declaring(Png(Noise(16, 16, 4)), 8192, 8192);
    const Case cases[] = {
        {"JPEG bomb, thumbnail", jpeg, 256},
        {"JPEG bomb, largest gallery size", jpeg, 1024},
        {"JPEG bomb, largest shown size", jpeg, ImageCodec::kMaxShownSide},
        {"PNG 8192 x 8192, thumbnail", png, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = ImageCodec::ReadInfo(c.file);
        ASSERT_TRUE(info.has_value());
        EXPECT_GT(int64_t{info->width} * info->height, ImageCodec::kMaxScaledPixels);
        std::string error;
        EXPECT_FALSE(ImageCodec::DecodeScaled(c.file, c.target, c.target, false, 4, &error).has_value());
        // Searches for the shared part of the message, since each format puts its own name in
        // front.
        EXPECT_NE(error.find("image too large"), std::string::npos) << error;
    }

    // A picture that fits the limit once scaled still decodes, to at least the target.
    const std::vector<uint8_t> photo = Jpeg(4096 * 2, 64);
    // A target height of 8 allows 1/8, which turns 8192 x 64 into 1024 x 8.
    auto scaled = ImageCodec::DecodeScaled(photo, 256, 8);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_GE(scaled->width, 256);
    EXPECT_LE(int64_t{scaled->width} * scaled->height, ImageCodec::kMaxScaledPixels);
}
