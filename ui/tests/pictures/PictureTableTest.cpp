/*
 * Checks the way from a picture's name to what appears on an image: the table entry, the sprite
 * made at a pixel size, and the colour taken from the theme. Glyphs are stored together on atlas
 * pages, so many checks read texels inside one sprite's rectangle or compare sprites and textures
 * by identity to prove caching. Picture ties a name to an image, and the tests move that image,
 * swap its sprite or switch the theme to see how it reacts. The theme manager is one shared
 * instance, so the fixture resets it around each test.
 */
#include "ui/pictures/PictureTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include <DiruduSourceDir.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/pictures/IconAtlas.h"
#include "ui/pictures/Picture.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::LogType;
using engine::Ref;

engine::HostOptions WithAssets() {
    engine::HostOptions options;
    options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
    return options;
}

// Counts of a sprite's texels: clear and fully covered.
struct Coverage {
    // Partly covered edge texels go into neither count, so the two need not add up to the sprite's
    // area.
    int empty = 0, full = 0;
};

// Stays inside the sprite's rectangle, because the texture may be an atlas page holding other
// sprites. The end is exclusive: x = 10 with a width of 24 reads columns 10 to 33.
Coverage CoverageOf(const Ref<engine::Sprite>& sprite) {
    Coverage c;
    const engine::Rect r = sprite->rect();
    const Ref<engine::Texture2D> texture = sprite->texture();
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const engine::Color32 texel(texture->GetPixel(x, y));
            if (texel.a == 0) ++c.empty;
            else if (texel.a == 255) ++c.full;
        }
    }
    return c;
}

// Packs the four channels into one 32-bit key, red on top and alpha lowest, so opaque red becomes
// 0xFF0000FF. Alpha is part of the key: one colour at two opacities counts as two.
int DistinctColours(const Ref<engine::Sprite>& sprite) {
    std::set<std::uint32_t> colours;
    const engine::Rect r = sprite->rect();
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const engine::Color32 c(sprite->texture()->GetPixel(x, y));
            // The casts come before the shifts because a channel of 128 or more, shifted by 24 as
            // a signed int, would run into the sign bit.
            colours.insert(static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
                           static_cast<std::uint32_t>(c.b) << 8 | c.a);
        }
    return static_cast<int>(colours.size());
}

class PictureTableTest : public ::testing::Test {
protected:
    // The constructor body runs after the members are built and the destructor body before they
    // are destroyed, so the host and the log capture exist during both resets.
    PictureTableTest() { ThemeManager::Instance().Reset(); }
    ~PictureTableTest() override { ThemeManager::Instance().Reset(); }

    // The size is in the rectangle's own units, not pixels; a picture first draws at twice that
    // size, so 40 gives 80 pixels.
    Ref<engine::Image> MakeImage(engine::Vector2 size) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("Picture");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        return object->AddComponent<engine::Image>();
    }

    // Declared before the log capture, so the host is built first and destroyed last.
    engine::Host m_Host{WithAssets()};
    engine::testing::LogCapture m_Log;
};

