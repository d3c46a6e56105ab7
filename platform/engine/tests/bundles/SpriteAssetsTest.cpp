/*
 * Checks how pictures and sprite atlases come out of a bundle as sprites, and how broken atlas
 * files are refused. One small picture with a red and a blue half serves throughout, so the colour
 * of a pixel tells which part a sprite was cut from. The first test goes through a bundle written
 * to disk, because it also follows what unloading destroys; the second hands raw bytes straight to
 * SpriteAtlas::LoadResource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleWriter.h"
#include "engine/host/Host.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::LogCapture;

// A 4 x 2 picture: red on the left half, blue on the right.
std::vector<std::uint8_t> TwoHalves() {
    Texture2D image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) image.SetPixel(x, y, x < 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    return image.EncodeToPNG();
}

// The host is declared after the folder and so is destroyed before it.
struct SpriteAssetsTest : ::testing::Test {
    testing::TempFolder folder;
    Host host;

    // Writes the assets to a file and opens it again, so the tests see what survives the archive.
    // The file name is fixed, so a second call in one test would write to the same path. The
    // result may be null and is left for the caller to check.
    Ref<AssetBundle> Bundle(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& assets) {
        AssetBundleWriter writer("examples/sprites");
        for (const auto& [path, bytes] : assets) EXPECT_TRUE(writer.AddAsset(path, bytes)) << path;
        const std::string file = (folder.path / "sprites").string();
        std::string error;
        EXPECT_TRUE(writer.Write(file, &error)) << error;
        return AssetBundle::LoadFromFile(file);
    }
};

TEST_F(SpriteAssetsTest, APictureIsASpriteOverItAllAndAnAtlasCutsNamedSpritesFromItsOwnPicture) {
    // The rectangles are in pixels, the pivots in fractions of the rectangle. bird_01 covers the
    // red half, and bird_02 starts at x = 2 in the blue one.
    const std::vector<SpriteAtlas::Entry> entries = {{"bird_01", Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f)},
                                                     {"bird_02", Rect(2, 0, 2, 1), Vector2(0.0f, 1.0f)}};
    Ref<AssetBundle> bundle = Bundle({{"avatar.png", TwoHalves()},
                                      {"Birds.sd.spriteatlas", SpriteAtlas::Encode(entries, TwoHalves(), 50.0f)}});
    ASSERT_TRUE(bundle);

    Ref<Sprite> avatar = bundle->LoadAsset<Sprite>("avatar");
    ASSERT_TRUE(avatar);
    ASSERT_TRUE(avatar->texture());
    EXPECT_EQ(avatar->rect(), Rect(0, 0, 4, 2));
    // The pivot is given back in pixels: the middle of a 4 x 2 picture is (2, 1).
    EXPECT_EQ(avatar->pivot(), Vector2(2, 1));
    EXPECT_EQ(avatar->name(), "avatar");
    EXPECT_EQ(avatar->texture()->GetPixel(3, 1), Color(0, 0, 1, 1));
    // A picture is not an atlas, and an atlas is no picture.
    EXPECT_FALSE(bundle->LoadAsset<SpriteAtlas>("avatar"));
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("Birds.sd"));

    Ref<SpriteAtlas> atlas = bundle->LoadAsset<SpriteAtlas>("Birds.sd");
    ASSERT_TRUE(atlas);
    // Just the last extension is dropped, so Birds.sd.spriteatlas keeps its ".sd".
    EXPECT_EQ(atlas->name(), "Birds.sd");
    EXPECT_EQ(atlas->spriteCount(), 2);
    Ref<Sprite> first = atlas->GetSprite("bird_01");
    Ref<Sprite> second = atlas->GetSprite("bird_02");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_FALSE(atlas->GetSprite("bird_03"));
    EXPECT_EQ(first->name(), "bird_01");
    EXPECT_EQ(first->rect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(second->rect(), Rect(2, 0, 2, 1));
    // The fractions (0, 1) times the 2 x 1 rectangle give (0, 1) pixels.
    EXPECT_EQ(second->pivot(), Vector2(0, 1));
    EXPECT_FLOAT_EQ(second->pixelsPerUnit(), 50.0f);
    // Sprites of one atlas share its texture; they do not get cut copies.
    EXPECT_EQ(first->texture(), atlas->texture());
    EXPECT_EQ(atlas->texture()->GetPixel(static_cast<int>(first->rect().x), 0), Color(1, 0, 0, 1));
    EXPECT_EQ(atlas->texture()->GetPixel(static_cast<int>(second->rect().x), 0), Color(0, 0, 1, 1));

    // Unloading the bundle with its objects takes the textures the sprites own with them.
    const Ref<Texture2D> avatarTexture = avatar->texture();
    // Taken before the unload, since the atlas cannot be asked for its texture once it is
    // destroyed.
    const Ref<Texture2D> atlasTexture = atlas->texture();
    bundle->Unload(true);
    EXPECT_FALSE(avatar);
    EXPECT_FALSE(avatarTexture);
    EXPECT_FALSE(atlas);
    EXPECT_FALSE(first);
    EXPECT_FALSE(atlasTexture);
}

TEST_F(SpriteAssetsTest, AnAtlasThatCannotBeReadIsRefusedAndLogged) {
    // Builds the atlas layout by hand: the JSON description, one zero byte as separator, then the
    // encoded picture.
    auto join = [](const std::string& description, const std::vector<std::uint8_t>& picture) {
        std::vector<std::uint8_t> bytes(description.begin(), description.end());
        bytes.push_back(0);
        bytes.insert(bytes.end(), picture.begin(), picture.end());
        return bytes;
    };
    const std::string one = R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2]}]})";
    // The description alone, with no zero byte, so the reader cannot tell where a picture would
    // begin.
    std::vector<std::uint8_t> noSeparator(one.begin(), one.end());
    // file bytes -> the reason logged
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {noSeparator, "no picture"},
        {join("{not json", TwoHalves()), "no list of sprites"},
        {join(R"({"sprites": {}})", TwoHalves()), "no list of sprites"},
        {join(R"({"sprites": [{"name": "a"}]})", TwoHalves()), "lacks its name or rectangle"},
        {join(R"({"sprites": [{"name": "a", "rect": [0, 0, "2", 2]}]})", TwoHalves()), "lacks its name or rectangle"},
        {join(R"({"sprites": [{"name": "", "rect": [0, 0, 2, 2]}]})", TwoHalves()), "lacks its name or rectangle"},
        {join(R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2]}, {"name": "a", "rect": [2, 0, 2, 2]}]})", TwoHalves()),
         "listed twice"},
        {join(R"({"sprites": [{"name": "a", "rect": [3, 0, 2, 2]}]})", TwoHalves()), "does not fit"},
        {join(R"({"pixelsPerUnit": 0, "sprites": []})", TwoHalves()), "not positive"},
        {join(one, {1, 2, 3}), "does not decode"},
    };
    // The index names the failing case, as raw bytes would be no use in a message. In the "does
    // not fit" case the rectangle starts at x = 3 and is 2 wide, so it ends at 5 in a picture 4
    // wide.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        LogCapture capture;
        EXPECT_FALSE(SpriteAtlas::LoadResource("Bad.spriteatlas", cases[i].first)) << i;
        EXPECT_TRUE(capture.Contains(LogType::Error, cases[i].second)) << i;
    }
    // A good one for contrast, with the default pixels per unit.
    Ref<SpriteAtlas> good = SpriteAtlas::LoadResource("Good.spriteatlas", join(one, TwoHalves())).As<SpriteAtlas>();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name(), "Good");
    ASSERT_TRUE(good->GetSprite("a"));
    // The description sets no pixelsPerUnit, so the default of 100 applies, whereas an explicit 0
    // is refused above.
    EXPECT_FLOAT_EQ(good->GetSprite("a")->pixelsPerUnit(), 100.0f);
}

}  // namespace
}  // namespace engine
