/*
 * Drives the music switcher against a small pool of audio players and checks the players' states,
 * the names of the current music and how often the callback runs. Each test sets up its tracks,
 * starts the fixture, makes some players busy and then asks for a switch. Fades are followed by
 * running a fixed time, while loads are awaited with a condition, because they end on a real
 * thread. The last test covers the components that play a clip by themselves and their tie to
 * scene unloads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LogType.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/music/BGMAssistant.h"
#include "ui/music/BGMSwitcher.h"
#include "ui/music/SEAssistant.h"
#include "ui/tests/audio/AudioTestSupport.h"

namespace dirudu {
namespace {

using State = AudioPlayer::State;

class BGMSwitcherTest : public testing::AudioFixture {
protected:
    // The names of the busy players and how many are in each state.
    int CountIn(State state) const {
        int n = 0;
        for (const auto& player : Music()->audioPlayers()) n += player->CurrentState() == state ? 1 : 0;
        return n;
    }
    // Loads finish on the transfer worker, a real thread: frames run until the condition holds.
    bool RunUntil(const std::function<bool()>& condition) { return engine::testing::RunFramesUntil(*m_Host, condition); }
};

TEST_F(BGMSwitcherTest, AFadeOutOfTwoBusyPlayersStartsTheNewMusicOnceAndCallsBackOnce) {
    Track("a.wav");
    Track("b.wav");
    Track("next.wav");
    Start("", true);
    // Both tracks must keep playing side by side, since the fade-out has to find two busy players.
    Music()->Play("a.wav", 1, 0, 1, true, true);
    Music()->Play("b.wav", 1, 0, 1, true, true);
    int calls = 0;
    BGMSwitcher::FadeOut("next.wav", 0.5f, 1, 0, 1, true, [&] { ++calls; });
    EXPECT_EQ(CountIn(State::Fading), 2);
    // Half of the 0.5 s fade has passed here; the next run brings the total to 0.75 s, past its
    // end.
    Run(0.25f);
    EXPECT_EQ(calls, 0) << "the new music waits for the fade";
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), std::vector<std::string>{"next.wav"});
    // Two players faded, so a callback tied to each of them would raise the count to 2; the extra
    // time gives a late second call room to show.
    Run(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(BGMSwitcherTest, WithOnlyPausedMusicAFadeOutStillStartsTheNewMusic) {
    Track("a.wav");
    Track("next.wav");
    Start("", true);
    Music()->Play("a.wav", 1, 0, 1, true, true);
    Music()->Play("a.wav", 1, 0, 1, true, true);
    Music()->Pause();
    int calls = 0;
    BGMSwitcher::FadeOut("next.wav", 0.5f, 1, 0, 1, true, [&] { ++calls; });
    // No frame has run since the call: with nothing audible to fade, the new music and the
    // callback come within FadeOut itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), std::vector<std::string>{"next.wav"})
        << "the paused players are let go";

    // Now next.wav is the paused music. The same counter goes on, so this switch's callback takes
    // it from 1 to 2.
    Music()->Pause();
    BGMSwitcher::FadeOutAndFadeIn("a.wav", 0.5f, 0.5f, 1, 0, 1, true, [&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }));
    EXPECT_EQ(Music()->GetCurrentAudioNames(), std::vector<std::string>{"a.wav"});
}

TEST_F(BGMSwitcherTest, AFadeInOfAClipNotLoadedYetFadesAndCallsBack) {
    Track("a.wav");
    Start("", true);
    // Written after Start, so the clip is not in the cache, as the next check confirms, and FadeIn
    // has to load it first.
    m_Folder.Write("Sounds/BGM/late.wav", testing::ToneWav(2.0, 330.0));
    ASSERT_FALSE(Music()->CachedClip("late.wav"));
    Music()->Play("a.wav");
    int calls = 0;
    BGMSwitcher::FadeIn("late.wav", 0.5f, 1, 0, 1, true, [&] { ++calls; });
    EXPECT_FALSE(Music()->IsPlaying()) << "the music before stops at once";

    // Points at a player the pool owns; it is only borrowed for the checks below.
    AudioPlayer* player = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& p : Music()->audioPlayers())
            if (p->CurrentAudioName() == "late.wav") player = p.get();
        return player != nullptr;
    }));
    // The frames stopped as soon as the clip's name appeared on a player, so the 0.5 s fade has
    // barely begun. The 0.6 s run below carries it past its end.
    EXPECT_EQ(player->CurrentState(), State::Fading);
    EXPECT_LT(player->audioSource()->volume(), 0.5f) << "not at full volume";
    Run(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(player->CurrentState(), State::Playing);
    EXPECT_FLOAT_EQ(player->audioSource()->volume(), 1.0f);
}

TEST_F(BGMSwitcherTest, ACrossFadeWithEveryPlayerBusyWarnsAndTakesTheNextPlayer) {
    Track("a.wav");
    Track("b.wav");
    Track("c.wav");
    Track("next.wav");
    Start("", true);
    // The test depends on this number: three tracks fill the pool exactly, and the turn then comes
    // round to player 0 again.
    ASSERT_EQ(Music()->AudioPlayerNum(), 3);
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) Music()->Play(name, 1, 0, 1, true, true);
    int calls = 0;
    BGMSwitcher::CrossFade("next.wav", 0.5f, 1, 0, 1, true, [&] { ++calls; });
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Warning, "クロスフェードするにはAudio Player Numが足りません"));
    EXPECT_EQ(MusicPlayer(0).CurrentAudioName(), "next.wav") << "the next player in turn is cut off";
    EXPECT_EQ(MusicPlayer(1).CurrentState(), State::Fading);
    EXPECT_EQ(MusicPlayer(2).CurrentState(), State::Fading);
    Run(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), std::vector<std::string>{"next.wav"});

    // Without clearing, the warning from the first cross-fade would still be found by the check
    // below.
    m_Log->Clear();
    BGMSwitcher::CrossFade("a.wav", 0.5f);
    EXPECT_FALSE(m_Log->Contains(engine::LogType::Warning, "Audio Player Num")) << "a free player: no warning";
    // During a cross-fade the music fading out still counts as current, so both names are listed.
    EXPECT_EQ(Music()->GetCurrentAudioNames(), (std::vector<std::string>{"next.wav", "a.wav"}));
}

TEST_F(BGMSwitcherTest, AssistantsPlayAtStartAndTheMusicStopsAtTheNextSceneUnload) {
    Track("a.wav");
    Track("theme.wav");
    Effect("tap.wav");
    Start("", true);
    engine::SceneManager::AddScene("Room", [](engine::Scene) {});
    engine::SceneManager::AddScene("Hall", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Room");
    m_Host->Step(0.05f);

    Music()->Play("a.wav");
    auto object = engine::SceneObject::Create("Speaker");
    auto music = object->AddComponent<BGMAssistant>();
    // The fields are set between AddComponent and the next step, because the automatic play acts
    // on them during that step.
    music->_audioClip = Music()->CachedClip("theme.wav");
    music->_isAutoPlay = true;
    music->_fadeInDuration = 0.5f;
    auto effect = object->AddComponent<SEAssistant>();
    effect->_audioClip = Effects()->CachedClip("tap.wav");
    effect->_isAutoPlay = true;
    // This one asks for automatic play but has no clip; the warning expected below carries the
    // object's name, Mute.
    auto silent = engine::SceneObject::Create("Mute")->AddComponent<BGMAssistant>();
    silent->_isAutoPlay = true;
    m_Host->Step(0.05f);
    EXPECT_EQ(Music()->GetCurrentAudioNames(), (std::vector<std::string>{"a.wav", "theme.wav"}))
        << "music with a fade-in starts next to the music playing";
    EXPECT_EQ(Effects()->GetCurrentAudioNames(), std::vector<std::string>{"tap.wav"});
    EXPECT_TRUE(m_Log->Contains(engine::LogType::Warning, "MuteのBGMAssistantにAudioClipが設定されていません"));

    bool called = false;
    effect->_audioClip = {};
    effect->Play([&] { called = true; });
    EXPECT_TRUE(called) << "without a clip the callback runs at once";

    // Leaving Room destroys the Speaker object together with its BGMAssistant. The second scene
    // change further down has no assistant behind it, so music started in between must survive it.
    engine::SceneManager::LoadScene("Hall");
    m_Host->Step(0.05f);
    EXPECT_FALSE(Music()->IsPlaying()) << "the unload that destroyed the assistant still stops the music";
    Music()->Play("a.wav");
    engine::SceneManager::LoadScene("Room");
    m_Host->Step(0.05f);
    EXPECT_TRUE(Music()->IsPlaying()) << "only the first unload";
}

}  // namespace
}  // namespace dirudu
