/*
 * Tests the application's media player as a layer over the engine's video component, using real
 * files and real frames. Events from the player are collected by name in one list, so a test can
 * compare both which events came and in what order. The host has to run frames for loading,
 * pictures and seeking to progress, which is why waits go through RunUntilHeard or RunFramesUntil.
 * The last test needs none of this and asks a bare subclass for the base class's default answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/PluginMediaPlayer.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/video/VideoPlayer.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using Heard = std::vector<std::string>;

// The application's player over the engine's video component, playing the opening video the
// build generates.
class PluginMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Component = engine::SceneObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        m_Player = MediaPlayerFactory::Create(m_Component);
        ASSERT_TRUE(m_Player);
        // Subscribed before any Load, so the list holds the events from the very beginning.
        m_Player->OnVideoReady.Subscribe([this] { heard.push_back("ready"); });
        m_Player->OnFirstFrameReady.Subscribe([this] { heard.push_back("first frame"); });
        m_Player->OnVideoCompleted.Subscribe([this] { heard.push_back("completed"); });
        m_Player->OnError.Subscribe([this](const std::string&) { heard.push_back("error"); });
    }
    // Searches the whole list, so an event heard earlier satisfies the wait at once; it cannot be
    // used to wait for a second one of the same name.
    bool RunUntilHeard(const std::string& event) {
        return engine::testing::RunFramesUntil(m_Host, [&] {
            return std::find(heard.begin(), heard.end(), event) != heard.end();
        });
    }
    // The path carries no file extension, as does the missing file's path in the error tests.
    static std::string OpeningVideo() { return (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Opening").string(); }

    // Declared first and so destroyed last, after the player and the component reference that
    // depend on it.
    engine::Host m_Host;
    engine::Ref<engine::VideoPlayer> m_Component;
    std::shared_ptr<VideoPlayerBase> m_Player;
    Heard heard;
};

TEST_F(PluginMediaPlayerTest, OnlyTheEnginesVideoComponentIsWrapped) {
    engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    // A live component of another type is refused just like null: the factory returns an empty
    // pointer and no player.
    EXPECT_FALSE(MediaPlayerFactory::Create(camera));
    EXPECT_FALSE(MediaPlayerFactory::Create(nullptr));
}

TEST_F(PluginMediaPlayerTest, ReadyComesBeforeAnyPictureAndTheFirstPictureOnlyAfterPlay) {
    m_Player->Load(OpeningVideo());
    ASSERT_TRUE(RunUntilHeard("ready"));
    // Gives a video that started by itself 30 frames to show up in the list before it is compared.
    m_Host.RunFrames(30);
    EXPECT_EQ(heard, (Heard{"ready"})) << "a loaded video waits for Play";
    EXPECT_FALSE(m_Player->IsPlaying());
    EXPECT_GT(m_Player->GetDuration(), 0.0f);
    EXPECT_EQ(m_Player->GetVideoWidth(), 640);

    m_Player->Play();
    ASSERT_TRUE(RunUntilHeard("first frame"));
    ASSERT_TRUE(m_Player->GetVideoTexture());
    // The frame holds two pictures of 320 by 180, and the player reports the full 640 as its
    // width.
    EXPECT_EQ(m_Player->GetVideoTexture()->width(), 640) << "both eyes side by side";
    EXPECT_EQ(m_Player->GetVideoTexture()->height(), 180);
    ASSERT_TRUE(RunUntilHeard("completed"));
    EXPECT_EQ(heard, (Heard{"ready", "first frame", "completed"}));
}

TEST_F(PluginMediaPlayerTest, AFileThatCannotBeOpenedIsAnErrorAndNeverReady) {
    m_Player->Load((std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Missing").string());
    ASSERT_TRUE(RunUntilHeard("error"));
    EXPECT_EQ(heard, (Heard{"error"}));
}

TEST_F(PluginMediaPlayerTest, TheErrorNamesTheCode) {
    std::string code;
    // Comes in addition to the listener from SetUp, which drops the name and only notes that an
    // error came.
    m_Player->OnError.Subscribe([&](const std::string& name) { code = name; });
    m_Player->Load((std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Missing").string());
    ASSERT_TRUE(RunUntilHeard("error"));
    EXPECT_EQ(code, "LoadFailed");
}

TEST_F(PluginMediaPlayerTest, PercentageAndSeekFollowTheDurationAndWithoutOneStayAtZero) {
    EXPECT_EQ(m_Player->GetDuration(), -1.0f) << "nothing loaded";
    EXPECT_EQ(m_Player->GetCurrentPercentage(), 0.0f) << "no duration gives 0, not a division by it";

    m_Player->Load(OpeningVideo());
    ASSERT_TRUE(RunUntilHeard("ready"));
    const float duration = m_Player->GetDuration();
    ASSERT_GT(duration, 0.0f);
    m_Player->SeekTo(0.5f * duration);
    // The new position shows only after frames have run, so the percentage is read once the
    // position has left 0.
    ASSERT_TRUE(engine::testing::RunFramesUntil(m_Host, [&] { return m_Player->GetCurrentPosition() > 0.0f; }));
    EXPECT_NEAR(m_Player->GetCurrentPercentage(), 0.5f, 0.05f);

    m_Player->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(m_Player->GetVolume(), 0.25f);
    m_Player->Release();
    EXPECT_EQ(m_Player->GetDuration(), -1.0f) << "released media has no duration";
}

TEST_F(PluginMediaPlayerTest, ASecondBindingKeepsTheFirstPlayerAndEachEventComesOnce) {
    auto adapter = std::make_shared<PluginMediaPlayer>();
    engine::Ref<engine::VideoPlayer> other = engine::SceneObject::Create("Other")->AddComponent<engine::VideoPlayer>();
    adapter->Init(m_Component);
    // The repeated call must not subscribe a second time, or ready would be counted twice below.
    adapter->Init(m_Component);
    adapter->Init(other);
    int ready = 0;
    adapter->OnVideoReady.Subscribe([&] { ++ready; });
    adapter->Load(OpeningVideo());
    // The list is filled by the fixture's own player, which sits on the same component as the
    // adapter and so hears the adapter's load.
    ASSERT_TRUE(RunUntilHeard("ready")) << "the first player was loaded";
    // Leaves time for a duplicate event to arrive before the counter is compared.
    m_Host.RunFrames(5);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(other->url().empty());
}

// A player that answers nothing of its own.
class BarePlayer : public VideoPlayerBase {
public:
    // Only the four commands are overridden, so the queries fall through to the base class.
    void Load(const std::string&) override {}
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
};

TEST(VideoPlayerBaseTest, UnansweredQueriesGiveMinusOneFalseAndNull) {
    const BarePlayer bare;
    EXPECT_EQ(bare.GetVolume(), -1.0f);
    EXPECT_EQ(bare.GetDuration(), -1.0f);
    EXPECT_EQ(bare.GetCurrentPosition(), -1.0f);
    // The base class answers -1 here, while the engine's player answers 0 when it has no duration.
    EXPECT_EQ(bare.GetCurrentPercentage(), -1.0f);
    EXPECT_EQ(bare.GetVideoWidth(), -1);
    EXPECT_EQ(bare.GetVideoHeight(), -1);
    EXPECT_FALSE(bare.IsPlaying());
    EXPECT_FALSE(bare.GetVideoTexture());
}

}  // namespace
}  // namespace dirudu
