/*
 * Checks how textures are packed into one large atlas texture and how atlases are grouped and
 * found again by name. The first tests drive a single TextureAtlas and compare its rectangles and
 * its skyline, the list of segments that records the filled height over each stretch of x. The
 * utility test covers the choice of atlas format, and the manager tests cover when a further atlas
 * is opened, reused or removed. The last test runs with a configured renderer and checks by pixel
 * that an RGBA32 source keeps its orientation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LogType.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "foundation/textures/Texture2DPart.h"
#include "foundation/textures/TextureAtlas.h"
#include "foundation/textures/TextureAtlasManager.h"
#include "foundation/textures/TextureAtlasUtility.h"
#include "foundation/tests/textures/TextureTestSupport.h"

namespace dirudu::texture_test {
namespace {

using engine::Color32;
using engine::RectInt;
using engine::TextureFormat;
using Segment = std::vector<int>;  // xLeft, xRight, y

// Gives a texture of one colour, so a single pixel read back from an atlas tells which source was
// copied there. Compressed formats are created but not filled, since SetPixels32 writes
// uncompressed pixels.
engine::Ref<engine::Texture2D> Solid(int width, int height, Color32 color,
                                     TextureFormat format = TextureFormat::RGBA32) {
    engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(width, height, format, false);
    if (!engine::TextureFormatInfo::IsCompressed(format))
        texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

// Flattens each skyline segment to {xLeft, xRight, y}, so a whole skyline can be compared with one
// vector literal. Order matters: the expected lists run from left to right, and neighbours share
// their border x.
std::vector<Segment> Segments(const TextureAtlas& atlas) {
    std::vector<Segment> segments;
    for (const TextureAtlas::SkylineInfo& s : atlas.SkylineInfos()) segments.push_back({s.xLeft, s.xRight, s.y});
    return segments;
}

// Drops the success flag. An unknown name yields the empty RectInt that GetRect writes on failure,
// so -1 in a result would mean that GetRect left the rectangle untouched.
RectInt RectOf(const TextureAtlas& atlas, const std::string& name) {
    RectInt rect(-1, -1, -1, -1);
    atlas.GetRect(name, rect);
    return rect;
}

class TextureAtlasTest : public TextureFixture {};

// After A the skyline has height 50 over x 0 to 100 and height 0 from there on. B is 100 wide and
// the ground segment still offers 2047 - 100 = 1947 columns, so B goes to (100, 0) and not on top
// of A.
TEST_F(TextureAtlasTest, TexturesSitOnTheLowestSegmentThatTakesThem) {
    TextureAtlas atlas(2048, 2048, TextureFormat::ARGB32);
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 2047, 0}}));
    ASSERT_TRUE(atlas.Add("A", Solid(100, 50, Color32(255, 0, 0, 255))));
    EXPECT_EQ(RectOf(atlas, "A"), RectInt(0, 0, 100, 50));
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 100, 50}, {100, 2047, 0}}));

    ASSERT_TRUE(atlas.Add("B", Solid(100, 80, Color32(0, 0, 255, 255))));
    EXPECT_EQ(RectOf(atlas, "B"), RectInt(100, 0, 100, 80));
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 100, 50}, {100, 200, 80}, {200, 2047, 0}}));

    // Pixels land where the rectangles say.
    const engine::Ref<engine::Texture2D>& texture = atlas.Texture();
    // These are edge pixels: (99, 49) is the last one of A and (150, 79) lies in the top row of B.
    // The next one, (50, 50), is the first row above A and must still be transparent.
    EXPECT_EQ(Color32(texture->GetPixel(99, 49)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(texture->GetPixel(150, 79)), Color32(0, 0, 255, 255));
    EXPECT_EQ(Color32(texture->GetPixel(50, 50)).a, 0);
}

// The ground right of A is only 1947 columns wide, too narrow for 1990. The texture therefore
// starts at x 0, rests on A at y 50 and reaches over part of the ground. The new segment has
// height 50 + 10 = 60, and the space beneath it right of A no longer appears in the skyline.
TEST_F(TextureAtlasTest, AWideTextureSpansSegmentsOfNoGreaterHeight) {
    TextureAtlas atlas(2048, 2048, TextureFormat::ARGB32);
    ASSERT_TRUE(atlas.Add("A", Solid(100, 50, Color32(1, 1, 1, 255))));
    ASSERT_TRUE(atlas.Add("wide", Solid(1990, 10, Color32(2, 2, 2, 255))));
    EXPECT_EQ(RectOf(atlas, "wide"), RectInt(0, 50, 1990, 10));
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 1990, 60}, {1990, 2047, 0}}));
}

// The first skyline segment runs from 0 to 2047, so 2047 is the widest texture that fits, while
// the full height of 2048 can be used. A refused texture must leave the count at 0.
TEST_F(TextureAtlasTest, AnEmptyAtlasTakesOneColumnLessThanItsWidth) {
    struct Case {
        int width, height;
        bool fits;
    };
    for (const Case& c : {Case{2048, 10, false}, Case{2047, 10, true}, Case{10, 2048, true}, Case{10, 2049, false}}) {
        TextureAtlas atlas(2048, 2048, TextureFormat::RGB24);
        EXPECT_EQ(atlas.Add("t", Solid(c.width, c.height, Color32(1, 2, 3, 255), TextureFormat::RGB24)), c.fits)
            << c.width << "x" << c.height;
        EXPECT_EQ(atlas.Count(), c.fits ? 1u : 0u);
        if (c.fits) {
            EXPECT_EQ(RectOf(atlas, "t"), RectInt(0, 0, c.width, c.height));
        }
    }
}

// "left" fills x 0 to 1024, so "icon" lands at (1024, 0). Divided by 2048, its 512 x 256 pixels
// become x 0.5, width 0.25 and height 0.125. These are exact in binary, which is why plain
// equality works on the floats.
TEST_F(TextureAtlasTest, RectanglesInTextureCoordinatesAndOnMeshes) {
    TextureAtlas atlas(2048, 2048, TextureFormat::ARGB32);
    ASSERT_TRUE(atlas.Add("left", Solid(1024, 256, Color32(1, 1, 1, 255))));
    ASSERT_TRUE(atlas.Add("icon", Solid(512, 256, Color32(2, 2, 2, 255))));
    engine::Rect uv;
    ASSERT_TRUE(atlas.GetRect("icon", uv));
    EXPECT_EQ(uv.x, 0.5f);
    EXPECT_EQ(uv.y, 0.0f);
    EXPECT_EQ(uv.width, 0.25f);
    EXPECT_EQ(uv.height, 0.125f);
    EXPECT_FALSE(atlas.GetRect("other", uv));
    // A failed lookup overwrites the output with the whole texture, (0, 0, 1, 1), and does not
    // keep the icon's values from the call before.
    EXPECT_EQ(uv.x, 0.0f);
    EXPECT_EQ(uv.y, 0.0f);
    EXPECT_EQ(uv.width, 1.0f);
    EXPECT_EQ(uv.height, 1.0f);
    // The pixel overload resets to an empty rectangle instead. Starting from 5s shows that the
    // value is written and not just left alone.
    RectInt pixels(5, 5, 5, 5);
    EXPECT_FALSE(atlas.GetRect("other", pixels));
    EXPECT_EQ(pixels, RectInt());

    engine::Ref<engine::Mesh> mesh = engine::Object::New<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 1, 0}});
    mesh->SetUV({{0, 0}, {1, 1}});
    engine::Ref<engine::MeshFilter> filter = engine::SceneObject::Create("Icon")->AddComponent<engine::MeshFilter>();
    filter->SetMesh(mesh);
    // Each UV is scaled by the rectangle's size and moved by its origin: (1, 1) becomes (0.5 +
    // 0.25, 0 + 0.125). The change reaches the mesh that was set on the filter, so the test reads
    // it back from there.
    Texture2DPart(atlas.Texture(), engine::Rect(0.5f, 0.0f, 0.25f, 0.125f)).ApplyUVRectTo(filter);
    EXPECT_EQ(mesh->uv()[0], engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(mesh->uv()[1], engine::Vector2(0.75f, 0.125f));
}

// Add leaves two segments of height 50 side by side, split at x 100. Rebuilding from the stored
// rectangles joins them into one from 0 to 200, without moving any texture.
TEST_F(TextureAtlasTest, ARebuiltSkylineMergesNeighboursOfEqualHeight) {
    TextureAtlas atlas(2048, 2048, TextureFormat::ARGB32);
    ASSERT_TRUE(atlas.Add("a", Solid(100, 50, Color32(1, 1, 1, 255))));
    ASSERT_TRUE(atlas.Add("b", Solid(100, 50, Color32(1, 1, 1, 255))));
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 100, 50}, {100, 200, 50}, {200, 2047, 0}}));
    atlas.UpdateSkylinesFromRectInfos();
    EXPECT_EQ(Segments(atlas), (std::vector<Segment>{{0, 200, 50}, {200, 2047, 0}}));
}

// A true answer means that the atlas keeps the source's own format. It does not mean
// "uncompressed": RGB565, BGRA32 and RGBA32 itself answer false, and their atlas format is RGBA32.
TEST(TextureAtlasUtilityTest, AtlasFormats) {
    for (TextureFormat direct : {TextureFormat::RGB24, TextureFormat::ARGB32, TextureFormat::RGBAHalf,
                                 TextureFormat::RGBAFloat}) {
        EXPECT_TRUE(TextureAtlasUtility::IsNotCompressionFormat(direct));
        EXPECT_EQ(TextureAtlasUtility::GetAtlasFormat(direct), direct);
    }
    for (TextureFormat other : {TextureFormat::RGBA32, TextureFormat::DXT1, TextureFormat::ETC2_RGBA8,
                                TextureFormat::RGB565, TextureFormat::BGRA32}) {
        EXPECT_FALSE(TextureAtlasUtility::IsNotCompressionFormat(other));
        EXPECT_EQ(TextureAtlasUtility::GetAtlasFormat(other), TextureFormat::RGBA32);
    }
}

class TextureAtlasManagerTest : public TextureFixture {
protected:
    // Taken anew for each test. Several tests use the group "g" and expect its numbering to start
    // at 2, so they depend on no atlas being left over from another test.
    engine::Ref<TextureAtlasManager> m_Manager = TextureAtlasManager::Instance();
};

// Two 1500 x 1500 textures cannot share a 2048 x 2048 atlas, because only 547 columns remain
// beside the first and 548 rows above it. The second one therefore opens atlas number 3.
TEST_F(TextureAtlasManagerTest, AtlasesAreNamedFromTwoAndPickedByFormat) {
    const std::string group = "APP_ICON_DEFAULT";
    TextureAtlas* first = m_Manager->AddInTextureAtlas(group, "a", Solid(1500, 1500, Color32(1, 1, 1, 255)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Texture()->name(), "atlas_APP_ICON_DEFAULT_2");
    EXPECT_EQ(first->Texture()->format(), TextureFormat::RGBA32);
    TextureAtlas* second = m_Manager->AddInTextureAtlas(group, "b", Solid(1500, 1500, Color32(2, 2, 2, 255)));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Texture()->name(), "atlas_APP_ICON_DEFAULT_3");

    // Other formats share the RGBA32 atlases; an ARGB32 texture gets an atlas of its own.
    EXPECT_EQ(m_Manager->AddInTextureAtlas(group, "c", Solid(8, 8, Color32(5, 5, 5, 255), TextureFormat::RGB565)), first);
    TextureAtlas* argb =
        m_Manager->AddInTextureAtlas(group, "d", Solid(8, 8, Color32(3, 3, 3, 255), TextureFormat::ARGB32));
    ASSERT_NE(argb, nullptr);
    // Numbers run through the whole group and not per format, so the ARGB32 atlas is number 4
    // after the RGBA32 atlases 2 and 3.
    EXPECT_EQ(argb->Texture()->format(), TextureFormat::ARGB32);
    EXPECT_EQ(argb->Texture()->name(), "atlas_APP_ICON_DEFAULT_4");

    // This overload also hands out the group's list of atlases, which holds all three here,
    // whatever their format.
    TextureAtlasManager::AtlasList* list = nullptr;
    EXPECT_EQ(m_Manager->GetTextureAtlas(group, "b", list), second);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 3u);
    EXPECT_EQ(m_Manager->GetTextureAtlas(group, "nothing"), nullptr);
    EXPECT_EQ(m_Manager->GetTextureAtlas("other group", "a"), nullptr);
}

// The name decides, not the content: the second, blue texture is ignored, and the atlas keeps the
// red pixels and a count of 1.
TEST_F(TextureAtlasManagerTest, AUriAddedTwiceStaysWhereItWas) {
    TextureAtlas* atlas = m_Manager->AddInTextureAtlas("g", "icon", Solid(4, 4, Color32(255, 0, 0, 255)));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(m_Manager->AddInTextureAtlas("g", "icon", Solid(4, 4, Color32(0, 0, 255, 255))), atlas);
    EXPECT_EQ(atlas->Count(), 1u);
    EXPECT_EQ(Color32(atlas->Texture()->GetPixel(1, 1)), Color32(255, 0, 0, 255));

    std::optional<Texture2DPart> part = m_Manager->GetTexture("g", "icon");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->texture, atlas->Texture());
    EXPECT_EQ(part->rect.width, 4.0f / 2048.0f);
    EXPECT_FALSE(m_Manager->GetTexture("g", "unknown"));
    // A null texture is answered with no atlas.
    EXPECT_EQ(m_Manager->AddInTextureAtlas("g", "none", nullptr), nullptr);
}

// A width of 2048 exceeds the 2047 columns that even an empty atlas offers, so opening another one
// would not help. The call logs one error and returns null.
TEST_F(TextureAtlasManagerTest, ATextureThatFitsNoAtlasIsRefusedWithoutOpeningAnEmptyOne) {
    EXPECT_EQ(m_Manager->AddInTextureAtlas("g", "too wide", Solid(2048, 10, Color32(1, 1, 1, 255))), nullptr);
    EXPECT_EQ(m_Log.CountStartingWith(engine::LogType::Error, "[TextureAtlasManager] AddInTextureAtlas: too wide"), 1);
    TextureAtlasManager::AtlasList* list = nullptr;
    m_Manager->GetTextureAtlas("g", "too wide", list);
    // The list is handed out although the name is not in it, and it is empty: the failed attempt
    // left no atlas behind.
    EXPECT_TRUE(list->empty());
    EXPECT_FALSE(m_Manager->AddTexture("g", "too wide", Solid(2048, 10, Color32(1, 1, 1, 255))));

    // The next atlas is still the group's first, number 2.
    TextureAtlas* atlas = m_Manager->AddInTextureAtlas("g", "fits", Solid(2047, 10, Color32(1, 1, 1, 255)));
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Texture()->name(), "atlas_g_2");
}

// The part's width is 256 / 2048 = 0.125. The two textures share one atlas, so removing the atlas
// that holds "b" takes "a" away as well.
TEST_F(TextureAtlasManagerTest, AddTextureGivesThePartAndRemovingAnAtlasDestroysItsTexture) {
    std::optional<Texture2DPart> part = m_Manager->AddTexture("g", "a", Solid(256, 256, Color32(1, 1, 1, 255)));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->rect.width, 0.125f);
    ASSERT_TRUE(m_Manager->AddTexture("g", "b", Solid(256, 256, Color32(1, 1, 1, 255))));
    engine::Ref<engine::Texture2D> texture = part->texture;

    m_Manager->RemoveTextureAtlas("g", "b");
    // The texture is gone once a frame has run, so the check on the reference comes after it.
    m_Host.RunFrames(1);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(m_Manager->GetTexture("g", "a"));
    // Removing from a group that has no atlases must do nothing.
    m_Manager->RemoveTextureAtlas("empty", "a");
}

class TextureAtlasGpuTest : public TextureFixture {
protected:
    // The renderer has to be configured before a test body creates textures. A failed assertion
    // here keeps the body from running.
    void SetUp() override { ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64})); }
};

TEST_F(TextureAtlasGpuTest, RgbaSourcesAreDrawnUprightIntoTheirPlace) {
    engine::Ref<engine::Texture2D> source =
        engine::Object::New<engine::Texture2D>(4, 2, TextureFormat::RGBA32, false);
    // Pixels run row by row from the bottom: y 0 is all red, and y 1 is green with one blue pixel
    // at its right end. That lone corner shows a flip in either direction.
    const std::vector<Color32> pixels = {Color32(255, 0, 0, 255), Color32(255, 0, 0, 255), Color32(255, 0, 0, 255),
                                         Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 255, 0, 255),
                                         Color32(0, 255, 0, 255), Color32(0, 0, 255, 255)};
    source->SetPixels32(pixels);
    source->Apply();
    TextureAtlas atlas(64, 64, TextureFormat::RGBA32);
    // Occupies x 0 to 10, so that the source is drawn away from the origin and a wrong offset
    // shows.
    ASSERT_TRUE(atlas.Add("pad", Solid(10, 3, Color32(9, 9, 9, 255))));
    ASSERT_TRUE(atlas.Add("src", source));
    ASSERT_EQ(RectOf(atlas, "src"), RectInt(10, 0, 4, 2));
    const engine::Ref<engine::Texture2D>& texture = atlas.Texture();
    EXPECT_EQ(Color32(texture->GetPixel(10, 0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(Color32(texture->GetPixel(11, 1)), Color32(0, 255, 0, 255));
    EXPECT_EQ(Color32(texture->GetPixel(13, 1)), Color32(0, 0, 255, 255));
    // Drawing the second texture must neither wipe the first nor spill into the row above its own
    // place.
    EXPECT_EQ(Color32(texture->GetPixel(5, 2)), Color32(9, 9, 9, 255));
    EXPECT_EQ(Color32(texture->GetPixel(10, 2)).a, 0);
}

}  // namespace
}  // namespace dirudu::texture_test
