/*
 * Exercises Texture2D from creation to release of its readable pixels: storage sizes, channel
 * order, image files, mip levels, wrapping and resizing. Tests fill a small texture, put it
 * through one operation, then compare pixels, raw bytes or update counts. Refused calls are
 * checked on two sides: the return value or empty result, and the error that TakeErrors hands
 * back. Taking the errors also empties the list, so a test must collect them before it counts the
 * next ones.
 */
#include "engine/render/Texture2D.h"

#include "RenderTestSupport.h"
#include "imaging/ImageCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace engine;

namespace {

class Texture2DTest : public RenderTest {};

// Distinct bytes per pixel so swapped rows or channels show.
Color32 Pattern(int x, int y) { return Color32(static_cast<uint8_t>(10 + x * 40), static_cast<uint8_t>(20 + y * 70), static_cast<uint8_t>(x * y * 9), static_cast<uint8_t>(255 - x - y)); }

// Pixels are pushed with x running fastest, so texel (x, y) sits at index y * w + x, bottom row
// first. The check is an EXPECT because gtest's ASSERT macros return without a value and can't be
// used in a function that returns one.
Ref<Texture2D> Patterned(int w, int h, TextureFormat format = TextureFormat::RGBA32, bool mips = false)
{
    Ref<Texture2D> tex = Object::New<Texture2D>(w, h, format, mips);
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.push_back(Pattern(x, y));
    EXPECT_TRUE(tex->SetPixels32(pixels));
    return tex;
}

} // namespace

TEST_F(Texture2DTest, RawDataSizeFollowsFormatAndMipChain)
{
    // The byte counts cover all levels. Each level halves both sides, rounding down but not below
    // 1: 5 x 2 Alpha8 gives 10, then 2 x 1 = 2, then 1. Block formats round up to whole 4 x 4
    // blocks: 5 x 5 ETC2_RGBA8 needs 2 x 2 blocks of 16 bytes, 64 in all, and the 2 x 2 and 1 x 1
    // levels of ASTC_4x4 still take 16 bytes each.
    struct Case { int w, h; TextureFormat format; bool mips; size_t bytes; int mipCount; };
    for (const Case& c : std::vector<Case>{
             {4, 4, TextureFormat::RGBA32, false, 64, 1},
             {4, 4, TextureFormat::RGBA32, true, 64 + 16 + 4, 3},
             {3, 3, TextureFormat::RGB24, true, 27 + 3, 2},
             {5, 2, TextureFormat::Alpha8, true, 10 + 2 + 1, 3},
             {2, 2, TextureFormat::RGBAFloat, false, 64, 1},
             {2, 2, TextureFormat::RGB565, false, 8, 1},
             {8, 8, TextureFormat::DXT1, false, 32, 1},
             {5, 5, TextureFormat::ETC2_RGBA8, false, 64, 1},
             {8, 8, TextureFormat::ASTC_4x4, true, 64 + 16 + 16 + 16, 4},
         }) {
        Ref<Texture2D> tex = Object::New<Texture2D>(c.w, c.h, c.format, c.mips);
        EXPECT_EQ(tex->GetRawTextureData().size(), c.bytes) << TextureFormatInfo::Name(c.format);
        EXPECT_EQ(tex->mipmapCount(), c.mipCount) << TextureFormatInfo::Name(c.format);
        // One byte too many is enough for a refusal; the size must match exactly, not merely
        // suffice.
        std::vector<uint8_t> wrong(c.bytes + 1, 7);
        EXPECT_FALSE(tex->LoadRawTextureData(wrong));
        EXPECT_EQ(TakeErrors().size(), 1u);
        std::vector<uint8_t> right(c.bytes, 7);
        EXPECT_TRUE(tex->LoadRawTextureData(right));
        EXPECT_EQ(tex->GetRawTextureData()[0], 7);
    }
}

