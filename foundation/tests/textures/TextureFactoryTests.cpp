/*
 * Checks the life of downloaded pictures in TextureFactory and of loaded assets in ResourcesLoad.
 * The fixture stands in for the download: it stores each request, and a test decides when to
 * answer it and with what. An answer goes to the waiting callers and into the factory's cache,
 * where a use count decides when the picture may go. Time passes only through the host's frames,
 * so the release delay is tested without real waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "foundation/textures/ResourcesLoad.h"
#include "foundation/textures/TextureFactory.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Texture2D;

// The application's download as the factory sees it: requests wait until the test answers them.
class TextureFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The function captures the fixture, so TearDown has to unregister it before the fixture
        // is destroyed.
        TextureFactory::RegisterDownload([this](const std::string& url, TextureFactory::EndCallBack done) {
            m_Requests.emplace_back(url, std::move(done));
        });
    }
    void TearDown() override { TextureFactory::RegisterDownload(nullptr); }
    static Ref<Texture2D> Picture() { return engine::Object::New<Texture2D>(2, 2); }
    // Moves the request out before calling it, because a callback may start another download and
    // so make the vector reallocate. The emptied slot stays in place, which means that
    // m_Requests.size() counts every download ever asked for and indices stay valid.
    void Answer(std::size_t index, const Ref<Texture2D>& texture) {
        auto request = std::move(m_Requests.at(index));
        request.second(request.first, texture);
    }
    // Turns seconds into frames at 60 a second, rounded to the nearest: 9.5 seconds are 570
    // frames.
    void RunSeconds(float seconds) { m_Host.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Host m_Host;
    std::vector<std::pair<std::string, TextureFactory::EndCallBack>> m_Requests;
};

TEST_F(TextureFactoryTest, OneDownloadAnswersEveryWaitingCallerInOrder) {
    TextureFactory& factory = TextureFactory::Instance();
    const std::string url = "https://pictures.dirudu.example/head.png";
    std::vector<std::string> answered;
    for (const char* who : {"first", "second", "third"})
        factory.LoadTexture(url, [&answered, who](const std::string&, const Ref<Texture2D>& texture) {
            // The name is captured by value because the loop variable is gone by the time the
            // answer comes.
            answered.push_back(std::string(who) + (texture ? " picture" : " none"));
        });
    ASSERT_EQ(m_Requests.size(), 1u) << "one download for all three";
    EXPECT_TRUE(factory.Downloading(url));
    const Ref<Texture2D> picture = Picture();
    Answer(0, picture);
    EXPECT_EQ(answered, (std::vector<std::string>{"first picture", "second picture", "third picture"}));
    ASSERT_TRUE(factory.GetTexture(url));
    EXPECT_EQ(factory.GetTexture(url)->texture(), picture);
    EXPECT_EQ(factory.GetTexture(url)->usedNum, 0) << "answered callers hold it without a count";
    EXPECT_FALSE(factory.Downloading(url));

    // A duplicate registration is destroyed; the cached entry stays with its count.
    factory.GetTexture(url)->GetTexture(true);
    const Ref<Texture2D> duplicate = Picture();
    // The earlier entry wins and is returned. The newcomer is destroyed with the next frame, so a
    // caller must go on with the returned entry's texture and not its own.
    EXPECT_EQ(factory.RegisterTexture(url, duplicate)->texture(), picture);
    m_Host.RunFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(factory.GetTexture(url)->usedNum, 1);
    EXPECT_TRUE(factory.ContainsTexture(picture));
}

// A failure reaches both waiting callers as a null texture. The size of 2 at the end includes the
// request already answered. A null callback is allowed and just starts the download.
TEST_F(TextureFactoryTest, AFailedDownloadAnswersNoneCachesNothingAndIsTriedAgain) {
    TextureFactory& factory = TextureFactory::Instance();
    const std::string url = "https://pictures.dirudu.example/missing.png";
    int nones = 0;
    for (int i = 0; i < 2; ++i)
        factory.LoadTexture(url, [&nones](const std::string&, const Ref<Texture2D>& texture) { nones += texture ? 0 : 1; });
    Answer(0, nullptr);
    EXPECT_EQ(nones, 2);
    EXPECT_FALSE(factory.GetTexture(url));
    factory.LoadTexture(url, nullptr);
    EXPECT_EQ(m_Requests.size(), 2u) << "the next request downloads again";
}

TEST_F(TextureFactoryTest, APictureNobodyHoldsGoesTenSecondsAfterItsLastRelease) {
    TextureFactory& factory = TextureFactory::Instance();
    const std::string url = "https://pictures.dirudu.example/cover.png";
    factory.LoadTexture(url, nullptr);
    const Ref<Texture2D> picture = Picture();
    Answer(0, picture);
    CustomTexturePtr entry = factory.GetTexture(url);
    entry->GetTexture(true);
    entry->GetTexture(true);
    // Release works by address or by texture on the same count: 2, 1, 0, and the third call leaves
    // it at 0.
    factory.ReleaseTexture(url);
    factory.ReleaseTexture(picture);
    factory.ReleaseTexture(picture);
    EXPECT_EQ(entry->usedNum, 0) << "never below 0";

    // Taken again within the ten seconds: kept.
    RunSeconds(5.0f);
    entry->GetTexture(true);
    // Eleven seconds have now passed since the count first reached 0, more than the delay. Taking
    // the picture again after five seconds cancelled that release.
    RunSeconds(6.0f);
    ASSERT_EQ(factory.GetTexture(url), entry);
    EXPECT_TRUE(picture);

    // Released for good: gone ten seconds later, and the next request downloads it again.
    factory.ReleaseTexture(url);
    RunSeconds(9.5f);
    EXPECT_EQ(factory.GetTexture(url), entry);
    // 10.5 seconds after the last release the picture is destroyed, even though the test still
    // holds the entry. The count decides, not the pointers to the entry.
    RunSeconds(1.0f);
    EXPECT_FALSE(factory.GetTexture(url));
    EXPECT_FALSE(picture);
    factory.LoadTexture(url, nullptr);
    EXPECT_EQ(m_Requests.size(), 2u);
}

TEST(ResourcesLoadTest, AFoundAssetIsLoadedOnceAndAMissingOneLookedForAgain) {
    // The process id keeps test runs that go on side by side out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("resources-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Terrain");
    engine::HostOptions options;
    options.assetsFolder = folder.string();
    {
        // The inner block ends the host before its assets folder is deleted.
        engine::Host host(options);
        ResourcesLoad& load = ResourcesLoad::Instance();
        EXPECT_FALSE(load.LoadAsset<Texture2D>("Terrain/grass"));
        const std::vector<std::uint8_t> png = engine::Object::New<Texture2D>(3, 2, engine::TextureFormat::RGBA32, false)->EncodeToPNG();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded.
        std::ofstream(folder / "Terrain" / "grass.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        const Ref<Texture2D> grass = load.LoadAsset<Texture2D>("Terrain/grass");
        ASSERT_TRUE(grass) << "a missing asset is looked for again";
        EXPECT_EQ(grass->width(), 3);
        std::filesystem::remove(folder / "Terrain" / "grass.png");
        EXPECT_EQ(load.LoadAsset<Texture2D>("Terrain/grass"), grass) << "loaded once, kept";
    }
    // With an error code, remove_all does not throw, so a failed cleanup cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace dirudu
