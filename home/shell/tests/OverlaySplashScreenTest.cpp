/*
 * Drives the startup splash screen through a scripted video player and recording eye layers,
 * without a real video or compositor. A test creates the screen, raises the player's events by
 * hand and then looks at the screen object, the layers' journal and the log. The fixture's player
 * factory has to be in place before the screen is created, because loading starts during creation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/RenderTexture.h"
#include "foundation/tests/support/LogCapture.h"
#include "home/shell/startup/OverlaySplashScreen.h"
#include "home/shell/startup/OverlayVideoPlayer.h"
#include "home/shell/startup/StartupTemplates.h"
#include "home/shell/tests/StartupDoubles.h"

namespace dirudu {
namespace {

using Journal = std::vector<std::string>;

class OverlaySplashScreenTest : public ::testing::Test {
protected:
    void SetUp() override { StartupTemplates::RegisterTemplates(); }

    // Uses EXPECT rather than ASSERT because a fatal assertion cannot stand in a function that
    // returns a value; a failed creation therefore still reaches the caller as a null reference.
    engine::Ref<OverlaySplashScreen> Make() {
        engine::Ref<OverlaySplashScreen> splash = OverlaySplashScreen::Create("Video/Opening", false);
        EXPECT_TRUE(splash);
        return splash;
    }

    // Members are built in this order and destroyed in reverse, so the player factory is
    // unregistered while the host still exists.
    engine::Host m_Host;
    testing::LogCapture m_Logs;
    testing::ScriptedPlayers m_Players;
};

TEST_F(OverlaySplashScreenTest, TheScreenFillsTwentyFiveDegreesOfViewAtItsDistanceAndWaitsForTheFirstPicture) {
    // A compositor that offers no layers.
    OverlayEyeLayer::RegisterMaker([](const engine::Ref<engine::SceneObject>&, OverlayEyeLayer::Side) { return nullptr; });
    engine::Ref<OverlaySplashScreen> splash = Make();
    engine::Ref<engine::Transform> screen = splash->OverlayVideoPlayer()->m_MoiveScreen;
    ASSERT_TRUE(screen);
    EXPECT_NEAR(screen->position().z, 1.0f, 1e-6f);
    // The height is 2 * 1 m * tan(12.5 degrees) = 0.443, and the width is 16/9 of that, 0.788.
    EXPECT_NEAR(screen->localScale().y, 0.443f, 5e-4f);
    EXPECT_NEAR(screen->localScale().x, 0.788f, 5e-4f);
    EXPECT_FALSE(screen->sceneObject()->activeSelf());
    EXPECT_TRUE(m_Players.last->loaded.ends_with("Video/Opening"));

    m_Players.last->ShowFirstFrame();
    EXPECT_TRUE(screen->sceneObject()->activeSelf());
    EXPECT_EQ(m_Logs.Count(engine::LogType::Log, "[ScreenController] SetTextureOverlay ：ZVOverlay is null"), 1)
        << "without its layers the video plays unseen";
    OverlayEyeLayer::RegisterMaker(nullptr);
}

TEST_F(OverlaySplashScreenTest, CompletionTellsTheEndFirstThenTurnsTheLayersOffAndOnlyThenReleasesTheTextures) {
    testing::RecordingEyeLayers layers;
    engine::Ref<OverlaySplashScreen> splash = Make();
    engine::Ref<OverlayVideoPlayer> player = splash->OverlayVideoPlayer();
    std::vector<std::string> heard;
    splash->OnSplashScreenReady.Subscribe([&] { heard.push_back("ready"); });
    m_Players.last->OnVideoReady.Invoke();
    EXPECT_EQ(heard, (Journal{"ready"}));
    EXPECT_TRUE(layers.journal->empty()) << "nothing is shown before the first picture";

    m_Players.last->ShowFirstFrame();
    // These references are held on purpose past the end of the video: they turn false once the
    // textures are destroyed, which is how the release is seen below.
    const engine::Ref<engine::RenderTexture> left = player->LeftRenderTexture();
    const engine::Ref<engine::RenderTexture> right = player->RightRenderTexture();
    ASSERT_TRUE(left && right);
    // The size is that of the scripted player's 8 by 4 picture.
    EXPECT_EQ(left->width(), 8);
    EXPECT_EQ(left->height(), 4);
    EXPECT_TRUE(left->sRGB());
    EXPECT_TRUE(layers.left->mainTexture == left);
    EXPECT_TRUE(layers.right->mainTexture == right);
    EXPECT_TRUE(layers.left->enabled && layers.left->dynamic && layers.right->enabled && layers.right->dynamic);
    EXPECT_EQ(layers.left->Subscribers(), 1u);
    // Drops the entries made while showing the picture, so the later comparison covers the
    // shutdown alone.
    layers.journal->clear();

    // The handler samples textures and layers while the end event is being raised, which proves
    // the order: listeners run before anything is torn down.
    splash->OnSplashScreenEnd.Subscribe([&] {
        heard.push_back(std::string("end, textures ") + (left && right ? "alive" : "gone") + ", layers " +
                        (layers.left->enabled && layers.right->enabled ? "on" : "off"));
    });
    m_Players.last->OnVideoCompleted.Invoke();
    EXPECT_EQ(heard, (Journal{"ready", "end, textures alive, layers on"}));
    EXPECT_EQ(*layers.journal, (Journal{"left off", "left unsubscribe", "left no texture", "right off", "right unsubscribe",
                                        "right no texture"}));
    EXPECT_FALSE(left);
    EXPECT_FALSE(right);
    EXPECT_EQ(layers.left->Subscribers(), 0u) << "a buffer handed out later draws into nothing";

    m_Host.RunFrames(1);
    EXPECT_FALSE(splash) << "the overlay goes at the end of the frame";
}

TEST_F(OverlaySplashScreenTest, AVideoThatCannotBeOpenedIsAnErrorEvenBeforeAnyoneListens) {
    // Must be set before Make(), since the factory copies the flag into the player as it creates
    // it.
    m_Players.failOnLoad = true;
    engine::Ref<OverlaySplashScreen> splash = Make();
    // Nobody can subscribe before Create returns, so the failure has to be kept in the screen to
    // be found afterwards.
    ASSERT_TRUE(splash->Error());
    EXPECT_NE(splash->Error()->find("cannot open"), std::string::npos);
    EXPECT_EQ(m_Logs.CountStartingWith(engine::LogType::Error, "[SplashVideoPlayer] OnError: cannot open"), 1);
    m_Host.RunFrames(1);
    EXPECT_FALSE(splash);
}

}  // namespace
}  // namespace dirudu
