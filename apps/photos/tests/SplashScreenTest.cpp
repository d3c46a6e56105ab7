/*
 * Plays a copied opening video through the splash screen on a test host and checks the picture's
 * size, its flat or side-by-side layout, the ready and end events, and how the splash goes away.
 * Both tests build the host over the fixture's temporary folder, register the template and then
 * create the splash. They subscribe before running frames, and the handlers set local flags that
 * the frame loops poll.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/splash/SplashScreen.h"
#include "apps/photos/videoplayer/splash/SplashVideoPlayer.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tests/support/EngineTestSupport.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

// Streaming assets holding the build's opening video under a flat and a side-by-side name.
struct SplashFolder {
    SplashFolder() {
        // The random suffix keeps concurrent runs apart. It also gives copy_file a fresh target,
        // since without options it reports an error when the target exists.
        path = std::filesystem::temp_directory_path() / ("splash-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
        const std::filesystem::path video = std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Opening";
        std::filesystem::copy_file(video, path / "Intro");
        std::filesystem::copy_file(video, path / "Intro_3dLR");
    }
    ~SplashFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

engine::HostOptions Options(const SplashFolder& folder, engine::RuntimePlatform platform) {
    engine::HostOptions options;
    options.streamingAssetsFolder = folder.path.string();
    options.platform = platform;
    return options;
}

class SplashScreenTest : public ::testing::Test {
protected:
    // As a fixture member the folder outlives the host, which is a local of each test body, so the
    // video is removed only after the host is gone.
    SplashFolder m_Folder;
};

TEST_F(SplashScreenTest, TheScreenFillsTheViewAndTheVideoPlaysFlatOrSideBySideByItsName) {
    engine::Host host(Options(m_Folder, engine::RuntimePlatform::Android));
    SplashScreen::RegisterTemplate();
    struct Case {
        const char* url;
        ScreenType type;
    };
    // Both names hold the same bytes, so a different screen type can only come from the name.
    for (const Case c : {Case{"Intro", ScreenType::MovieNormal}, Case{"Intro_3dLR", ScreenType::MovieLeftRight3D}}) {
        SCOPED_TRACE(c.url);
        engine::Ref<SplashScreen> splash = SplashScreen::Create(c.url, false);
        ASSERT_TRUE(splash);
        const engine::Ref<SplashVideoPlayer> player = splash->GetSplashVideoPlayer();
        const engine::Vector3 scale = player->m_NormalScreen->localScale();
        // The two sizes are in a ratio of about 16:9 (7.88 / 4.43 = 1.779).
        EXPECT_NEAR(scale.x, 7.88f, 0.005f);
        EXPECT_NEAR(scale.y, 4.43f, 0.005f);
        EXPECT_EQ(scale.z, 1.0f);
        EXPECT_EQ(SplashScreen::FindObject(), splash->sceneObject()) << "the glasses error tip's clear-down finds it";

        bool ready = false, ended = false, framed = false;
        splash->OnSplashScreenReady.Subscribe([&] { ready = true; });
        splash->OnSplashScreenEnd.Subscribe([&] { ended = true; });
        player->OnVideoFrameReady.Subscribe([&] { framed = true; });
        ASSERT_TRUE(engine::testing::RunFramesUntil(host, [&] { return framed; }));
        // Ready is not waited for separately: it must have come by the time the first video frame
        // is reported.
        EXPECT_TRUE(ready);
        EXPECT_EQ(player->m_ScreenController->screenType(), c.type);
        EXPECT_EQ(player->m_ScreenController->movieLeftScreenMaterial()->mainTexture(), player->VideoPlayer()->GetVideoTexture());
        ASSERT_TRUE(engine::testing::RunFramesUntil(host, [&] { return ended; }));
        // The splash need not be gone in the frame that reports the end, so one more frame is run
        // before looking for it.
        host.RunFrames(1);
        EXPECT_FALSE(SplashScreen::FindObject()) << "an ended splash removes itself";
    }
}

TEST_F(SplashScreenTest, InTheWindowsEditorTheVideoIsSkippedATenthOfASecondAfterItIsReady) {
    engine::Host host(Options(m_Folder, engine::RuntimePlatform::WindowsEditor));
    SplashScreen::RegisterTemplate();
    engine::Ref<SplashScreen> splash = SplashScreen::Create("Intro", false);
    ASSERT_TRUE(splash);
    // Holding the shared pointer keeps the player usable for the check below, whatever becomes of
    // the splash.
    const std::shared_ptr<VideoPlayerBase> player = splash->GetSplashVideoPlayer()->VideoPlayer();
    bool ready = false, ended = false;
    splash->OnSplashScreenReady.Subscribe([&] { ready = true; });
    splash->OnSplashScreenEnd.Subscribe([&] { ended = true; });
    ASSERT_TRUE(engine::testing::RunFramesUntil(host, [&] { return ready; }));
    EXPECT_FALSE(player->IsPlaying());
    // The two runs bracket the delay. At 60 frames a second, 3 frames are 0.05 s and the 8 frames
    // in total are about 0.13 s.
    host.RunFrames(3);
    EXPECT_FALSE(ended) << "not before 0.1 s";
    host.RunFrames(5);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace dirudu
