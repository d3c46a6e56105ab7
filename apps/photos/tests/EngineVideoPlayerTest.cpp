/*
 * Plays files through the wrapped component and checks the order in which the player's events
 * arrive. SetUp subscribes to four events, and each handler appends a word to one shared list. The
 * tests run frames until a wanted word appears and then compare the whole list, which also catches
 * extra, repeated or misplaced events. Subscribing comes before any Load so that no event is
 * missed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/photos/MediaPlayerFactory.h"
#include "apps/photos/VideoPlayerBase.h"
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
class EngineVideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Component = engine::SceneObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        m_Player = MediaPlayerFactory::Create(m_Component);
        // A failed ASSERT here also skips the test body, so the tests can use the player without a
        // null check.
        ASSERT_TRUE(m_Player);
        m_Player->OnVideoReady.Subscribe([this] { heard.push_back("ready"); });
        m_Player->OnFirstFrameReady.Subscribe([this] { heard.push_back("first frame"); });
        m_Player->OnVideoCompleted.Subscribe([this] { heard.push_back("completed"); });
        m_Player->OnError.Subscribe([this](const std::string&) { heard.push_back("error"); });
    }
    // Searches the whole history, so an event heard earlier counts at once.
    bool RunUntilHeard(const std::string& event) {
        return engine::testing::RunFramesUntil(m_Host, [&] {
            return std::find(heard.begin(), heard.end(), event) != heard.end();
        });
    }
    static std::string OpeningVideo() { return (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Opening").string(); }

    engine::Host m_Host;
    engine::Ref<engine::VideoPlayer> m_Component;
    std::shared_ptr<VideoPlayerBase> m_Player;
    Heard heard;
};

TEST_F(EngineVideoPlayerTest, OnlyTheEnginesVideoComponentIsWrapped) {
    engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    EXPECT_FALSE(MediaPlayerFactory::Create(camera));
    EXPECT_FALSE(MediaPlayerFactory::Create(nullptr));
}

TEST_F(EngineVideoPlayerTest, ReadyComesBeforeAnyPictureAndTheFirstPictureOnlyAfterPlay) {
    m_Player->Load(OpeningVideo());
    ASSERT_TRUE(RunUntilHeard("ready"));
    // Ready has already come; the extra frames give a player that starts by itself the time to
    // show a first frame.
    m_Host.RunFrames(30);
    EXPECT_EQ(heard, (Heard{"ready"})) << "a loaded video waits for Play";

    m_Player->Play();
    ASSERT_TRUE(RunUntilHeard("first frame"));
    ASSERT_TRUE(m_Player->GetVideoTexture());
    EXPECT_EQ(m_Player->GetVideoTexture()->width(), 640) << "both eyes side by side";
    EXPECT_EQ(m_Player->GetVideoTexture()->height(), 180);
    ASSERT_TRUE(RunUntilHeard("completed"));
    EXPECT_EQ(heard, (Heard{"ready", "first frame", "completed"}));
}

TEST_F(EngineVideoPlayerTest, AFileThatCannotBeOpenedIsAnErrorAndNeverReady) {
    m_Player->Load((std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets/Video/Missing").string());
    ASSERT_TRUE(RunUntilHeard("error"));
    // Comparing the full list rules out a ready that came before the error.
    EXPECT_EQ(heard, (Heard{"error"}));
}

}  // namespace
}  // namespace dirudu
