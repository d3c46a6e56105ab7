/*
 * Checks how the effect and music managers share out their players, damp repeats, delay, pause,
 * fade, and cache clips. A fixture test writes its clips, calls Start, with settings as a JSON
 * fragment where needed, then plays through Effects() or Music() and reads the players by index.
 * Time moves on through Step, Run and RunFramesUntil. After the clip name, Play takes volume,
 * delay, pitch and loop, then a callback for effects or a duplicates flag for music. Tests of the
 * settings record build a host of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/audio/AudioManagerSetting.h"
#include "ui/tests/audio/AudioTestSupport.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using State = AudioPlayer::State;
using testing::AudioFixture;

// The two empty fixtures share AudioFixture and exist to group effect and music tests under
// separate suite names.
class SEManagerTest : public AudioFixture {};
class BGMManagerTest : public AudioFixture {};

TEST_F(SEManagerTest, TheEleventhEffectOfOneFrameCutsOffTheFirst) {
    for (int i = 0; i < 11; ++i) Effect("e" + std::to_string(i) + ".wav");
    Start();
    ASSERT_EQ(Effects()->AudioPlayerNum(), 10);
    std::vector<int> ended;
    // Looping keeps the effects from ending by themselves, so an entry in ended could come only
    // from the cut-off. Players are taken in turn: e0 to e9 fill 0 to 9, and e10 wraps round to
    // player 0.
    for (int i = 0; i < 11; ++i) Effects()->Play("e" + std::to_string(i) + ".wav", 1, 0, 1, true, [&ended, i] { ended.push_back(i); });

    EXPECT_EQ(EffectPlayer(0).CurrentAudioName(), "e10.wav");
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Playing);
    EXPECT_EQ(EffectPlayer(1).CurrentAudioName(), "e1.wav");
    EXPECT_EQ(EffectPlayer(9).CurrentAudioName(), "e9.wav");
    // The wrapped start used player 0, so the turn passes to player 1.
    EXPECT_EQ(Effects()->nextAudioPlayerNo(), 1);
    EXPECT_TRUE(ended.empty()) << "the first effect is cut off without its callback";
    EXPECT_EQ(Effects()->GetCurrentAudioNames().size(), 10u);
}

// An earlier instance of the clip, started with pitch 0 so that it stays at the played time set.
TEST_F(SEManagerTest, AnEffectAgainSoonAfterTheSameClipIsDampedOrDropped) {
    Effect("tap.wav");
    Start();
    struct Case {
        float age;
        float rate;
    };
    // Expected volume by the age of the earlier instance: up to 0.025 s the new start is dropped,
    // 0.04 and 0.05 s give 0.8, 0.08 and 0.1 s give 0.9, and 0.15 s gives full volume.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.02f, 0.0f}, Case{0.025f, 0.0f}, Case{0.04f, 0.8f}, Case{0.05f, 0.8f},
                         Case{0.08f, 0.9f}, Case{0.1f, 0.9f}, Case{0.15f, 1.0f}}) {
        // Ends the instances of the previous round, which would otherwise damp this one as well.
        Effects()->Stop();
        Effects()->Play("tap.wav", 1, 0, 0, false, {});
        // The player just used is one behind the next number, modulo the ten players: next 3 gives
        // (3 + 9) % 10 = 2, and next 0 gives 9.
        AudioPlayer& first = EffectPlayer(static_cast<std::size_t>((Effects()->nextAudioPlayerNo() + 9) % 10));
        SetPlayedTime(first, c.age);
        const int next = Effects()->nextAudioPlayerNo();
        Effects()->Play("tap.wav");
        if (c.rate == 0.0f) {
            // A dropped start must not use up a player, so the next number stays where it was.
            EXPECT_EQ(Effects()->nextAudioPlayerNo(), next) << c.age << " s: dropped";
            EXPECT_EQ(Effects()->GetCurrentAudioNames().size(), 1u) << c.age;
        } else {
            EXPECT_NEAR(EffectPlayer(static_cast<std::size_t>(next)).GetVolume(), c.rate, 1e-5) << c.age;
        }
    }
}

TEST_F(SEManagerTest, TheDampingOfEveryEarlierInstanceCompounds) {
    Effect("tap.wav");
    Start();
    Effects()->Play("tap.wav", 1, 0, 0, false, {});
    SetPlayedTime(EffectPlayer(0), 0.08f);
    Effects()->Play("tap.wav", 1, 0, 0, false, {});
    // Only player 0 counts here, at 0.08 s, hence a single factor of 0.9.
    ASSERT_NEAR(EffectPlayer(1).GetVolume(), 0.9f, 1e-5);
    SetPlayedTime(EffectPlayer(1), 0.04f);
    // Player 0 at 0.08 s gives 0.9 and player 1 at 0.04 s gives 0.8, so the rate is 0.9 * 0.8 =
    // 0.72; a starting rate of 0.5 below halves that to 0.36.
    EXPECT_NEAR(Effects()->AdjustVolumeRate(1.0f, "SE/tap.wav"), 0.72f, 1e-5);
    EXPECT_NEAR(Effects()->AdjustVolumeRate(0.5f, "tap.wav"), 0.36f, 1e-5) << "by path or by name";
    EXPECT_FLOAT_EQ(Effects()->AdjustVolumeRate(1.0f, "other.wav"), 1.0f);
}

TEST_F(SEManagerTest, AStartWithinTheDelayOfTheSameClipCountsTheDelayWaited) {
    Effect("tap.wav");
    Start();
    Effects()->Play("tap.wav", 1, 0.5f, 1, false, {});
    ASSERT_EQ(EffectPlayer(0).CurrentState(), State::Delay);
    // The first instance is still silent in its 0.5 s delay, so the age compared is the time
    // waited. One step makes 0.02 s, inside the range that drops; the second makes 0.04 s, which
    // damps to 0.8.
    m_Host->Step(0.02f);
    Effects()->Play("tap.wav");
    EXPECT_EQ(EffectPlayer(1).CurrentState(), State::Wait) << "20 ms into the delay: dropped";
    m_Host->Step(0.02f);
    Effects()->Play("tap.wav");
    EXPECT_EQ(EffectPlayer(1).CurrentState(), State::Playing);
    EXPECT_NEAR(EffectPlayer(1).GetVolume(), 0.8f, 1e-5);
}

TEST_F(SEManagerTest, DampingIsOffWhenTheSettingsSaySo) {
    Effect("tap.wav");
    Start(R"("_shouldAdjustSEVolumeRate": false)");
    Effects()->Play("tap.wav", 1, 0, 0, false, {});
    // Both starts fall in the same frame at age 0, the case that is dropped while damping is on;
    // two names in the list prove it is off.
    Effects()->Play("tap.wav");
    EXPECT_EQ(Effects()->GetCurrentAudioNames(), (std::vector<std::string>{"tap.wav", "tap.wav"}));
}

TEST_F(SEManagerTest, PausingInTheDelayResumesTheRestOfIt) {
    Effect("tap.wav");
    Start();
    Effects()->Play("tap.wav", 1, 0.5f, 1, false, {});
    Run(0.2f);
    Effects()->Pause();
    // The second spent paused is longer than the whole delay, so a delay that kept counting would
    // have run out here. Played time is 0.2 + 0.25 = 0.45 s after the next run, and 0.55 s after
    // the last.
    Run(1.0f);
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Pause);
    EXPECT_FALSE(EffectPlayer(0).audioSource()->isPlaying());
    Effects()->Resume();
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Delay);
    Run(0.25f);
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Delay) << "0.05 s of the delay is left";
    Run(0.1f);
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Playing);
    EXPECT_TRUE(EffectPlayer(0).audioSource()->isPlaying());
}

TEST_F(SEManagerTest, PauseByNameTouchesOnlyThePlayersOfThatClip) {
    Effect("a.wav");
    Effect("b.wav");
    Start();
    Effects()->Play("a.wav", 1, 0, 1, true, {});
    Effects()->Play("b.wav", 1, 0, 1, true, {});
    // Pauses by path and resumes by bare name further down, so both forms must find the same clip.
    // Resuming b.wav in between must leave a.wav paused.
    Effects()->Pause("SE/a.wav");
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Pause);
    EXPECT_FALSE(EffectPlayer(0).audioSource()->isPlaying());
    EXPECT_EQ(EffectPlayer(1).CurrentState(), State::Playing);
    Effects()->UnPause("b.wav");
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Pause);
    Effects()->UnPause("a.wav");
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Playing);
    EXPECT_TRUE(EffectPlayer(0).audioSource()->isPlaying());
}

TEST_F(SEManagerTest, AClipThatCannotBeLoadedPlaysNothingAndRunsNoCallback) {
    Effect("tap.wav");
    Start();
    bool ended = false;
    Effects()->Play("voice.flac", 1, 0, 1, false, [&] { ended = true; });
    // This error is expected straight after Play, whereas the one for missing.wav below may take
    // some frames to arrive.
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "voice.flac"));
    Effects()->Play("missing.wav", 1, 0, 1, false, [&] { ended = true; });
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [&] { return m_Log->Contains(engine::LogType::Error, "missing.wav"); }));
    // Gives a late callback time to show itself before the checks.
    Run(0.5f);
    EXPECT_FALSE(Effects()->IsPlaying());
    // Neither failed start may take a player from the pool.
    EXPECT_EQ(Effects()->nextAudioPlayerNo(), 0);
    EXPECT_FALSE(ended);
}

TEST_F(SEManagerTest, AnEffectThatEndsRunsItsCallbackAndFreesItsPlayer) {
    Effect("blip.wav", 0.05);
    Start();
    int ended = 0;
    Effects()->Play("blip.wav", 1, 0, 1, false, [&] { ++ended; });
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [&] { return ended > 0; }));
    // Runs well past the 0.05 s clip, so a callback fired twice would be counted.
    Run(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(EffectPlayer(0).CurrentState(), State::Wait);
    EXPECT_EQ(EffectPlayer(0).CurrentAudioName(), "");
}

TEST_F(SEManagerTest, AOneShotAtAPointIsAFully3DSoundOutsideThePool) {
    Effect("ping.wav", 0.3);
    Start();
    Effects()->PlayAtPoint("ping.wav", {1.0f, 2.0f, 3.0f}, 0.5f);
    const engine::Ref<engine::SceneObject> shot = engine::SceneObject::Find("One shot audio");
    ASSERT_TRUE(shot);
    const engine::Ref<engine::AudioSource> source = shot->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(shot->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    // IsPlaying looks at the pool's players, and the one-shot has its own object and source.
    EXPECT_FALSE(Effects()->IsPlaying());
    // The clip lasts 0.3 s: at 0.25 s the object must still exist, and at 0.35 s it must be gone,
    // which turns the reference false.
    Run(0.25f);
    EXPECT_TRUE(shot) << "kept for the clip's length";
    Run(0.1f);
    EXPECT_FALSE(shot);
}

TEST_F(SEManagerTest, UsedClipsAreReleasedWhenTheirPlayerLetsGo) {
    m_Folder.Write("Sounds/SE/tap.wav", testing::ToneWav(2.0));
    Start(R"("_seCacheType": "Used", "_isReleaseSECache": true)");
    EXPECT_EQ(Effects()->cachedClipCount(), 0u) << "nothing is preloaded";
    Effects()->Play("tap.wav", 1, 0, 1, true, {});
    // With nothing preloaded, the first Play has to load the clip, so playback may begin some
    // frames later.
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [&] { return Effects()->IsPlaying(); }));
    ASSERT_TRUE(Effects()->CachedClip("tap.wav"));
    // Stopping makes the player let go of the clip; the release is checked with no frame in
    // between.
    Effects()->Stop("tap.wav");
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Log, "[AudioManager] ReleaseAudioIfNeed:tap.wav"));
    EXPECT_EQ(Effects()->cachedClipCount(), 0u);

    // Clips of the application's resources are cached by name too with this cache type.
    EXPECT_TRUE(Effects()->GetAudioClip("Sounds/SE/tap"));
    EXPECT_TRUE(Effects()->CachedClip("tap"));
    EXPECT_FALSE(Effects()->GetAudioClip("Sounds/SE/none"));
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "Sounds/SE/none not found"));
}

TEST_F(SEManagerTest, TheManagerIsASceneSingleton) {
    Effect("tap.wav");
    Start();
    const engine::Ref<SEManager> first = SEManager::Instance();
    EXPECT_EQ(first->sceneObject()->name(), "SEManager");
    // The duplicate is reported but stays alive, which the last check relies on.
    engine::SceneObject::Create("Second")->AddComponent<SEManager>();
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Error, "SEManager is duplicated"));
    EXPECT_EQ(SEManager::Instance(), first);
    // Destroys the object at once, so the lookup on the next line cannot return the first manager.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(SEManager::Instance()->sceneObject()->name(), "Second") << "the next search finds the other";
}

TEST(SEManagerStartTest, WithoutSettingsNoManagerStartsAndNoneIsFound) {
    engine::testing::TempFolder folder;
    engine::HostOptions options;
    options.assetsFolder = folder.path.string();
    engine::Host host(options);
    engine::testing::LogCapture log;
    // Asked before Initialize, the lookup merely warns. Initialize then looks for the settings,
    // logs an error for the absent record and creates no manager.
    EXPECT_FALSE(SEManager::Instance());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "SEManager is nothing"));
    SEManager::Initialize();
    EXPECT_FALSE(SEManager::Instance());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "AudioManagerSetting"));
    // The file appears only after the failed read, and that result stands for this host, so Entity
    // still returns null.
    folder.Write("AudioManagerSetting.json", R"({"_seAudioPlayerNum": 0})");
    EXPECT_FALSE(AudioManagerSetting::Entity()) << "read once per host";
}

TEST(AudioManagerSettingTest, TheShippedRecordHoldsTheDefaults) {
    engine::HostOptions options;
    // Points the host at the source tree's assets, so the test reads the real record and not a
    // copy.
    options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
    engine::Host host(options);
    const AudioManagerSetting* shipped = AudioManagerSetting::Entity();
    ASSERT_NE(shipped, nullptr);
    // Default-constructed values serve as the reference for most fields, while the player counts
    // and the music cache type are pinned to literals. Changing a default therefore means changing
    // the shipped record too.
    const AudioManagerSetting defaults;
    EXPECT_EQ(shipped->_seAudioPlayerNum, 10);
    EXPECT_EQ(shipped->_bgmAudioPlayerNum, 3);
    EXPECT_EQ(shipped->_seCacheType, defaults._seCacheType);
    EXPECT_EQ(shipped->_bgmCacheType, AudioCacheType::All);
    EXPECT_EQ(shipped->_isReleaseSECache, defaults._isReleaseSECache);
    EXPECT_EQ(shipped->_shouldAdjustSEVolumeRate, defaults._shouldAdjustSEVolumeRate);
    EXPECT_EQ(shipped->_isDestroySEManager, defaults._isDestroySEManager);
    EXPECT_FLOAT_EQ(shipped->_seBaseVolume, defaults._seBaseVolume);
    EXPECT_EQ(shipped->_loadTypeForBGM, defaults._loadTypeForBGM);
}

TEST(AudioManagerSettingTest, ABadRecordIsRefused) {
    // One record for each kind of mistake: an unknown cache type name, a negative count, text in
    // place of a number, and an array in place of an object.
    for (const char* record : {R"({"_seCacheType": "Sometimes"})", R"({"_bgmAudioPlayerNum": -1})",
                               R"({"_seAudioPlayerNum": "ten"})", "[]"}) {
        engine::testing::TempFolder folder;
        folder.Write("AudioManagerSetting.json", record);
        engine::HostOptions options;
        options.assetsFolder = folder.path.string();
        // A fresh host per record is needed because the settings are read once per host.
        engine::Host host(options);
        engine::testing::LogCapture log;
        EXPECT_EQ(AudioManagerSetting::Entity(), nullptr) << record;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "is not valid")) << record;
    }
}

TEST_F(BGMManagerTest, MusicWithoutDuplicatesStopsTheOtherMusicFirst) {
    Track("a.wav");
    Track("b.wav");
    Start("", true);
    ASSERT_EQ(Music()->AudioPlayerNum(), 3);
    Music()->Play("a.wav", 1, 0, 1, true, true);
    // The duplicates flag is true, so the second start leaves the first running and both are
    // listed.
    Music()->Play("a.wav", 1, 0, 1, true, true);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), (std::vector<std::string>{"a.wav", "a.wav"}));
    // With the flag false, both instances of a.wav must stop, not just the latest one.
    Music()->Play("b.wav", 1, 0, 1, true, false);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), std::vector<std::string>{"b.wav"});
    EXPECT_EQ(Music()->_audioPlayer(), &MusicPlayer(0));
}

TEST_F(BGMManagerTest, AFadeOutEndsIdleAtVolumeZeroAndAFadeInEndsPlaying) {
    Track("a.wav");
    Start(R"("_bgmBaseVolume": 0.5)", true);
    Music()->Play("a.wav", 1, 0, 1, true, false);
    AudioPlayer& player = MusicPlayer(0);
    bool faded = false;
    Music()->FadeOut(0.5f, [&] { faded = true; });
    // Half of the 0.5 s fade has passed, so a volume near 0.25 is expected from the base of 0.5;
    // the bounds 0.15 and 0.35 leave room for frame steps.
    Run(0.25f);
    EXPECT_EQ(player.CurrentState(), State::Fading);
    EXPECT_GT(player.audioSource()->volume(), 0.15f);
    EXPECT_LT(player.audioSource()->volume(), 0.35f);
    Run(0.3f);
    EXPECT_TRUE(faded);
    EXPECT_EQ(player.CurrentState(), State::Wait);
    EXPECT_FLOAT_EQ(player.audioSource()->volume(), 0.0f);
    EXPECT_FALSE(Music()->IsPlaying());

    // The next start takes player 1, as the turn moves on even though player 0 is idle again.
    Music()->Play("a.wav", 1, 0, 1, true, false);
    int fadedIn = 0;
    Music()->FadeIn("BGM/a.wav", 0.5f, [&] { ++fadedIn; });
    Run(0.6f);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_EQ(MusicPlayer(1).CurrentState(), State::Playing);
    // The fade in ends at the clip's volume times the base volume, 1 * 0.5.
    EXPECT_FLOAT_EQ(MusicPlayer(1).audioSource()->volume(), 0.5f);
    Music()->Pause();
    Music()->Resume();
    Run(0.2f);
    EXPECT_EQ(fadedIn, 1) << "a finished fade does not run again after a pause";
    EXPECT_EQ(MusicPlayer(1).CurrentState(), State::Playing);
}

TEST_F(BGMManagerTest, ABaseVolumeChangeReachesTheBusyPlayers) {
    Track("a.wav");
    Start("", true);
    Music()->Play("a.wav", 0.5f, 0, 1, true, false);
    // No new Play follows, so the change has to reach the player already running: 0.5 * 0.4 = 0.2.
    Music()->ChangeBaseVolume(0.4f);
    EXPECT_FLOAT_EQ(MusicPlayer(0).audioSource()->volume(), 0.2f);
    EXPECT_FLOAT_EQ(Music()->baseVolume(), 0.4f);
}

}  // namespace
}  // namespace dirudu