TEST_F(PictureTableTest, EveryPictureDrawsItsOwnInkedGlyphOrThePanel) {
    IconAtlas* atlas = IconAtlas::Current();
    ASSERT_NE(atlas, nullptr);
    // Taken at the same 48 pixels as the sprites below, so that a name falling back to the
    // placeholder would yield this very sprite.
    const Ref<engine::Sprite> placeholder = atlas->Placeholder(48);
    std::set<std::string_view> names;
    std::set<const engine::Sprite*> glyphSprites;
    std::set<std::string_view> glyphNames;
    for (const PictureEntry& entry : PictureTable::Entries()) {
        SCOPED_TRACE(std::string(entry.name));
        EXPECT_TRUE(names.insert(entry.name).second) << "the name is in the table twice";
        const Ref<engine::Sprite> sprite = PictureTable::SpriteOf(entry.name, 48);
        ASSERT_TRUE(sprite);
        EXPECT_NE(sprite, placeholder);
        if (PictureTable::SourceOf(entry) == PictureTable::Source::Drawing) {
            EXPECT_EQ(sprite, PictureTable::DrawingOf(entry.name, 48));
            EXPECT_NEAR(sprite->rect().width / sprite->rect().height, PictureTable::AspectOf(entry.name), 0.05f);
            EXPECT_GT(DistinctColours(sprite), 40) << "a drawing is no solid block";
            EXPECT_EQ(entry.dark, entry.light) << "a drawing carries its own colours";
            // The checks below fit only tinted glyphs and panels: a drawing need not have clear
            // texels, and its dark and light colours are equal where the last check wants them to
            // differ.
            continue;
        }
        const Coverage c = CoverageOf(sprite);
        EXPECT_GT(c.empty, 0) << "the picture has no background";
        EXPECT_GT(c.full, 0) << "the picture has no ink";
        if (entry.glyph == PictureTable::PANEL_GLYPH) {
            EXPECT_EQ(sprite, atlas->Panel()) << "every panel shares one sprite";
            EXPECT_GT(sprite->border().x, 0.0f);
        } else if (glyphNames.insert(entry.glyph).second) {
            // Several entries may name the same glyph and then share its sprite. Only the first
            // entry of each glyph gets here, so that sharing is not mistaken for two glyphs
            // drawing alike.
            EXPECT_TRUE(glyphSprites.insert(sprite.Get()).second) << "two glyphs drew the same sprite";
        }
        EXPECT_NE(entry.dark, entry.light) << "the themes do not tell the picture apart";
    }
    // An unknown name logs a warning, so an empty log also shows that each lookup found its entry.
    EXPECT_EQ(m_Log.Count(LogType::Warning) + m_Log.Count(LogType::Error), 0u);
}

TEST_F(PictureTableTest, AGlyphIsDrawnAtTheSizeAskedAndCachedPerSize) {
    const Ref<engine::Sprite> small = PictureTable::SpriteOf("close", 24);
    const Ref<engine::Sprite> large = PictureTable::SpriteOf("close", 96);
    EXPECT_EQ(small->rect().width, 24.0f);
    EXPECT_EQ(large->rect().width, 96.0f);
    // Compares the sprite itself, not its looks: asking again for the same name and size must
    // return the stored one.
    EXPECT_EQ(PictureTable::SpriteOf("close", 24), small);
    EXPECT_EQ(small->texture(), large->texture()) << "glyphs share the atlas";
}

TEST_F(PictureTableTest, AFullPageKeepsItsSpritesAndTheNextPageTakesTheNewOnes) {
    IconAtlas* atlas = IconAtlas::Current();
    // Held from before the page fills, so it can show that opening a second page neither drops nor
    // overwrites what the first one holds.
    const Ref<engine::Sprite> first = PictureTable::SpriteOf("close", 200);
    // With it, a page of 1024 holds nine pictures of 256 pixels; the tenth begins the next page.
    std::vector<Ref<engine::Sprite>> sprites;
    for (const char* name : {"help", "plus", "mirror", "capture", "recording", "collect", "imu", "search", "volume",
                             "brightness"})
        sprites.push_back(PictureTable::SpriteOf(name, 256));
    EXPECT_EQ(atlas->pages(), 2);
    EXPECT_NE(sprites.back()->texture(), first->texture());
    EXPECT_EQ(PictureTable::SpriteOf("close", 200), first) << "a sprite of the full page is still served";
    EXPECT_GT(CoverageOf(first).full, 0) << "and keeps its pixels";
    // Runs over sprites of both pages, so the one that opened the new page must have ink as well.
    for (const Ref<engine::Sprite>& sprite : sprites) EXPECT_GT(CoverageOf(sprite).full, 0);
    EXPECT_EQ(m_Log.Count(LogType::Warning), 0u);
}

