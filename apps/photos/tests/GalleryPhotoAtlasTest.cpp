// The 3D gallery's per-album thumbnail atlases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/photos/gallery3d/PhotoEntityManager.h"
#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

namespace dirudu::gallery {
namespace {

// Makes a solid-colour RGBA32 texture for a test to pack. The callers vary the size, which decides
// how much room a thumbnail takes in an atlas.
engine::Ref<engine::Texture2D> Thumbnail(int width, int height, engine::Color32 color) {
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    // The cast comes before the multiplication, so the pixel count is worked out in size_t and not
    // in int.
    texture->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

class GalleryPhotoAtlasTest : public ::testing::Test {
protected:
    // The atlases are reached through static calls and belong to no fixture member. Left in place,
    // a "Camera" atlas from one test would still hold its paths in the next, which counts from an
    // empty album.
    void TearDown() override { PhotoEntityManager::ReleaseAtlases(); }
    engine::Host m_Host;
};

TEST_F(GalleryPhotoAtlasTest, OnePathIsPackedOnceAndAFullAtlasOpensAnother) {
    TextureAtlas* first = PhotoEntityManager::AddTexture("Camera", "/a/0.jpg", Thumbnail(256, 256, {1, 2, 3, 255}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Texture()->name(), "photo_atlas_Camera");
    EXPECT_EQ(first->Texture()->width(), 1024);
    // The same path again finds its rectangle and packs nothing.
    EXPECT_EQ(PhotoEntityManager::AddTexture("Camera", "/a/0.jpg", Thumbnail(256, 256, {9, 9, 9, 255})), first);
    EXPECT_EQ(first->Count(), 1u);
    EXPECT_EQ(PhotoEntityManager::GetTextureAtlas("Camera", "/a/0.jpg"), first);
    EXPECT_EQ(PhotoEntityManager::GetTextureAtlas("Screenshots", "/a/0.jpg"), nullptr);

    // Thumbnails go into the first atlas until it is full; the next one opens a second atlas.
    int packed = 1;
    TextureAtlas* second = nullptr;
    // Starts at 1 because /a/0.jpg is already packed. The photo that opens the second atlas does
    // not raise packed, so afterwards packed is both the number of photos in the first atlas and
    // the index of the only photo in the second. The limit of 20 ends the loop if no second atlas
    // ever comes, and the assertion after it then fails.
    while (packed < 20 && !second) {
        const std::string path = "/a/" + std::to_string(packed) + ".jpg";
        TextureAtlas* atlas = PhotoEntityManager::AddTexture("Camera", path, Thumbnail(256, 256, {1, 2, 3, 255}));
        ASSERT_NE(atlas, nullptr);
        if (atlas != first) second = atlas;
        else ++packed;
    }
    ASSERT_NE(second, nullptr);
    // A lower bound leaves the packing free: four 256-pixel thumbnails fill 1024 exactly, so any
    // gap between them leaves three across.
    EXPECT_GE(first->Count(), 9u);
    EXPECT_EQ(second->Count(), 1u);
    for (int i = 0; i < packed; ++i)
        EXPECT_EQ(PhotoEntityManager::GetTextureAtlas("Camera", "/a/" + std::to_string(i) + ".jpg"), first);
    EXPECT_EQ(PhotoEntityManager::AtlasCount("Camera"), 2u);
    EXPECT_EQ(PhotoEntityManager::GetTextureAtlas("Camera", "/a/" + std::to_string(packed) + ".jpg"), second);
    // Another album never shares an atlas.
    TextureAtlas* other = PhotoEntityManager::AddTexture("Screenshots", "/b/0.png", Thumbnail(64, 64, {7, 7, 7, 255}));
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    EXPECT_EQ(other->Texture()->name(), "photo_atlas_Screenshots");
}

TEST_F(GalleryPhotoAtlasTest, TheUvRectangleKeepsOnePixelInsideThePackedRectangle) {
    // The packed rectangle loses one pixel on each side, so x goes from 256 to 257, the width from
    // 256 to 254 and the height from 192 to 190, before the division by 1024.
    const engine::Rect uv = PhotoEntityManager::ThumbnailUvRect(engine::RectInt(256, 0, 256, 192), 1024, 1024);
    EXPECT_FLOAT_EQ(uv.x, 257.0f / 1024);
    EXPECT_FLOAT_EQ(uv.y, 1.0f / 1024);
    EXPECT_FLOAT_EQ(uv.width, 254.0f / 1024);
    EXPECT_FLOAT_EQ(uv.height, 190.0f / 1024);
}

TEST_F(GalleryPhotoAtlasTest, ReleasingTheAtlasesDestroysTheirTextures) {
    TextureAtlas* atlas = PhotoEntityManager::AddTexture("Camera", "/a/0.jpg", Thumbnail(256, 256, {1, 2, 3, 255}));
    ASSERT_NE(atlas, nullptr);
    // Holding this Ref does not keep the texture alive; it turns false once the texture is
    // destroyed. The plain atlas pointer cannot tell, so it is not used after the release.
    const engine::Ref<engine::Texture2D> texture = atlas->Texture();
    ASSERT_TRUE(texture);
    PhotoEntityManager::ReleaseAtlases();
    m_Host.RunFrames(1);
    EXPECT_FALSE(texture);
    EXPECT_EQ(PhotoEntityManager::AtlasCount("Camera"), 0u);
    EXPECT_EQ(PhotoEntityManager::GetTextureAtlas("Camera", "/a/0.jpg"), nullptr);
}

}  // namespace
}  // namespace dirudu::gallery
