/*
 * Checks render textures and the copies between them and plain textures, with pixels written
 * straight into CPU storage instead of drawn. Fill gives a texel a colour that tells its position,
 * so a copy that lands in the wrong place shows up as a wrong colour. A render texture has no
 * storage until it is created, either by Create, by becoming active or by coming from
 * GetTemporary. Refused calls return false or keep the old value and log an error, which the tests
 * count through TakeErrors.
 */
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

namespace {

class RenderTextureTest : public RenderTest {};

// Encodes the position in red and green: (2, 1) gives (32, 16, 77, 255). Colours are distinct for
// coordinates up to 15; at 16 the byte wraps to 0.
Color32 Pattern(int x, int y) { return Color32(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 77, 255); }

void Fill(PixelStorage& pixels)
{
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) pixels.SetPixel(x, y, 0, Pattern(x, y));
}

} // namespace

TEST_F(RenderTextureTest, NativePointersAreUniqueAndNonZero)
{
    // Both kinds of texture go into one set, so a pointer must differ across types as well as
    // within one.
    std::set<uintptr_t> seen;
    for (int i = 0; i < 4; ++i) {
        Ref<RenderTexture> rt = Object::New<RenderTexture>(4, 4, 0);
        Ref<Texture2D> tex = Object::New<Texture2D>(4, 4);
        EXPECT_NE(rt->GetNativeTexturePtr(), 0u);
        EXPECT_TRUE(seen.insert(rt->GetNativeTexturePtr()).second);
        EXPECT_TRUE(seen.insert(tex->GetNativeTexturePtr()).second);
    }
}

TEST_F(RenderTextureTest, CreateReleaseAndSettings)
{
    Ref<RenderTexture> rt = Object::New<RenderTexture>(16, 8, 24, RenderTextureFormat::ARGB32,
                                                       RenderTextureReadWrite::sRGB);
    // Construction only records the settings, so there are no CPU pixels before Create.
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(rt->cpuPixels(), nullptr);
    EXPECT_TRUE(rt->sRGB());
    EXPECT_EQ(rt->depth(), 24);
    EXPECT_EQ(rt->wrapMode(), TextureWrapMode::Clamp);
    rt->SetAntiAliasing(4);
    EXPECT_EQ(rt->antiAliasing(), 4);
    // A sample count of 3 is refused and 4 stays. After Create even the valid count of 2 is
    // refused, which makes the two errors taken below.
    rt->SetAntiAliasing(3);
    EXPECT_EQ(rt->antiAliasing(), 4);

    ASSERT_TRUE(rt->Create());
    EXPECT_TRUE(rt->IsCreated());
    ASSERT_NE(rt->cpuPixels(), nullptr);
    EXPECT_EQ(rt->cpuPixels()->width(), 16);
    rt->SetAntiAliasing(2);
    EXPECT_EQ(rt->antiAliasing(), 4);
    EXPECT_EQ(TakeErrors().size(), 2u);
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());

    // A width of zero can be constructed; it is Create that fails.
    EXPECT_FALSE(Object::New<RenderTexture>(0, 8, 0)->Create());
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(Object::New<RenderTexture>(4, 4, 0, RenderTextureFormat::Default)->sRGB());
    EXPECT_EQ(RenderTexture::ColorFormatOf(RenderTextureFormat::ARGBHalf), TextureFormat::RGBAHalf);
}

TEST_F(RenderTextureTest, ReadPixelsFromTheActiveRenderTexture)
{
    Ref<RenderTexture> rt = Object::New<RenderTexture>(8, 8, 24);
    Ref<Texture2D> tex = Object::New<Texture2D>(4, 4, TextureFormat::RGB24, false);
    // No render texture is active yet, so there is nothing to read from.
    EXPECT_FALSE(tex->ReadPixels(Rect(0, 0, 4, 4), 0, 0));
    EXPECT_EQ(TakeErrors().size(), 1u);

    RenderTexture::SetActive(rt);
    // Making it active created its storage, which is why it can be filled without a call to
    // Create.
    EXPECT_TRUE(rt->IsCreated());
    EXPECT_EQ(RenderTexture::active().Get(), rt.Get());
    Fill(*rt->cpuPixels());

    // Copies a 3 by 2 block from (2, 1) to (1, 2). Source (2, 1) lands on (1, 2) and source (4, 2)
    // on (3, 3), the last texel of the 4 by 4 texture, while (0, 0) stays black.
    ASSERT_TRUE(tex->ReadPixels(Rect(2, 1, 3, 2), 1, 2));
    EXPECT_EQ(Color32(tex->GetPixel(1, 2)), Pattern(2, 1));
    EXPECT_EQ(Color32(tex->GetPixel(3, 3)), Pattern(4, 2));
    EXPECT_EQ(tex->GetPixel(0, 0), Color::black);

    EXPECT_FALSE(tex->ReadPixels(Rect(6, 0, 3, 2), 0, 0)); // past the render texture
    EXPECT_FALSE(tex->ReadPixels(Rect(0, 0, 3, 2), 2, 0)); // past the texture
    EXPECT_EQ(TakeErrors().size(), 2u);

    // Same format: straight byte copy of the whole target.
    Ref<Texture2D> full = Object::New<Texture2D>(8, 8, TextureFormat::RGBA32, false);
    ASSERT_TRUE(full->ReadPixels(Rect(0, 0, 8, 8), 0, 0));
    EXPECT_EQ(Color32(full->GetPixel(7, 5)), Pattern(7, 5));

    Object::DestroyImmediate(rt);
    // Destroying the active render texture leaves no usable active one, even before
    // SetActive(nullptr).
    EXPECT_FALSE(RenderTexture::active());
    RenderTexture::SetActive(nullptr);
}

