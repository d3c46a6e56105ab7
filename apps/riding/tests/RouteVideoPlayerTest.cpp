/*
 * Plays real route videos from the source tree in player objects and checks which player the
 * mediator hands out, what a resolution switch keeps, and how a readied route starts. Each test
 * builds its players with MakePlayer and moves time on through Step or RunUntil, so decoding and
 * clocks advance under the test's control. The fixture destroys the scene objects it collected
 * before it removes the facade's core, and each test gets a fresh mediator.
 */
#include <gtest/gtest.h>

#include <DiruduSourceDir.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/MediaPlayerItemMediator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

std::string RouteVideo(const char* name) {
    return (std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/riding/videos" / name).string();
}

// Route video players of a riding scene over the fixture route's two resolutions.
class RouteVideoPlayerTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        // The mediator has to be on the facade before a player is made: no test hands a player to
        // it, yet the tests expect it to count them.
        BicycleFacade::GetInstance()->RegisterMediator(m_Mediator);
    }
    void TearDown() override {
        for (Ref<engine::SceneObject>& object : m_Objects) engine::Object::DestroyImmediate(object);
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        FeatureFixture::TearDown();
    }
    Ref<MediaPlayerItem> MakePlayer() {
        Ref<engine::SceneObject> object = engine::SceneObject::Create("MediaPlayer");
        // The object stays inactive while it is put together, so that activation finds both
        // components in place and play-on-awake already off.
        object->SetActive(false);
        object->AddComponent<engine::VideoPlayer>()->SetPlayOnAwake(false);
        Ref<MediaPlayerItem> item = object->AddComponent<MediaPlayerItem>();
        object->SetActive(true);
        m_Objects.push_back(object);
        return item;
    }

    // Frames of 10 ms, each once every video's worker has decoded all it can ahead: the videos'
    // clocks then never wait for a picture, however busy the machine.
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            engine::testing::WaitForVideoPictures();
            FeatureFixture::Step(1);
        }
    }
    // Tests the condition before each frame and once more after the last, so a condition met by
    // the final frame still counts. With maxFrames 600 that is at most 600 frames of 10 ms, or 6
    // seconds of video time.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }

    std::shared_ptr<MediaPlayerItemMediator> m_Mediator = std::make_shared<MediaPlayerItemMediator>();
    std::vector<Ref<engine::SceneObject>> m_Objects;
};

TEST_F(RouteVideoPlayerTest, APlayerIsHandedOutForTheRouteItHoldsElseTheFirstAndNoneBeforeAnyRegistered) {
    EXPECT_FALSE(m_Mediator->GetPriorityPlayer(RouteVideo("alps_480p.mp4"))) << "no player yet: none, not a crash";
    Ref<MediaPlayerItem> first = MakePlayer();
    Ref<MediaPlayerItem> second = MakePlayer();
    first->Initialized();  // registers once
    EXPECT_EQ(m_Mediator->Count(), 2);
    // The preview ties the second player to the fuji route. No player holds the alps route, so
    // asking for that one falls back to the first.
    second->PlayPreviewVideo(RouteVideo("fuji_480p.mp4"), {});
    EXPECT_TRUE(m_Mediator->GetPriorityPlayer(RouteVideo("fuji_480p.mp4")) == second);
    EXPECT_TRUE(m_Mediator->GetPriorityPlayer(RouteVideo("alps_480p.mp4")) == first);
    EXPECT_TRUE(m_Mediator->GetPlayer(1) == second);
    // With two players the valid indexes are 0 and 1, so these are the nearest values outside the
    // range.
    for (const int outside : {-1, 2}) EXPECT_FALSE(m_Mediator->GetPlayer(outside)) << outside;
    EXPECT_TRUE(second->mediaPlayer()->isLooping());
    EXPECT_TRUE(second->IsMuted()) << "a preview is silent";
}

TEST_F(RouteVideoPlayerTest, AResolutionSwitchKeepsThePositionAndThePlayStateAndIsBlackUntilItsSeekHasCompleted) {
    for (const bool playing : {false, true}) {
        Ref<MediaPlayerItem> item = MakePlayer();
        item->ReadyPlay(RouteVideo("alps_480p.mp4"));
        // Playing past 500 ms first makes a lost position visible: a video restarted from zero
        // would miss the tolerances checked below, even the wide one of 300 ms.
        ASSERT_TRUE(RunUntil([&] { return item->GetCurrentTimeMs() > 500.0f; }, 600));
        if (!playing) item->Pause();
        Step(2);
        ASSERT_EQ(item->IsPlaying(), playing);
        EXPECT_FALSE(item->IsPlaybackStalled() && !playing) << "a paused video is not stalled";
        const float before = item->GetCurrentTimeMs();
        const Ref<engine::Texture> picture = item->GetTexture();
        int done = 0;
        item->SwitchViewPath(RouteVideo("alps_1080p.mp4"), [&done] { ++done; });
        EXPECT_TRUE(item->IsPlaybackStalled()) << "switching";
        EXPECT_FALSE(item->GetTexture() == picture) << "black while switching";
        ASSERT_TRUE(RunUntil([&] { return done > 0; }, 600));
        // Two more frames give a wrongly repeated completion the chance to raise the count above
        // one.
        Step(2);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(item->mediaPlayer()->url(), RouteVideo("alps_1080p.mp4"));
        EXPECT_EQ(item->VideoPath(), RouteVideo("alps_480p.mp4")) << "the route's own address stays";
        EXPECT_EQ(item->IsPlaying(), playing) << (playing ? "resumes" : "stays paused");
        // A playing video moves on during the frames stepped after the switch and so gets the
        // wider bound, while a paused one has to come back to within 40 ms.
        EXPECT_NEAR(item->GetCurrentTimeMs(), before, playing ? 300.0f : 40.0f);
        EXPECT_TRUE(RunUntil([&] { return item->GetTexture() == item->mediaPlayer()->texture(); }, 1000))
            << "the picture once the player has taken the seek";
    }
}

TEST_F(RouteVideoPlayerTest, AReadiedRouteOutsideTheReadyStatePlaysOnAndAnEmptyAddressOpensNothing) {
    Ref<MediaPlayerItem> item = MakePlayer();
    item->ReadyPlay("");
    EXPECT_EQ(LogCount("[bicycle] video url==null!"), 1u);
    EXPECT_TRUE(item->mediaPlayer()->url().empty());
    int firstFrames = 0;
    // Counts the calls that bring a texture. The count is read after 300 ms of playback, so a
    // callback fired for each picture would give more than one.
    item->ReadyPlay(RouteVideo("alps_480p.mp4"), [&firstFrames](const Ref<engine::Texture>& texture) { firstFrames += texture ? 1 : 0; });
    ASSERT_TRUE(RunUntil([&] { return item->GetCurrentTimeMs() > 300.0f; }, 600));
    EXPECT_TRUE(item->IsPlaying()) << "not held: the ride is not in Ready";
    EXPECT_EQ(firstFrames, 1);
    EXPECT_FALSE(item->mediaPlayer()->isLooping());
}

}  // namespace
}  // namespace dirudu