// Pictures are minified through mip levels read trilinearly; a page's levels are built before the
// frame draws, sprites stored that frame included, without taking in their neighbours.
TEST_F(PictureTableTest, AtlasPagesTilesAndThePanelHaveMipChainsReadTrilinearly) {
    const Ref<engine::Sprite> close = PictureTable::SpriteOf("close", 64);
    const Ref<engine::Sprite> help = PictureTable::SpriteOf("help", 64);
    const Ref<engine::Texture2D> tile = PictureTable::TileOf("app_tv", 128);
    ASSERT_TRUE(close && help && tile);
    for (const Ref<engine::Texture2D>& texture : {close->texture(), IconAtlas::Current()->Panel()->texture(), tile}) {
        SCOPED_TRACE(texture->name());
        // A 128-pixel tile can have eight levels, from 128 down to 1, so more than five is within
        // reach for the smallest size asked here.
        EXPECT_GT(texture->mipmapCount(), 5);
        EXPECT_EQ(texture->filterMode(), engine::FilterMode::Trilinear);
    }
    m_Host.RunFrames(1);
    // Level 2 holds the glyph's ink at its centre and nothing in the gap after it.
    const engine::Rect r = close->rect();
    const Ref<engine::Texture2D> page = close->texture();
    // Level 2 is a quarter of the size in each direction, hence the division by 4. For a sprite at
    // x = 4 with a width of 64, the centre 36 falls on texel 9.
    const int cx = static_cast<int>(r.x + r.width / 2) / 4, cy = static_cast<int>(r.y + r.height / 2) / 4;
    EXPECT_GT(engine::Color32(page->GetPixel(cx, cy, 2)).a, 0) << "the level was built";
    // With the same numbers the right edge 68 gives 68 / 4 + 1 = 18, a texel averaging columns 72
    // to 75. Ink there would mean a neighbour had bled into the gap.
    const int gapX = static_cast<int>(r.x + r.width) / 4 + 1;
    ASSERT_LT(gapX * 4, static_cast<int>(help->rect().x)) << "the next sprite lies after a gap";
    EXPECT_EQ(engine::Color32(page->GetPixel(gapX, cy, 2)).a, 0) << "the gap stays clear on level 2";
    EXPECT_GT(engine::Color32(tile->GetPixel(tile->width() / 8, tile->height() / 8, 3)).a, 0) << "the tile's levels";
}

// A picture brought near the wearer's eye is drawn again for its size on screen, never smaller.
TEST_F(PictureTableTest, APictureSeenLargerOnScreenIsDrawnAgainForItsSize) {
    Ref<engine::SceneObject> eye = engine::SceneObject::Create("Eye");
    eye->SetTag("MainCamera");
    Ref<engine::Camera> camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60);
    // A fixed target of 1080 pixels makes the on-screen sizes below computable, whatever size the
    // host renders at.
    camera->SetTargetTexture(engine::Object::New<engine::RenderTexture>(1080, 1080, 0));
    const Ref<engine::Image> image = MakeImage({40, 40});
    // One unit becomes a millimetre, so the 40-unit rectangle is 40 mm wide when positions are in
    // metres.
    image->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    image->transform()->SetPosition(engine::Vector3(0, 0, 3));
    const Ref<Picture> picture = Picture::Show(image, "close");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixelSize(), 80) << "twice its rectangle at first";
    m_Host.RunFrames(1);
    EXPECT_EQ(picture->pixelSize(), 80) << "40 mm at 3 m covers 12 pixels: the first drawing holds";

    // At 0.3 m the 40 mm cover 40 / (2 * 300 * tan 30°) * 1080 = 125 pixels: drawn for 128.
    image->transform()->SetPosition(engine::Vector3(0, 0, 0.3f));
    m_Host.RunFrames(1);
    EXPECT_EQ(picture->pixelSize(), 128);
    EXPECT_EQ(image->sprite()->rect().width, 128.0f);
    // The redrawn sprite comes from the table's cache, so other users of the same name and size
    // share it.
    EXPECT_EQ(image->sprite(), PictureTable::SpriteOf("close", 128));

    image->transform()->SetPosition(engine::Vector3(0, 0, 3));
    m_Host.RunFrames(1);
    EXPECT_EQ(picture->pixelSize(), 128) << "the largest drawing is kept";
    // A view that put a sprite of its own in the image keeps it.
    const Ref<engine::Sprite> own = PictureTable::SpriteOf("help", 40);
    image->SetSprite(own);
    // At 0.15 m the rectangle covers about 249 pixels, more than the 128 drawn so far. The picture
    // would have reason to redraw, which makes the untouched sprite a real proof.
    image->transform()->SetPosition(engine::Vector3(0, 0, 0.15f));
    m_Host.RunFrames(1);
    EXPECT_EQ(image->sprite(), own);
}