TEST_F(Texture2DTest, SwappedRawDataTradesBuffersOnlyAtTheTexturesSize)
{
    Ref<Texture2D> tex = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    tex->SetPixel(0, 0, Color32(9, 9, 9, 9));
    // 2 x 2 RGBA32 needs 16 bytes, so this buffer is one short.
    std::vector<uint8_t> wrong(15, 7);
    EXPECT_FALSE(tex->SwapRawTextureData(wrong));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(wrong, std::vector<uint8_t>(15, 7)) << "a refused buffer is left to its owner";
    EXPECT_EQ(tex->GetRawTextureData()[0], 9);

    std::vector<uint8_t> picture(16, 7);
    ASSERT_TRUE(tex->SwapRawTextureData(picture));
    EXPECT_EQ(tex->GetRawTextureData()[0], 7);
    ASSERT_EQ(picture.size(), 16u);
    EXPECT_EQ(picture[0], 9) << "the earlier pixels come back for reuse";

    // The second argument gives up CPU access. The buffer still has the right 16 bytes, so the
    // refusal below can only come from readability.
    tex->Apply(false, true);
    EXPECT_FALSE(tex->SwapRawTextureData(picture)) << "not readable any more";
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Texture2DTest, RawBytesAreInTheFormatsChannelOrder)
{
    Ref<Texture2D> argb = Object::New<Texture2D>(1, 1, TextureFormat::ARGB32, false);
    // Read as A, R, G, B: the leading 255 is alpha, and 0, 51, 102 are red, green and blue.
    const uint8_t bytes[] = {255, 0, 51, 102};
    ASSERT_TRUE(argb->LoadRawTextureData(bytes));
    EXPECT_EQ(Color32(argb->GetPixel(0, 0)), Color32(0, 51, 102, 255));

    Ref<Texture2D> bgra = Object::New<Texture2D>(1, 1, TextureFormat::BGRA32, false);
    bgra->SetPixel(0, 0, Color32(1, 2, 3, 4));
    std::span<const uint8_t> raw = bgra->GetRawTextureData();
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.end()), (std::vector<uint8_t>{3, 2, 1, 4}));

    Ref<Texture2D> half = Object::New<Texture2D>(1, 1, TextureFormat::RGBAHalf, false);
    // A half float holds 0.5, 2 and -1.25 exactly, and values outside 0 to 1 must not be clamped.
    // One third has no exact half, hence the tolerance on alpha.
    half->SetPixel(0, 0, Color(0.5f, 2.0f, -1.25f, 1.0f / 3.0f));
    Color back = half->GetPixel(0, 0);
    EXPECT_FLOAT_EQ(back.r, 0.5f);
    EXPECT_FLOAT_EQ(back.g, 2.0f);
    EXPECT_FLOAT_EQ(back.b, -1.25f);
    EXPECT_NEAR(back.a, 1.0f / 3.0f, 1e-3f);

    // Texels of a block-compressed format can't be read one by one, so the call answers with an
    // empty list and logs an error.
    Ref<Texture2D> compressed = Object::New<Texture2D>(4, 4, TextureFormat::DXT5, false);
    EXPECT_TRUE(compressed->GetPixels().empty());
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(Texture2DTest, PngRoundTripKeepsPixelsWithRowZeroAtTheBottom)
{
    Ref<Texture2D> tex = Patterned(3, 2);
    std::vector<uint8_t> png = tex->EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // In the file, the first row is the top: texture row 1.
    auto image = imaging::ImageCodec::Decode(png, 4);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels[0], Pattern(0, 1).r);
    EXPECT_EQ(image->pixels[1], Pattern(0, 1).g);
    // Three pixels of four channels make a row, so byte 12 starts the second row and byte 13 is
    // its green. Green tells the rows apart (20 for y 0, 90 for y 1); red depends on x alone.
    EXPECT_EQ(image->pixels[3 * 4 + 1], Pattern(0, 0).g);

    // Starts with another size and format, so the checks below pass only if loading replaces both.
    Ref<Texture2D> loaded = Object::New<Texture2D>(2, 2, TextureFormat::RGB24, false);
    uint64_t before = loaded->updateCount();
    ASSERT_TRUE(loaded->LoadImage(png));
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->height(), 2);
    EXPECT_EQ(loaded->format(), TextureFormat::RGBA32);
    EXPECT_EQ(loaded->mipmapCount(), 1);
    EXPECT_GT(loaded->updateCount(), before);
    EXPECT_EQ(loaded->GetPixels32(), tex->GetPixels32());
}

