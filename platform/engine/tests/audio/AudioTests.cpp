/*
 * Plays generated tones through the real audio output and checks clips, sources, the mix tap and
 * the spatial gains. The output mixes in real time, independently of the host's frames, so the
 * tests wait for a number of mixed buffers and then compare playback times with bounds worked out
 * from the length of a buffer. Clips come from files written into a temporary folder, from the
 * resources folder or from a local web server. Gains are computed directly, without waiting for
 * the mixer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/net/DownloadHandlerAudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/tests/net/NetTestServer.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/video/MediaWriter.h"

namespace engine {
namespace {

using audio_detail::AudioSystem;
using mediatest::TempFolder;

// One buffer of the output: 1024 frames at 48 kHz.
constexpr double kBlock = 1024.0 / 48000.0;

// Reads the raw bytes, with no whitespace skipped. A file that cannot be opened gives an empty
// vector.
std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder is declared before the host, so the host is gone by the time the folder is destroyed.
struct AudioTest : ::testing::Test {
    TempFolder folder;
    std::unique_ptr<Host> host;

    void SetUp() override {
        // The assets have to be on disk before the host is made with their folder, which is why
        // the host is a pointer filled last.
        std::filesystem::create_directories(folder.Path("assets/Sounds"));
        ASSERT_TRUE(mediatest::WriteWav(folder.Path("assets/Sounds/tone.wav"), 0.25, 22050, 1));
        HostOptions options;
        options.assetsFolder = folder.Path("assets");
        host = std::make_unique<Host>(options);
    }

    Ref<AudioClip> Tone(double seconds) {
        // The length is part of the file name, so tones of different lengths in one test do not
        // overwrite each other.
        const std::string path = folder.Path("tone" + std::to_string(seconds) + ".wav");
        mediatest::WriteWav(path, seconds, 48000, 2);
        return AudioClip::LoadFromFile(path);
    }

    Ref<AudioSource> Source(const Ref<AudioClip>& clip) {
        auto source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
        // Keeps the source silent until a test calls Play itself.
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        return source;
    }

    static AudioSystem& Audio() { return *AudioSystem::Current(); }
};

TEST_F(AudioTest, TheOutputOpensEvenWithoutASoundDevice) {
    ASSERT_TRUE(Audio().isOpen());
    EXPECT_FALSE(Audio().driverName().empty());
    EXPECT_TRUE(Audio().WaitForMix(2, 10.0)) << "the device mixes in real time";
}

// The tap hears what the device plays: a playing tone reaches it as non-silent stereo blocks at the
// output rate, and nothing reaches it once removed.
TEST_F(AudioTest, AMixTapHearsThePlayedMixUntilRemoved) {
    // Guards the three values below, which the tap writes while the output is mixing and the test
    // reads. The tap holds references to them, so it has to be removed before they go out of
    // scope.
    std::mutex mutex;
    int blocks = 0;
    float loudest = 0.0f;
    bool shapeRight = true;
    const int token = AudioSystem::AddMixTap([&](const float* samples, int frames, int channels, int rate) {
        std::lock_guard lock(mutex);
        ++blocks;
        shapeRight = shapeRight && channels == 2 && rate == AudioSystem::kOutputRate && frames > 0;
        // Samples are interleaved, so a block holds frames * channels of them; the largest
        // magnitude shows whether any sound came through.
        for (int i = 0; i < frames * channels; ++i) loudest = std::max(loudest, std::abs(samples[i]));
    });
    auto source = Source(Tone(2.0));
    source->Play();
    ASSERT_TRUE(Audio().WaitForMix(3, 10.0));
    AudioSystem::RemoveMixTap(token);
    int heard = 0;
    {
        // Held in a scope of its own, because the same mutex is locked again below and a
        // std::mutex must not be locked twice by one thread.
        std::lock_guard lock(mutex);
        heard = blocks;
        EXPECT_GE(blocks, 2);
        EXPECT_TRUE(shapeRight);
        EXPECT_GT(loudest, 0.05f);
    }
    // Lets two more buffers be mixed after the removal; the count must not move during them.
    ASSERT_TRUE(Audio().WaitForMix(2, 10.0));
    std::lock_guard lock(mutex);
    EXPECT_EQ(blocks, heard);
}

TEST_F(AudioTest, ClipsDecodeFromWavOggAndMp3) {
    struct Case {
        const char* file;
        const char* encoder;
    };
    // The inputs differ in format, rate and channel count, but the decoded clip is always stereo
    // at 48 kHz: the mono WAV of 0.5 s at 22050 Hz, 11025 frames, ends up as about 24000.
    for (const Case& c : {Case{"a.wav", nullptr}, Case{"a.ogg", "libvorbis"}, Case{"a.mp3", "libmp3lame"}}) {
        const std::string path = folder.Path(c.file);
        std::string error;
        if (c.encoder)
            ASSERT_TRUE(mediatest::WriteEncodedAudio(path, c.encoder, 0.5, 44100, &error)) << error;
        else
            ASSERT_TRUE(mediatest::WriteWav(path, 0.5, 22050, 1));
        Ref<AudioClip> clip = AudioClip::LoadFromFile(path);
        ASSERT_TRUE(clip) << c.file;
        EXPECT_EQ(clip->name(), "a");
        EXPECT_NEAR(clip->length(), 0.5f, 0.06f) << c.file << ": encoders may pad a little";
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 48000);
        // Counts frames, not single values of both channels: 0.5 s gives 24000, not 48000.
        EXPECT_EQ(clip->samples(), static_cast<int>(std::lround(clip->length() * 48000.0f)));
    }
}

TEST_F(AudioTest, DataThatIsNotAudioIsRefused) {
    testing::LogCapture log;
    const std::vector<std::uint8_t> garbage(4000, 0x5A);
    EXPECT_FALSE(AudioClip::LoadFromMemory(garbage, AudioType::WAV, "noise"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'noise' could not be decoded"));
    EXPECT_FALSE(AudioClip::LoadFromMemory({}, AudioType::UNKNOWN));
    const auto wav = ReadAll(folder.Path("assets/Sounds/tone.wav"));
    // The data is a proper WAV that decodes elsewhere, so it is the declared type that gets it
    // refused.
    EXPECT_FALSE(AudioClip::LoadFromMemory(wav, AudioType::VAG, "vag"));
    EXPECT_TRUE(log.Contains(LogType::Error, "VAG"));
    EXPECT_FALSE(AudioClip::LoadFromFile(folder.Path("missing.wav")));
    // Thirty bytes end inside the WAV headers, before any sample data.
    const std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 30);
    EXPECT_FALSE(AudioClip::LoadFromMemory(truncated, AudioType::WAV));
}

TEST_F(AudioTest, ClipsLoadAsResources) {
    Ref<AudioClip> clip = Resources::Load<AudioClip>("Sounds/tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_NEAR(clip->length(), 0.25f, 0.001f);
    // The first reference is still held here, so the second load must return the same object.
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/tone"), clip) << "cached while alive";
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/none"));
}

TEST_F(AudioTest, ClipsDownloadByWebRequest) {
    nettest::TestServer server;
    const auto wav = ReadAll(folder.Path("assets/Sounds/tone.wav"));
    server.server().Get("/tone.wav", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(wav.begin(), wav.end()), "audio/wav");
    });
    server.server().Get("/page.html", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<html>not a sound</html>", "text/html");
    });
    server.Start();

    auto ok = WebRequest::Get(server.Url("/tone.wav"));
    ok->SetDownloadHandler(std::make_unique<DownloadHandlerAudioClip>(server.Url("/tone.wav"), AudioType::WAV));
    ok->SendWebRequest();
    auto bad = WebRequest::Get(server.Url("/page.html"));
    // The page arrives without a network error, so the failure has to come from decoding it: the
    // result is DataProcessingError and there is no clip.
    bad->SetDownloadHandler(std::make_unique<DownloadHandlerAudioClip>(server.Url("/page.html"), AudioType::WAV));
    bad->SendWebRequest();
    // Both requests are in flight together and complete while the host runs frames.
    ASSERT_TRUE(nettest::RunFramesUntil(*host, [&] { return ok->isDone() && bad->isDone(); }));

    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    Ref<AudioClip> clip = DownloadHandlerAudioClip::GetContent(*ok);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25f, 0.001f);
    EXPECT_EQ(bad->result(), WebRequest::Result::DataProcessingError);
    EXPECT_FALSE(DownloadHandlerAudioClip::GetContent(*bad));
}

TEST_F(AudioTest, SourcesPlayPauseResumeAndStop) {
    auto source = Source(Tone(2.0));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(Audio().WaitForMix(3, 10.0));
    const float played = source->time();
    // Three buffers are 3 * 1024 / 48000 = 0.064 s. More may have been mixed by now, so this is a
    // lower bound, with a little room for float rounding.
    EXPECT_GE(played, 3 * kBlock - 1e-4);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    const float paused = source->time();
    ASSERT_TRUE(Audio().WaitForMix(3, 10.0));
    EXPECT_EQ(source->time(), paused) << "time stands still while paused";

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    ASSERT_TRUE(Audio().WaitForMix(2, 10.0));
    EXPECT_GT(source->time(), paused);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    // Stop also forgets the pause, so UnPause has nothing to resume; only Play starts the source
    // again.
    source->UnPause();
    EXPECT_FALSE(source->isPlaying()) << "a stopped source does not resume";
}

TEST_F(AudioTest, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
    auto source = Source(Tone(2.0));
    // Setting the time of a stopped source decides where the next Play begins.
    source->SetTime(1.0f);
    EXPECT_NEAR(source->time(), 1.0f, 1e-4f);
    source->Play();
    ASSERT_TRUE(Audio().WaitForMix(2, 10.0));
    EXPECT_GT(source->time(), 1.0f) << "played from the time set";
    source->Pause();
    const float paused = source->time();
    source->Play();
    EXPECT_NEAR(source->time(), paused, 1e-6f);
    source->Play();
    // The source was beyond 1 s, so anything under two buffers, about 0.043 s, proves a restart.
    // The time need not be exactly 0, since a buffer may be mixed between the two calls.
    EXPECT_LT(source->time(), 2 * kBlock) << "restarted";
}

TEST_F(AudioTest, ClipsEndByThemselvesUnlessLooping) {
    auto source = Source(Tone(0.1));
    source->Play();
    // The clip is 4800 frames, a little under five buffers. The limit of 100 turns keeps a source
    // that never ends from hanging the test.
    for (int i = 0; i < 100 && source->isPlaying(); ++i) ASSERT_TRUE(Audio().WaitForMix(1, 10.0));
    EXPECT_FALSE(source->isPlaying()) << "a 0.1 s clip is over after a few buffers";
    EXPECT_EQ(source->time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    // Twelve buffers are 0.256 s, more than two passes of the 0.1 s clip, so a time below 0.1
    // shows that it wrapped.
    ASSERT_TRUE(Audio().WaitForMix(12, 10.0));  // 0.25 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.1f);
}

TEST_F(AudioTest, PitchSetsTheSpeedOfPlayback) {
    auto source = Source(Tone(5.0));
    source->SetPitch(2.0f);
    source->Play();
    // Read after Play, as the mixer may already have moved on; what counts is the difference from
    // here.
    const float start = source->time();
    ASSERT_TRUE(Audio().WaitForMix(4, 10.0));
    // At double pitch a buffer advances the clip by 2 * 0.02133 = 0.0427 s, so dividing by that
    // gives the number of buffers mixed, which must be whole and at least the four waited for.
    const double blocks = (source->time() - start) / (2.0 * kBlock);
    EXPECT_GE(blocks, 3.99);
    EXPECT_NEAR(blocks, std::round(blocks), 1e-3) << "two clip frames per output frame";

    source->SetPitch(-1.0f);
    // Stop first puts the source back to its start, which for a negative pitch is the end of the
    // clip.
    source->Stop();
    source->Play();
    EXPECT_NEAR(source->time(), 5.0f, 0.001f) << "backwards from the end";
    EXPECT_EQ(source->pitch(), -1.0f);
    // Pitch is limited to 3.
    source->SetPitch(9.0f);
    EXPECT_EQ(source->pitch(), 3.0f);
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    auto obj = SceneObject::Create("ambience");
    // Inactive while the clip is set, so there is something to play when activation triggers play
    // on awake, which is on by default.
    obj->SetActive(false);
    auto source = obj->AddComponent<AudioSource>();
    source->SetClip(Tone(1.0));
    source->SetLoop(true);
    EXPECT_FALSE(source->isPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());

    testing::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(LogType::Warning, "disabled"));
}

TEST_F(AudioTest, ANewOrDestroyedClipEndsTheSound) {
    auto source = Source(Tone(1.0));
    source->Play();
    source->SetClip(Tone(0.5));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // The source still refers to the clip when it is destroyed; after one frame it must have
    // stopped.
    Object::DestroyImmediate(source->clip());
    host->RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "nothing to play";
}

TEST_F(AudioTest, SpatialBlendAttenuatesAndPansFromTheListener) {
    auto ears = SceneObject::Create("ears");
    ears->AddComponent<AudioListener>();
    auto source = Source(Tone(0.5));
    source->SetSpatialBlend(1.0f);
    float left = 0, right = 0;
    const AudioListener* listener = Audio().activeListener();
    ASSERT_NE(listener, nullptr);

    struct Case {
        Vector3 position;
        float left, right;
    };
    // The listener is at the origin facing +z. Gain is 1 / distance, capped at 1 when nearer than
    // 1: 4 away gives 0.25. Panning keeps both sides at 1 in the middle and reaches √2 fully to
    // one side, so 2 to the right gives 0.5 * √2 there and 0 on the left.
    for (const Case& c : {Case{{0, 0, 0.5f}, 1.0f, 1.0f}, Case{{0, 0, 4}, 0.25f, 0.25f},
                          Case{{2, 0, 0}, 0.0f, 0.5f * std::sqrt(2.0f)}, Case{{-1, 0, 0}, std::sqrt(2.0f), 0.0f}}) {
        source->transform()->SetPosition(c.position);
        source->ComputeGains(listener, left, right);
        EXPECT_NEAR(left, c.left, 1e-4f) << c.position.x << "," << c.position.z;
        EXPECT_NEAR(right, c.right, 1e-4f) << c.position.x << "," << c.position.z;
    }
    // The listener turned to face +x hears the source at (2, 0, 0) straight ahead.
    ears->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    source->transform()->SetPosition({2, 0, 0});
    source->ComputeGains(listener, left, right);
    EXPECT_NEAR(left, 0.5f, 1e-4f);
    EXPECT_NEAR(right, 0.5f, 1e-4f);

    // The source is 2 away, but its distance counts as 1.5 at most, so the gain is 0.667 instead
    // of 0.5.
    source->SetMaxDistance(1.5f);
    source->ComputeGains(listener, left, right);
    EXPECT_NEAR(left, 1.0f / 1.5f, 1e-4f) << "no further attenuation beyond the maximum distance";

    // Without spatial blend the position no longer matters and both sides get the plain volume.
    source->SetSpatialBlend(0.0f);
    source->SetVolume(0.5f);
    source->ComputeGains(listener, left, right);
    EXPECT_EQ(left, 0.5f);
    EXPECT_EQ(right, 0.5f);
    source->SetMute(true);
    source->ComputeGains(listener, left, right);
    EXPECT_EQ(left + right, 0.0f);
}

TEST_F(AudioTest, ManySourcesShareTheOutput) {
    // One clip is shared by the sources. At 0.3 s it lasts about 14 buffers, so the six waited for
    // below leave time to spare; longer waits would need a longer tone.
    auto clip = Tone(0.3);
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 16; ++i) {
        sources.push_back(Source(clip));
        sources.back()->Play();
    }
    ASSERT_TRUE(Audio().WaitForMix(4, 10.0));
    for (const auto& s : sources) EXPECT_TRUE(s->isPlaying());
    // Destroys a source in the middle of its sound. The output must carry on and the other sources
    // must not notice.
    Object::DestroyImmediate(sources[3]->sceneObject());
    host->RunFrames(2);
    ASSERT_TRUE(Audio().WaitForMix(2, 10.0));
    EXPECT_TRUE(sources[4]->isPlaying());
}

}  // namespace
}  // namespace engine