TEST_F(PictureTableTest, AnUnknownNameWarnsOnceWithItsNameAndShowsACrossedBox) {
    const Ref<engine::Image> image = MakeImage({40, 40});
    image->SetColor(Color(0.2f, 0.9f, 0.3f, 1));
    Picture::Show(image, "no_such_picture");
    // The second image asks for the same unknown name, so that the count of one below shows the
    // warning is not repeated.
    Picture::Show(MakeImage({40, 40}), "no_such_picture");
    // The 40-unit rectangle asks for 80 pixels, as for a known picture.
    EXPECT_EQ(image->sprite(), IconAtlas::Current()->Placeholder(80));
    EXPECT_EQ(image->color(), Color(0.2f, 0.9f, 0.3f, 1)) << "the placeholder keeps the image's colour";
    EXPECT_EQ(m_Log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(m_Log.Contains(LogType::Warning, "no_such_picture"));

    // The box's edges and both diagonals are drawn, the rest is clear.
    const Ref<engine::Sprite> box = image->sprite();
    const Ref<engine::Texture2D> texture = box->texture();
    const int x0 = static_cast<int>(box->rect().x), y0 = static_cast<int>(box->rect().y);
    // Positions are relative to the box, whose texels run from 0 to 79. (20, 20) lies on the
    // diagonal x = y and (20, 59) on the other, where x + y = 79; (40, 20) lies on neither.
    const struct {
        int x, y;
        bool ink;
    } cases[] = {{0, 40, true}, {79, 40, true}, {40, 0, true}, {40, 79, true}, {40, 40, true},
                 {20, 20, true}, {20, 59, true}, {40, 20, false}, {20, 40, false}, {60, 40, false}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::Color32(texture->GetPixel(x0 + c.x, y0 + c.y)).a > 0, c.ink) << c.x << "," << c.y;
}

TEST_F(PictureTableTest, TheThemeSwitchChangesThePicturesColours) {
    ThemeManager::Instance().Load();
    // Loading ends over later frames, and the themes are set by name only once it has.
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [] { return ThemeManager::Instance().isInited(); }));
    ASSERT_TRUE(ThemeManager::Instance().SetTheme("Dark"));
    const char* names[] = {"close", "recording", "status_bar_panel"};
    std::vector<Ref<engine::Image>> images;
    for (const char* name : names) {
        images.push_back(MakeImage({36, 36}));
        Picture::Show(images.back(), name);
    }
    // One is hidden during the switch and takes the theme when it shows again.
    images[0]->sceneObject()->SetActive(false);
    // No frame runs between a switch and the colour checks, so the visible images must change
    // within SetTheme and the hidden one when it is activated.
    ASSERT_TRUE(ThemeManager::Instance().SetTheme("Light"));
    images[0]->sceneObject()->SetActive(true);
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const PictureEntry* entry = PictureTable::Find(names[i]);
        EXPECT_EQ(images[i]->color(), entry->light);
    }
    // Switching back shows that the image hidden before still follows the theme after its return.
    ASSERT_TRUE(ThemeManager::Instance().SetTheme("Dark"));
    for (std::size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i]->color(), PictureTable::Find(names[i])->dark);
    // A destroyed picture is no longer told.
    engine::Object::DestroyImmediate(images[1]->sceneObject());
    EXPECT_TRUE(ThemeManager::Instance().SetTheme("Light"));
}

}  // namespace
}  // namespace dirudu