TEST_F(Texture2DTest, JpegLoadsAsRgb24AndKeepsTheMipChain)
{
    Ref<Texture2D> tex = Patterned(16, 16, TextureFormat::RGB24);
    std::vector<uint8_t> jpg = tex->EncodeToJPG(95);
    ASSERT_FALSE(jpg.empty());
    EXPECT_EQ(imaging::ImageCodec::DetectFormat(jpg), imaging::ImageFormat::Jpeg);

    Ref<Texture2D> loaded = Object::New<Texture2D>(2, 2);
    // The target was created with the default mip setting, so loading rebuilds a full chain: 16,
    // 8, 4, 2, 1 makes five levels. The second argument makes the texture non-readable once
    // loaded.
    ASSERT_TRUE(loaded->LoadImage(jpg, true));
    EXPECT_EQ(loaded->format(), TextureFormat::RGB24);
    EXPECT_EQ(loaded->width(), 16);
    EXPECT_EQ(loaded->mipmapCount(), 5);
    EXPECT_FALSE(loaded->isReadable());
    // Non-readable: CPU reads refused, the upload copy stays.
    EXPECT_TRUE(loaded->GetPixels().empty());
    ASSERT_NE(loaded->cpuPixels(), nullptr);
    Color corner = loaded->cpuPixels()->GetPixel(15, 0, 0);
    // JPEG is lossy, so the colour is compared within 0.06, about 15 steps of 255.
    EXPECT_NEAR(corner.r, Color(Pattern(15, 0)).r, 0.06f);
    EXPECT_FALSE(TakeErrors().empty());
}

TEST_F(Texture2DTest, CorruptImageIsRefusedAndTheTextureKept)
{
    Ref<Texture2D> tex = Patterned(2, 2);
    std::vector<uint8_t> png = tex->EncodeToPNG();
    // Half a PNG begins like a real one but ends early, while the five bytes below match no image
    // at all. Each failure logs one error and must leave size and pixels alone.
    png.resize(png.size() / 2);
    EXPECT_FALSE(tex->LoadImage(png));
    std::vector<uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_FALSE(tex->LoadImage(garbage));
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(Color32(tex->GetPixel(1, 1)), Pattern(1, 1));
}

