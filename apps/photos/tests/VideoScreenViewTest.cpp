/*
 * Drives the video screen view with a scripted player and recorded tracking switches, then reads
 * back the player's calls, the tracking modes and the state of the view's objects. Fixture tests
 * build a small page by hand, while the template test instantiates the registered template and
 * checks that its parts are wired together. Delayed changes are waited for by running host frames,
 * so the frame counts in the tests stand for time. The timer and the wheel home are registered
 * before a view exists, and the wheel home is cleared again after each of these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/VideoPlayerModule.h"
#include "apps/photos/videoplayer/VideoPlayerTemplates.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "apps/photos/videoplayer/VideoScreenView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/timing/Ftimer.h"
#include "home/shell/wheel/IWheelHome.h"
#include "home/shell/wheel/WheelHome.h"

namespace dirudu {
namespace {

// A player whose position and state the test sets, recording what it is told.
class ScriptedPlayer : public VideoPlayerBase {
public:
    void Load(const std::string& uri) override { calls.push_back("load " + uri); }
    void Play() override {
        playing = true;
        calls.push_back("play");
    }
    void Pause() override {
        playing = false;
        calls.push_back("pause");
    }
    // Leaves no entry in calls, so a test that expects a stop has to look at playing instead.
    void Stop() override { playing = false; }
    // The entry drops the fraction of a millisecond: 1862500.7 is recorded as "seek 1862500". The
    // position itself keeps it.
    void SeekTo(float ms) override {
        position = ms;
        calls.push_back("seek " + std::to_string(static_cast<int>(ms)));
    }
    void SetVolume(float v) override { volume = v; }
    float GetVolume() const override { return volume; }
    float GetDuration() const override { return duration; }
    float GetCurrentPosition() const override { return position; }
    bool IsPlaying() const override { return playing; }

    std::vector<std::string> calls;
    bool playing = false;
    // Times are in milliseconds. The duration of 3725000 is 3725 seconds, which the view shows as
    // 1:02:05.
    float position = 0.0f, duration = 3725000.0f, volume = 1.0f;
};

// Keeps the mode of each tracking request in order and drops the flag. The other answers report an
// idle home: nothing dragged, no icon pressed, no editor.
struct TrackingSwitches : IWheelHome {
    void ChangeSlamMode(int mode, bool) override { modes.push_back(mode); }
    void CollectAllWidgets(bool) override {}
    void CloseAllWidgets() override {}
    bool IsAnythingDragged() override { return false; }
    bool IsPressingIcon() override { return false; }
    bool IsEditorMode() override { return false; }
    std::vector<int> modes;
};

class VideoScreenViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ftimer::Init();
        WheelHome::Register(m_Tracking);
        engine::Ref<engine::SceneObject> page = engine::SceneObject::Create("ScreenView");
        page->SetActive(false);
        engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("Screen", page->transform());
        engine::Ref<engine::SceneObject> movie = engine::SceneObject::Create("MovieScreen", screen->transform());
        // An uneven scale, so that the full screen test can tell whether this size came back or a
        // plain one was put in its place.
        movie->transform()->SetLocalScale(engine::Vector3(2, 1, 1));
        m_View = page->AddComponent<VideoScreenView>();
        m_View->m_ScreenController = screen->AddComponent<ScreenController>();
        m_View->m_ControlButtonPanel = engine::SceneObject::Create("Controls", page->transform());
        m_View->m_ContinueButton = engine::SceneObject::Create("Continue", page->transform());
        m_View->m_AudioVolumeSlider = engine::SceneObject::Create("Volume", page->transform())->AddComponent<engine::Slider>();
        m_View->m_TimeRemainText = engine::SceneObject::Create("Time", page->transform())->AddComponent<engine::Text>();
        // Activated only after the view's fields are assigned, so that work done on activation
        // does not meet half a page.
        page->SetActive(true);
        m_View->SetVideoPlayer(m_Player);
        m_Host.RunFrames(1);
    }
    // The registration is held outside the fixture, so it is cleared here to keep these switches
    // out of the next test.
    void TearDown() override { WheelHome::Register(nullptr); }

    // Declared first, so it is constructed before the other members and destroyed after them,
    // including the view reference.
    engine::Host m_Host;
    std::shared_ptr<TrackingSwitches> m_Tracking = std::make_shared<TrackingSwitches>();
    std::shared_ptr<ScriptedPlayer> m_Player = std::make_shared<ScriptedPlayer>();
    engine::Ref<VideoScreenView> m_View;
};

// Takes seconds, not the player's milliseconds. 3725 splits into 1 hour, 2 minutes and 5 seconds.
// 59.9 is cut to 59 rather than rounded up, and each side gets an hour field by its own value, as
// 59:59 beside 1:00:00 shows.
TEST(VideoScreenTimeTest, PositionAndDurationReadAsMinutesAndSecondsAndHoursLeadFromAnHourOn) {
    EXPECT_EQ(VideoScreenView::FormatTimes(75, 3725), "01:15/1:02:05");
    EXPECT_EQ(VideoScreenView::FormatTimes(0, 59.9f), "00:00/00:59");
    EXPECT_EQ(VideoScreenView::FormatTimes(3599, 3600), "59:59/1:00:00");
}

TEST_F(VideoScreenViewTest, TheTimeTextFollowsThePlayerEachFrame) {
    // 75000 ms is 75 s, so the view must divide by 1000 before formatting to reach 01:15.
    m_Player->position = 75000.0f;
    m_Host.RunFrames(1);
    EXPECT_EQ(m_View->m_TimeRemainText->text(), "01:15/1:02:05");
}

TEST_F(VideoScreenViewTest, VolumeStepsStayWithinZeroAndOne) {
    // Set without notifying, so the slider change itself does not reach the player and the volume
    // checked below comes from the button. From 0.95 an unclamped step would pass 1, and from 0.05
    // it would fall below 0.
    m_View->m_AudioVolumeSlider->SetValueWithoutNotify(0.95f);
    m_View->OnClickIncVolumeButton();
    EXPECT_FLOAT_EQ(m_Player->volume, 1.0f);
    EXPECT_FLOAT_EQ(m_View->m_AudioVolumeSlider->value(), 1.0f);
    m_View->m_AudioVolumeSlider->SetValueWithoutNotify(0.05f);
    m_View->OnClickDecVolumeButton();
    EXPECT_FLOAT_EQ(m_Player->volume, 0.0f);
}

TEST_F(VideoScreenViewTest, ReadyPlaysAndPlayAfterTheEndStartsAgainAtZero) {
    m_Player->OnVideoReady.Invoke();
    EXPECT_TRUE(m_Player->playing);
    EXPECT_FALSE(m_View->m_ContinueButton->activeSelf());
    // The scripted player does not advance by itself, so the end is reached by setting the
    // position before the completion event.
    m_Player->position = m_Player->duration;
    m_Player->OnVideoCompleted.Invoke();
    EXPECT_FALSE(m_Player->playing);
    EXPECT_TRUE(m_View->m_ContinueButton->activeSelf()) << "the ended video waits behind the continue button";
    m_Player->calls.clear();
    m_View->OnClickPlayButton();
    // The vector comparison checks order too: the rewind has to come before the play.
    EXPECT_EQ(m_Player->calls, (std::vector<std::string>{"seek 0", "play"}));
    EXPECT_FALSE(m_View->m_ContinueButton->activeSelf());
    m_Player->calls.clear();
    // The video is playing at this point, so the first click pauses and the second resumes,
    // without a seek because the end was already dealt with.
    m_View->OnClickPlayButton();
    m_View->OnClickPlayButton();
    EXPECT_EQ(m_Player->calls, (std::vector<std::string>{"pause", "play"})) << "only the first play after the end rewinds";
}

TEST_F(VideoScreenViewTest, TwoClicksWithinHalfASecondEnterFullScreenOnceAndLeavingTakesASecond) {
    m_View->OnClickFullScreenButton();
    // Few enough frames that the second click lands while the first request is still waiting.
    m_Host.RunFrames(12);
    m_View->OnClickFullScreenButton();
    EXPECT_FALSE(m_View->fullScreenMode()) << "the layout changes only when the delay ran";
    m_Host.RunFrames(30);
    EXPECT_TRUE(m_View->fullScreenMode());
    EXPECT_FALSE(m_View->m_ControlButtonPanel->activeSelf());
    EXPECT_EQ(m_Tracking->modes, (std::vector<int>{2, 2})) << "the second request repeats the tracking switch only";
    // Long enough for a change queued by the second click to have run and shown itself.
    m_Host.RunFrames(70);
    EXPECT_TRUE(m_View->fullScreenMode()) << "no second layout change was queued";

    m_View->OnClickBackButton();
    // Leaving has the longer delay: 50 frames fall short of it, and the 20 after them pass it.
    m_Host.RunFrames(50);
    EXPECT_TRUE(m_View->fullScreenMode());
    m_Host.RunFrames(20);
    EXPECT_FALSE(m_View->fullScreenMode());
    EXPECT_TRUE(m_View->m_ControlButtonPanel->activeSelf());
    EXPECT_EQ(m_Tracking->modes.back(), 0);
    // More frames run before the scale is read, so the check sees the settled size and not one
    // from the moment the mode changed.
    m_Host.RunFrames(70);
    EXPECT_EQ(m_View->movieScreen()->transform()->localScale(), engine::Vector3(2, 1, 1)) << "back to the template's size";
}

TEST_F(VideoScreenViewTest, HoldingHomeLeavesFullScreenOncePastItsLongPress) {
    m_View->EnterFullScreen();
    // Outlasts the delay of entering, since the long press is tested from full screen.
    m_Host.RunFrames(40);
    ASSERT_TRUE(m_View->fullScreenMode());
    struct Case {
        float seconds;
        // Exits are counted by tracking requests, which are recorded at once, so the loop needs no
        // frames to run.
        std::size_t exits;
    };
    // The limit lies between 1.0 and 1.3 seconds of holding. The 5 second case shows that a hold
    // going on past it does not ask again.
    for (const Case c : {Case{1.0f, 0}, Case{1.3f, 1}, Case{5.0f, 1}}) {
        SCOPED_TRACE(c.seconds);
        m_Tracking->modes.clear();
        // Each pass reports another 0.1 s, so 1.3 s makes 13 calls. The 1e-4 slack absorbs the
        // rounding of repeated float additions, which could otherwise add one more call.
        for (float held = 0.0f; held < c.seconds - 1e-4f; held += 0.1f) m_View->CheckButtonLongPress(true, 0.1f);
        // The release ends the hold, letting the next case trigger an exit of its own.
        m_View->CheckButtonLongPress(false, 0.1f);
        EXPECT_EQ(m_Tracking->modes.size(), c.exits);
    }
}

TEST(VideoPlayerTemplateTest, TheScreensControlsDrawOnACanvasWithTheirPicturesAndReachThePlayer) {
    engine::Host host;
    Ftimer::Init();
    auto tracking = std::make_shared<TrackingSwitches>();
    WheelHome::Register(tracking);
    // Has to precede Instantiate, which looks the template up by name.
    RegisterVideoPlayerTemplates();
    engine::Ref<engine::SceneObject> root = engine::Templates::Instantiate(VideoPlayerView::TEMPLATE);
    ASSERT_TRUE(root);
    engine::Ref<engine::Transform> canvas = root->transform()->Find("Canvas");
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->GetComponent<engine::Canvas>()) << "texts, pictures and sliders need a canvas to draw";
    engine::Ref<VideoScreenView> view = root->GetComponentInChildren<VideoScreenView>(true);
    ASSERT_TRUE(view);
    view->sceneObject()->SetActive(true);
    auto player = std::make_shared<ScriptedPlayer>();
    view->SetVideoPlayer(player);
    host.RunFrames(1);

    ASSERT_TRUE(view->m_PlayButton && view->m_PlayButton->image());
    view->Play();
    EXPECT_EQ(view->m_PlayButton->image()->sprite(), view->m_PauseNormalSprite) << "while playing the button offers pause";
    view->Pause();
    EXPECT_EQ(view->m_PlayButton->image()->sprite(), view->m_PlayNormalSprite);
    // Without this, one sprite used for both states would pass the two checks above.
    EXPECT_NE(view->m_PlayNormalSprite, view->m_PauseNormalSprite);

    ASSERT_TRUE(view->m_LikeButton);
    EXPECT_EQ(view->m_LikeButton->sprite(), view->m_LikeNormalSprite);
    view->OnClickLikeButton();
    EXPECT_EQ(view->m_LikeButton->sprite(), view->m_LikePressedSprite);
    EXPECT_TRUE(view->m_LikeButton->transform()->Find("Particle")->sceneObject()->activeSelf());

    player->calls.clear();
    // SetValue notifies the slider's listeners, unlike SetValueWithoutNotify. Half of 3725000 ms
    // gives "seek 1862500" as the first call.
    view->m_VideoSeekSlider->SetValue(0.5f);
    ASSERT_FALSE(player->calls.empty()) << "the seek slider reaches the player";
    EXPECT_EQ(player->calls.front(), "seek " + std::to_string(static_cast<int>(player->duration * 0.5f)));
    view->m_AudioVolumeSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(player->volume, 0.25f);
    // Destroyed immediately because no further frame runs, and while the host still exists.
    engine::Object::DestroyImmediate(root);
    WheelHome::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
