/*
 * Checks video playback and decoding against clips whose pictures spell their own number, so a
 * test can tell exactly which picture is on screen. The player tests share clips encoded once for
 * the suite, while each test gets its own host and event log. Player() builds a player that writes
 * its events to that log, RunUntil() runs host frames until a condition holds, and Shown() reads
 * the number back from the texture. Expected values follow from 25 fps, 40 ms a picture, and a
 * host step of 20 ms. The last test drives the decoder directly, without a host or player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/video/MediaWriter.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include <DiruduSourceDir.h>

namespace engine {
namespace {

using mediatest::TempFolder;
using Log = std::vector<std::string>;

// One video clip for the whole suite: 25 numbered frames at 25 fps with sound, a keyframe
// every 10 frames.
class VideoPlayerTest : public ::testing::Test {
protected:
    // Encoding is done once for all tests. A failure is only recorded here; SetUp then reports it
    // for each test.
    static void SetUpTestSuite() {
        s_Folder = new TempFolder();
        mediatest::ClipSettings clip;
        clip.audio = true;
        std::string error;
        s_Ready = mediatest::WriteVideo(Clip(), clip, &error);
        if (!s_Ready) s_Error = error;
        // The second clip reuses the settings without sound and with 5 pictures, so it lasts 0.2 s
        // and its last picture is number 4.
        clip.audio = false;
        clip.frames = 5;
        s_Ready = s_Ready && mediatest::WriteVideo(s_Folder->Path("silent.mp4"), clip, &error);
    }
    static void TearDownTestSuite() {
        delete s_Folder;
        s_Folder = nullptr;
    }
    static std::string Clip() { return s_Folder->Path("clip.mp4"); }

    // A fatal failure in SetUp keeps the test body from running, so no test works on a clip that
    // was not written.
    void SetUp() override { ASSERT_TRUE(s_Ready) << s_Error; }

    static HostOptions Options() {
        HostOptions o;
        o.manualStep = 0.02f;  // two host frames per video frame
        return o;
    }

    // Handlers are attached before any host frame runs, so the log holds the player's events from
    // its first one on. They capture the fixture and append to its log, which means several
    // players in one test share one sequence.
    Ref<VideoPlayer> Player(const std::string& url) {
        auto player = SceneObject::Create("screen")->AddComponent<VideoPlayer>();
        // Leaves the start of playback to the test's own calls.
        player->SetPlayOnAwake(false);
        player->SetUrl(url);
        player->prepareCompleted.Subscribe([this](Ref<VideoPlayer>) { events.push_back("prepared"); });
        player->started.Subscribe([this](Ref<VideoPlayer>) { events.push_back("started"); });
        player->loopPointReached.Subscribe([this](Ref<VideoPlayer>) { events.push_back("end"); });
        player->seekCompleted.Subscribe([this](Ref<VideoPlayer>) { events.push_back("seeked"); });
        player->errorReceived.Subscribe([this](Ref<VideoPlayer>, VideoError code, const std::string&) {
            events.push_back(std::string("error:") + VideoErrorName(code));
        });
        return player;
    }

    // The number spelled by the picture in the player's texture.
    static int Shown(const Ref<VideoPlayer>& player) {
        // Needs a player that already has a texture, because the pointer is used unchecked.
        auto data = player->texture()->GetRawTextureData();
        return mediatest::ReadFrameNumber(data.data(), player->width(), player->height());
    }

    bool RunUntil(const std::function<bool()>& done) { return nettest::RunFramesUntil(host, done); }

    static TempFolder* s_Folder;
    static bool s_Ready;
    static std::string s_Error;
    Host host{Options()};
    Log events;
};

TempFolder* VideoPlayerTest::s_Folder = nullptr;
bool VideoPlayerTest::s_Ready = false;
std::string VideoPlayerTest::s_Error;

TEST_F(VideoPlayerTest, PreparesWithoutPlayingThenShowsEveryFrameInOrderToTheEnd) {
    auto player = Player(Clip());
    player->Prepare();
    // Preparation finishes during later host frames, so it cannot be complete right after the
    // call.
    EXPECT_FALSE(player->isPrepared());
    ASSERT_TRUE(RunUntil([&] { return player->isPrepared(); }));
    EXPECT_EQ(events, (Log{"prepared"}));
    EXPECT_EQ(player->width(), 160);
    EXPECT_EQ(player->height(), 96);
    // The tolerance leaves room for the sound, which is encoded in whole frames and can end
    // slightly after the last picture.
    EXPECT_NEAR(player->length(), 1.0, 0.05);
    EXPECT_NEAR(player->frameRate(), 25.0, 1e-6);
    EXPECT_EQ(player->frameCount(), 25u);
    EXPECT_EQ(player->audioTrackCount(), 1);
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture()->width(), 160);

    // Ten host frames cover 0.2 s, enough for five pictures, so an unchanged upload count shows
    // that the clock stands still before Play.
    const auto uploads = player->texture()->updateCount();
    host.RunFrames(10);
    EXPECT_EQ(player->texture()->updateCount(), uploads) << "nothing is shown before Play";
    EXPECT_EQ(player->frame(), -1);
    EXPECT_FALSE(player->isPlaying());

    player->Play();
    host.RunFrames(1);
    EXPECT_EQ(events, (Log{"prepared", "started"}));
    EXPECT_EQ(Shown(player), 0);
    // Starts with picture 0, which was just checked. Each picture stays for about two host frames,
    // so only changes are added; a skipped or repeated picture would make the list differ from 0
    // to 24.
    std::vector<int> shown{0};
    ASSERT_TRUE(RunUntil([&] {
        const int n = Shown(player);
        if (n != shown.back()) shown.push_back(n);
        return player->isFinished();
    }));
    std::vector<int> all(25);
    for (int i = 0; i < 25; ++i) all[i] = i;
    EXPECT_EQ(shown, all) << "no picture skipped or shown out of order";
    EXPECT_EQ(events, (Log{"prepared", "started", "end"}));
    EXPECT_FALSE(player->isPlaying());
    // The clock stops at the end of the last picture, 25 times 40 ms, while the frame number stays
    // at the last index, 24.
    EXPECT_NEAR(player->time(), 1.0, 1e-6);
    EXPECT_EQ(player->frame(), 24);

    host.RunFrames(10);
    EXPECT_EQ(events.size(), 3u) << "the end is reported once";
}

// A frame run once the worker has decoded all it can ahead never finds its picture missing: the
// 1 s clip played three pictures a frame runs to its end without waiting once.
TEST_F(VideoPlayerTest, AFrameRunOnceTheWorkerDecodedAheadNeverWaitsForAPicture) {
    auto player = Player(Clip());
    player->Play();
    // Each step plays 0.12 s, so the 1 s clip needs about nine. The limit of 100 only ends the
    // loop if playback never finishes.
    int frames = 0, waits = 0;
    while (!player->isFinished() && frames < 100) {
        while (!player->isDecodedAhead()) std::this_thread::yield();
        host.Step(3.0f / 25.0f);
        ++frames;
        waits += player->isBuffering() ? 1 : 0;
    }
    EXPECT_TRUE(player->isFinished());
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(player->frame(), 24);
    EXPECT_EQ(events, (Log{"prepared", "started", "end"}));
    EXPECT_TRUE(player->isDecodedAhead()) << "the worker waits at the end";
}

TEST_F(VideoPlayerTest, PlayBeforePrepareStartsAsSoonAsReady) {
    auto player = Player(Clip());
    player->Play();
    // Waits for a picture as well as the playing state, since the texture is read next.
    ASSERT_TRUE(RunUntil([&] { return player->isPlaying() && player->frame() >= 0; }));
    EXPECT_EQ(events, (Log{"prepared", "started"}));
    EXPECT_EQ(Shown(player), 0);
}

TEST_F(VideoPlayerTest, SeekShowsThePictureOfThatTime) {
    auto player = Player(Clip());
    player->Prepare();
    ASSERT_TRUE(RunUntil([&] { return player->isPrepared(); }));
    // Dividing by 40 and rounding down gives the picture: 520 and 559 both give 13, 560 gives 14,
    // and 399 gives 9. Times outside the clip are clamped, so 5000 ends on picture 24 and -50 on
    // picture 0.
    struct Case {
        double ms;
        int frame;
    };
    // Frame n shows from n * 40 ms; 13 and 23 lie past a keyframe, so they need decoding from it.
    for (const Case& c : {Case{520, 13}, Case{559, 13}, Case{560, 14}, Case{0, 0}, Case{925, 23}, Case{399, 9},
                          Case{5000, 24}, Case{-50, 0}}) {
        // Cleared for each case, so the log must hold exactly one event, the one for this seek.
        events.clear();
        player->Seek(c.ms);
        EXPECT_TRUE(player->isSeeking());
        ASSERT_TRUE(RunUntil([&] { return !player->isSeeking(); }));
        EXPECT_EQ(events, (Log{"seeked"}));
        EXPECT_EQ(Shown(player), c.frame) << c.ms << " ms";
        EXPECT_EQ(player->frame(), c.frame);
        // The clock keeps the requested time instead of snapping to the picture's start: after
        // seeking to 559 it reads 559, not 520.
        EXPECT_NEAR(player->timeMs(), std::clamp(c.ms, 0.0, player->lengthMs()), 1e-6);
    }
    EXPECT_FALSE(player->isPlaying()) << "seeking does not start playback";

    // Playing on from a seek.
    player->Seek(400);
    // 400 ms is picture 10, so reaching 11 below takes playback that really advances.
    ASSERT_TRUE(RunUntil([&] { return !player->isSeeking(); }));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return Shown(player) == 11; }));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndStopRewinds) {
    auto player = Player(Clip());
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->frame() >= 5; }));
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    const int held = Shown(player);
    const double time = player->time();
    // Without the pause these 0.2 s would move on by five pictures. The time is compared exactly
    // because a paused clock must not move at all.
    host.RunFrames(10);
    EXPECT_EQ(Shown(player), held);
    EXPECT_EQ(player->time(), time);

    player->Play();
    ASSERT_TRUE(RunUntil([&] { return Shown(player) > held; }));

    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0.0);
    // Drops the earlier events, so the log shows what the new playback raises: just "started" and
    // no second "prepared", because Stop keeps the media ready.
    events.clear();
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (Log{"started"})) << "a new playback starts with its first picture";
    EXPECT_EQ(Shown(player), 0);
}

TEST_F(VideoPlayerTest, LoopingPlaysOnFromTheStart) {
    auto player = Player(Clip());
    player->SetIsLooping(true);
    player->Play();
    // Waits for the first end before looking for picture 3, which would otherwise be found in the
    // first pass.
    ASSERT_TRUE(RunUntil([&] { return std::count(events.begin(), events.end(), "end") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Shown(player) == 3; }));
    EXPECT_TRUE(player->isPlaying());
    // Picture 3 covers 0.12 to 0.16 s, so a time below 0.2 shows that the clock went back with the
    // picture instead of running on past 1 s.
    EXPECT_LT(player->time(), 0.2);
    // Going round again raises no second "started".
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 1);
}

TEST_F(VideoPlayerTest, PlayAfterTheEndStartsOver) {
    auto player = Player(s_Folder->Path("silent.mp4"));
    EXPECT_EQ(player->url(), s_Folder->Path("silent.mp4"));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->isFinished(); }));
    EXPECT_EQ(player->audioTrackCount(), 0);
    EXPECT_EQ(Shown(player), 4);
    // Play on a finished player has to rewind first. Picture 0 coming back, and a second "end"
    // later, show a complete new pass.
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return Shown(player) == 0; }));
    EXPECT_TRUE(player->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return player->isFinished(); }));
    EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 2);
}

TEST_F(VideoPlayerTest, PlaybackSpeedScalesTheClock) {
    auto player = Player(Clip());
    player->SetPlaybackSpeed(2.0f);
    player->Prepare();
    ASSERT_TRUE(RunUntil([&] { return player->isPrepared(); }));
    player->Play();
    host.RunFrames(1);
    double last = player->time();
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++frames;
        const double now = player->time();
        // A host step of 0.02 s at double speed moves the video by 0.04 s. The small extra allows
        // for rounding.
        EXPECT_LE(now - last, 0.04 + 1e-6) << "at most two host frames of video per frame";
        last = now;
        return player->isFinished();
    }));
    EXPECT_EQ(player->playbackSpeed(), 2.0f);
    // Speeds above 10 are limited to 10.
    player->SetPlaybackSpeed(50.0f);
    EXPECT_EQ(player->playbackSpeed(), 10.0f);
}

TEST_F(VideoPlayerTest, SoundControlsApplyToTheOnlyTrack) {
    auto player = Player(Clip());
    // Set before the media is prepared, so the player has to accept track settings at that point.
    player->SetDirectAudioMute(0, true);
    player->SetDirectAudioVolume(0, 0.4f);
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0.4f);
    // Volume is limited to 1.
    player->SetDirectAudioVolume(0, 3.0f);
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f);
    player->SetDirectAudioVolume(1, 0.2f);
    EXPECT_EQ(player->GetDirectAudioVolume(1), 0.0f) << "there is no second track";
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return player->frame() >= 3; }));
}

TEST_F(VideoPlayerTest, UnreadableMediaRaiseAnErrorWithACode) {
    const std::string garbage = s_Folder->Path("garbage.mp4");
    // The inputs fail for different reasons: meaningless bytes, plain text, a well-formed sound
    // file without pictures, missing files, a relative path, an ftp address and a server path for
    // which no route is added here. The player must report them all in the same way.
    std::ofstream(garbage, std::ios::binary) << std::string(5000, '\x17');
    const std::string text = s_Folder->Path("notes.mp4");
    std::ofstream(text) << "these are not the pictures you are looking for";
    const std::string sound = s_Folder->Path("sound.wav");
    ASSERT_TRUE(mediatest::WriteWav(sound, 0.2, 8000, 1));
    nettest::TestServer server;
    server.Start();

    for (const std::string& url : {s_Folder->Path("missing.mp4"), garbage, text, sound, std::string("relative/clip.mp4"),
                                   std::string("ftp://127.0.0.1/clip.mp4"), server.Url("/missing.mp4"),
                                   std::string("file://") + s_Folder->Path("missing.mp4")}) {
        events.clear();
        // A new capture for each address, so the count of one error below belongs to this player
        // alone.
        testing::LogCapture log;
        auto player = Player(url);
        player->Play();
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); })) << url;
        EXPECT_EQ(events, (Log{"error:LoadFailed"})) << url;
        EXPECT_EQ(player->lastError(), VideoError::LoadFailed);
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(log.Count(LogType::Error), 1u) << url;
        // Runs on after the failure to catch an error that is raised again on later frames.
        host.RunFrames(3);
        EXPECT_EQ(events.size(), 1u) << "reported once";
        // Removes the failed player so that it cannot add events to the next round's log.
        Object::DestroyImmediate(player->sceneObject());
    }
}

TEST_F(VideoPlayerTest, DamagedPicturesFailAsDecodeErrors) {
    // The container is intact but every picture's data is overwritten.
    std::ifstream in(Clip(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "mdat" names the MP4 box that holds the media data, and skipping 4 bytes keeps that name
    // intact. Overwriting up to the end of the file spares the index only because WriteVideo puts
    // it at the front; with the index behind the data, the file would fail to load instead of
    // failing to decode.
    const std::size_t mdat = bytes.find("mdat");
    ASSERT_NE(mdat, std::string::npos);
    for (std::size_t i = mdat + 4; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xFF);
    const std::string damaged = s_Folder->Path("damaged.mp4");
    std::ofstream(damaged, std::ios::binary) << bytes;

    auto player = Player(damaged);
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (Log{"error:DecodeFailed"}));
}

TEST_F(VideoPlayerTest, PlaysOverHttpAndFileUrls) {
    std::ifstream in(Clip(), std::ios::binary);
    // The request handler captures these bytes by reference, so they are declared before the
    // server and outlive it.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nettest::TestServer server;
    server.server().Get("/films/clip.mp4", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(bytes, "video/mp4");
    });
    server.Start();
    for (const std::string& url : {server.Url("/films/clip.mp4"), "file://" + Clip()}) {
        events.clear();
        auto player = Player(url);
        player->Prepare();
        ASSERT_TRUE(RunUntil([&] { return player->isPrepared(); })) << url;
        // 800 ms divided by 40 is picture 20. The seek comes before Play, which is why "seeked"
        // precedes "started" in the expected log.
        player->Seek(800);
        ASSERT_TRUE(RunUntil([&] { return !player->isSeeking(); })) << url;
        EXPECT_EQ(Shown(player), 20) << url;
        player->Play();
        ASSERT_TRUE(RunUntil([&] { return player->isFinished(); })) << url;
        EXPECT_EQ(events, (Log{"prepared", "seeked", "started", "end"})) << url;
        Object::DestroyImmediate(player->sceneObject());
    }
}

TEST_F(VideoPlayerTest, TheCommittedSampleClipPlays) {
    const std::string sample = std::string(DIRUDU_SOURCE_DIR) + "/data/video/sample.mp4";
    auto player = Player(sample);
    player->Play();
    // Also stops on a load error, so an unreadable sample shows up in the event comparison below
    // instead of as a wait that never succeeds.
    ASSERT_TRUE(RunUntil([&] { return player->frame() >= 10 || (!events.empty() && events.back() == "error:LoadFailed"); }));
    EXPECT_EQ(events, (Log{"prepared", "started"}));
    EXPECT_GT(player->length(), 1.0);
}

TEST_F(VideoPlayerTest, DestroyingAPlayerWhileItDecodesIsSafe) {
    // The players are destroyed after 0, 3 and 6 host frames, which covers one that has not run a
    // frame yet as well as ones further along.
    for (int i = 0; i < 3; ++i) {
        auto player = Player(Clip());
        player->Play();
        host.RunFrames(i * 3);
        Object::DestroyImmediate(player->sceneObject());
    }
    auto kept = Player(Clip());
    kept->Play();
    host.RunFrames(2);
    // Changes the address while the first clip is in use, so the player has to drop its old media
    // and then load the silent clip on the next Play.
    kept->SetUrl(s_Folder->Path("silent.mp4"));
    EXPECT_FALSE(kept->isPrepared()) << "a new URL releases the old media";
    kept->Play();
    ASSERT_TRUE(RunUntil([&] { return kept->isPlaying(); }));
    // The host ends with this player still decoding.
}

TEST(VideoDecoderTest, DecodesEveryFrameWithItsTime) {
    TempFolder folder;
    mediatest::ClipSettings clip;
    // With 12 pictures at 30 fps, picture i starts at i / 30 s and lasts 1 / 30 s.
    clip.frames = 12;
    clip.fps = 30;
    ASSERT_TRUE(mediatest::WriteVideo(folder.Path("c.mp4"), clip));
    video_detail::VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(folder.Path("c.mp4"), {}));
    EXPECT_FALSE(decoder.info().hasAudio);
    video_detail::DecodedFrame frame;
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(decoder.NextFrame(frame), video_detail::VideoDecoder::Result::Frame);
        EXPECT_NEAR(frame.time, i / 30.0, 1e-6);
        EXPECT_NEAR(frame.duration, 1 / 30.0, 1e-6);
        EXPECT_EQ(mediatest::ReadFrameNumber(frame.rgba.data(), 160, 96), i);
    }
    EXPECT_EQ(decoder.NextFrame(frame), video_detail::VideoDecoder::Result::EndOfStream);
    // Seeking must also work after the end of the stream. 0.2 s at 30 fps is picture 6, which lies
    // between the keyframes 0 and 10, so it can only be decoded by starting from picture 0, yet it
    // must be the first one returned.
    ASSERT_TRUE(decoder.Seek(0.2));
    ASSERT_EQ(decoder.NextFrame(frame), video_detail::VideoDecoder::Result::Frame);
    EXPECT_EQ(mediatest::ReadFrameNumber(frame.rgba.data(), 160, 96), 6);
}

}  // namespace
}  // namespace engine