TEST_F(Texture2DTest, ApplyRebuildsMipsAndMarksTheGpuCopy)
{
    Ref<Texture2D> tex = Object::New<Texture2D>(2, 2);
    const Color colours[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};
    // Only level 0 is written here. Apply averages the four texels into the 1 x 1 level: each
    // colour channel is 1 in two of them, so it comes to 0.5, and alpha stays 1.
    ASSERT_TRUE(tex->SetPixels(colours));
    uint64_t before = tex->updateCount();
    tex->Apply();
    EXPECT_EQ(tex->updateCount(), before + 1);
    EXPECT_EQ(Color32(tex->GetPixel(0, 0, 1)), Color32(128, 128, 128, 255)); // 127.5 rounds to even
    tex->Apply(false, true);
    EXPECT_FALSE(tex->isReadable());
    EXPECT_TRUE(tex->GetRawTextureData().empty());
    tex->SetPixel(0, 0, Color::black);
    // One error from the raw read and one from the write, both refused now that the texture isn't
    // readable.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Texture2DTest, BlocksAndWrapModes)
{
    Ref<Texture2D> tex = Patterned(4, 3);
    // Arguments are x, y, width, height. The block comes back row by row from its lower left, so
    // index 3 is its far corner, (2, 2).
    std::vector<Color> block = tex->GetPixels(1, 1, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(Color32(block[0]), Pattern(1, 1));
    EXPECT_EQ(Color32(block[3]), Pattern(2, 2));

    std::vector<Color> fill(4, Color::white);
    // Covers x 2 to 3 and y 0 to 1: (3, 1) is the last texel inside and (1, 0) lies just outside.
    EXPECT_TRUE(tex->SetPixels(2, 0, 2, 2, fill));
    EXPECT_EQ(tex->GetPixel(3, 1), Color::white);
    EXPECT_EQ(Color32(tex->GetPixel(1, 0)), Pattern(1, 0));
    EXPECT_FALSE(tex->SetPixels(3, 0, 2, 2, fill));         // outside
    EXPECT_FALSE(tex->SetPixels(0, 0, 2, 1, fill));         // wrong count
    EXPECT_TRUE(tex->GetPixels(0, 0, 5, 1).empty());        // outside
    EXPECT_EQ(TakeErrors().size(), 3u);

    struct Case { TextureWrapMode mode; int x; int expectedX; };
    for (const Case& c : std::vector<Case>{{TextureWrapMode::Repeat, 5, 1}, {TextureWrapMode::Repeat, -1, 3},
                                           {TextureWrapMode::Clamp, 9, 3}, {TextureWrapMode::Clamp, -4, 0},
                                           {TextureWrapMode::Mirror, 4, 3}, {TextureWrapMode::Mirror, -1, 0}}) {
        tex->SetWrapMode(c.mode);
        // Row 2 was not touched by the fill above, so its four texels still differ in red (10, 50,
        // 90, 130) and a wrong column shows. Mirror repeats the edge texel: x 4 reads 3, and x -1
        // reads 0.
        EXPECT_EQ(tex->GetPixel(c.x, 2), tex->GetPixel(c.expectedX, 2)) << static_cast<int>(c.mode) << " " << c.x;
    }
}

// RGBA32 and Alpha8 textures copy bytes and build their mip levels on bytes; ARGB32 goes through
// colours texel by texel. All must hold the same pixels on every level, blocks included.
TEST_F(Texture2DTest, Rgba32BlocksAndMipsMatchTheTexelByTexelPath)
{
    struct Case { int width, height, blockX, blockY, blockWidth, blockHeight; };
    // A fixed seed keeps the sequence the same between runs. The order in which the four channels
    // draw from it is up to the compiler, which does no harm because the three textures share the
    // same vectors.
    std::minstd_rand random(7);
    // Odd sizes make halving drop a row or column, and the blocks include a whole texture, a
    // single column and ones that touch the far edges.
    for (const Case& c : std::vector<Case>{{6, 6, 2, 1, 3, 4}, {5, 3, 0, 0, 5, 3}, {1, 7, 0, 5, 1, 2},
                                           {7, 2, 6, 0, 1, 2}, {33, 17, 4, 9, 20, 8}}) {
        Ref<Texture2D> bytes = Object::New<Texture2D>(c.width, c.height, TextureFormat::RGBA32, true);
        Ref<Texture2D> colours = Object::New<Texture2D>(c.width, c.height, TextureFormat::ARGB32, true);
        Ref<Texture2D> alpha = Object::New<Texture2D>(c.width, c.height, TextureFormat::Alpha8, true);
        auto randomPixels = [&](int count) {
            std::vector<Color32> pixels(static_cast<size_t>(count));
            for (Color32& p : pixels)
                p = Color32(static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                            static_cast<uint8_t>(random()), static_cast<uint8_t>(random()));
            return pixels;
        };
        const std::vector<Color32> whole = randomPixels(c.width * c.height);
        const std::vector<Color32> block = randomPixels(c.blockWidth * c.blockHeight);
        for (const Ref<Texture2D>& tex : {bytes, colours, alpha}) {
            ASSERT_TRUE(tex->SetPixels32(whole));
            // Written after the whole picture, so the block's own first and last pixels must be
            // found at its corners.
            ASSERT_TRUE(tex->SetPixels32(c.blockX, c.blockY, c.blockWidth, c.blockHeight, block));
            tex->Apply(true);
        }
        EXPECT_EQ(Color32(bytes->GetPixel(c.blockX, c.blockY)), block.front()) << c.width << "x" << c.height;
        EXPECT_EQ(Color32(bytes->GetPixel(c.blockX + c.blockWidth - 1, c.blockY + c.blockHeight - 1)), block.back());
        ASSERT_EQ(bytes->mipmapCount(), colours->mipmapCount());
        for (int mip = 0; mip < bytes->mipmapCount(); ++mip) {
            const std::vector<Color32> expected = colours->GetPixels32(mip);
            const std::vector<Color32> actual = bytes->GetPixels32(mip);
            ASSERT_EQ(actual.size(), expected.size());
            const std::vector<Color32> alphas = alpha->GetPixels32(mip);
            ASSERT_EQ(alphas.size(), expected.size());
            for (size_t i = 0; i < actual.size(); ++i) {
                ASSERT_EQ(actual[i], expected[i]) << c.width << "x" << c.height << " level " << mip << " texel " << i;
                // Alpha8 keeps no colour, so only alpha can be compared.
                ASSERT_EQ(alphas[i].a, expected[i].a) << "alpha " << c.width << "x" << c.height << " level " << mip;
            }
        }
    }
}

TEST_F(Texture2DTest, ReinitializeChangesSizeAndFormatAndClears)
{
    Ref<Texture2D> tex = Patterned(4, 4);
    ASSERT_TRUE(tex->Reinitialize(8, 2, TextureFormat::RGB24, false));
    EXPECT_EQ(tex->width(), 8);
    EXPECT_EQ(tex->height(), 2);
    EXPECT_EQ(tex->format(), TextureFormat::RGB24);
    EXPECT_EQ(tex->GetRawTextureData().size(), 8u * 2u * 3u);
    EXPECT_EQ(tex->GetPixel(0, 0), Color::black);
    // A zero side and a side one above the limit are both refused, each with an error, and the 8 x
    // 2 texture stays as it was.
    EXPECT_FALSE(tex->Resize(0, 4));
    EXPECT_FALSE(tex->Reinitialize(Texture2D::kMaxSize + 1, 4));
    EXPECT_EQ(tex->width(), 8);
    EXPECT_EQ(TakeErrors().size(), 2u);
}