TEST_F(RenderTextureTest, TemporariesAreCreatedAndReleased)
{
    Ref<RenderTexture> temp = RenderTexture::GetTemporary(32, 16, 32);
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->IsCreated());
    EXPECT_EQ(temp->width(), 32);
    RenderTexture::ReleaseTemporary(temp);
    // The release takes effect by the end of a frame, so one has to run before the Ref tests
    // false.
    m_Host.RunFrames(1);
    EXPECT_FALSE(temp);
}

TEST_F(RenderTextureTest, RegionCopyBetweenTextures)
{
    Ref<Texture2D> src = Object::New<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    Fill(*src->cpuPixels());
    Ref<Texture2D> atlas = Object::New<Texture2D>(16, 16, TextureFormat::RGBA32, false);
    uint64_t before = atlas->updateCount();

    // The block is 4 by 4 and goes to (10, 12), so it ends at (13, 15), right at the atlas's top
    // row. The update count must rise, showing that the content changed.
    ASSERT_TRUE(Graphics::CopyTexture(src, 0, 0, 0, 0, 4, 4, atlas, 0, 0, 10, 12));
    EXPECT_GT(atlas->updateCount(), before);
    EXPECT_EQ(Color32(atlas->GetPixel(10, 12)), Pattern(0, 0));
    EXPECT_EQ(Color32(atlas->GetPixel(13, 15)), Pattern(3, 3));
    // The texel just left of the block keeps its old value.
    EXPECT_EQ(atlas->GetPixel(9, 12), Color::clear);

    // A sub-region, into another plain format.
    Ref<Texture2D> wide = Object::New<Texture2D>(8, 8, TextureFormat::RGBAHalf, false);
    ASSERT_TRUE(Graphics::CopyTexture(src, 0, 0, 1, 2, 2, 2, wide, 0, 0, 0, 0));
    // The region starts at (1, 2) in the source, so target (1, 1) comes from (2, 3).
    EXPECT_EQ(Color32(wide->GetPixel(1, 1)), Pattern(2, 3));

    // From a render texture's colour buffer.
    Ref<RenderTexture> rt = Object::New<RenderTexture>(4, 4, 0);
    EXPECT_FALSE(Graphics::CopyTexture(rt, src)); // not created
    ASSERT_TRUE(rt->Create());
    Fill(*rt->cpuPixels());
    Ref<Texture2D> same = Object::New<Texture2D>(4, 4, TextureFormat::ARGB32, false);
    ASSERT_TRUE(Graphics::CopyTexture(rt, same));
    EXPECT_EQ(Color32(same->GetPixel(3, 1)), Pattern(3, 1));

    // Here 13 + 4 = 17 exceeds the atlas width of 16.
    EXPECT_FALSE(Graphics::CopyTexture(src, 0, 0, 0, 0, 4, 4, atlas, 0, 0, 13, 0)); // does not fit
    EXPECT_FALSE(Graphics::CopyTexture(src, 1, 0, atlas, 0, 0));                    // no such element
    Ref<Texture2D> dxt = Object::New<Texture2D>(8, 8, TextureFormat::DXT1, false);
    EXPECT_FALSE(Graphics::CopyTexture(dxt, 0, 0, 0, 0, 4, 4, atlas, 0, 0, 0, 0)); // compressed into plain
    Ref<Texture2D> dxtCopy = Object::New<Texture2D>(8, 8, TextureFormat::DXT1, false);
    // DXT1 stores a 4 by 4 block in 8 bytes, so an 8 by 8 texture takes 4 * 8 = 32 bytes, and
    // index 31 below is the last one.
    std::vector<uint8_t> blocks(32, 0xab);
    ASSERT_TRUE(dxt->LoadRawTextureData(blocks));
    EXPECT_TRUE(Graphics::CopyTexture(dxt, dxtCopy));
    EXPECT_EQ(dxtCopy->GetRawTextureData()[31], 0xab);
    // The four refusals are the render texture before Create, the block that does not fit, the
    // missing element and the compressed source. The copy between two DXT1 textures adds none.
    EXPECT_EQ(TakeErrors().size(), 4u);
}
