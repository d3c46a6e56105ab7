/*
 * Drives the audio sample buttons, the language switcher and the scene-swapping button on a live
 * engine host and judges them by their effects: log messages, the names of the tracks that play,
 * the current language and the loaded scene. The fixture builds the host first, then a log capture
 * and the two audio managers, since the samples play through those managers. Tests press a
 * sample's method directly and then move time on by stepping the host. Results that need an
 * unknown number of frames are awaited with RunFramesUntil; timed ones use Run with a chosen
 * number of seconds.
 */
#include <DiruduSourceDir.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/sdk_samples/audio/AssistantSampleButton.h"
#include "devtools/sdk_samples/audio/BGMSwitchSampleButton.h"
#include "devtools/sdk_samples/audio/BasicSampleButton.h"
#include "devtools/sdk_samples/audio/LanguageSwitchTest.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/controls/InputField.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

// The application's assets, its generated clips among them, with the music and effect managers.
class AudioSamplesTest : public ::testing::Test {
protected:
    // Both asset folders point into the source tree, so the clips are found wherever the test is
    // run from. The managers come after the host, and TearDown lets the log capture go before the
    // host it was made under.
    void SetUp() override {
        engine::HostOptions options;
        options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
        options.streamingAssetsFolder = options.assetsFolder;
        m_Host = std::make_unique<engine::Host>(options);
        m_Log = std::make_unique<engine::testing::LogCapture>();
        BGMManager::Initialize();
        SEManager::Initialize();
    }
    void TearDown() override {
        m_Log.reset();
        m_Host.reset();
    }
    // Compares whole messages, so a message that merely contains the text does not count.
    bool Logged(const std::string& text) const {
        for (const auto& entry : m_Log->entries())
            if (entry.message == text) return true;
        return false;
    }
    // Matches the start of a name: rfind with position 0 can only succeed at the first character.
    // "fantasy14" therefore matches with or without an extension behind it.
    bool Playing(const std::string& stem) const {
        for (const std::string& name : BGMManager::Instance()->GetCurrentAudioNames())
            if (name.rfind(stem, 0) == 0) return true;
        return false;
    }
    // Moves the host on in steps of 0.05 s, so Run(1.5f) takes about 30 steps. The float sum is
    // rounded, which can add one step more; choose times that stay clear of the limit being
    // tested.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) m_Host->Step(0.05f);
    }

    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<engine::testing::LogCapture> m_Log;
};

TEST_F(AudioSamplesTest, TheSwitchSampleAlternatesBetweenTheFirstTwoTracks) {
    const auto sample = engine::SceneObject::Create("Switch")->AddComponent<BGMSwitchSampleButton>();
    // With nothing playing the next track is A, so the first press of the switch has a defined
    // result.
    EXPECT_EQ(BGMSwitchSampleButton::GetNextBGMPath(), BGMSwitchSampleButton::TRACK_A) << "nothing plays";
    sample->PlayBGM1();
    EXPECT_TRUE(Logged("BGM/fantasy14.ogg播放开始"));
    // The start message is expected as soon as PlayBGM1 returns, but the track's name may show up
    // only some frames later, so it is awaited.
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [this] { return Playing("fantasy14"); }));
    EXPECT_EQ(BGMSwitchSampleButton::GetNextBGMPath(), BGMSwitchSampleButton::TRACK_B);
    sample->SwitchByCrossFade();
    Run(1.5f);  // past the 1 s fade
    EXPECT_TRUE(Playing("battle27"));
    EXPECT_FALSE(Playing("fantasy14"));
    EXPECT_EQ(BGMSwitchSampleButton::GetNextBGMPath(), BGMSwitchSampleButton::TRACK_A);
    sample->StopBGM();
    // One frame passes between the stop and the check, so the list of names need not be empty
    // inside StopBGM itself.
    m_Host->Step(0.05f);
    EXPECT_TRUE(BGMManager::Instance()->GetCurrentAudioNames().empty());
}

TEST_F(AudioSamplesTest, EffectsAndMusicWaitForTheTypedDelayAndReportTheirEnds) {
    // The two field objects carry the names the sample looks for and must exist before it is
    // added: the assertions right after AddComponent need both fields to be bound already.
    const auto seDelay = engine::SceneObject::Create(BasicSampleButton::SE_DELAY_FIELD)->AddComponent<engine::InputField>();
    engine::SceneObject::Create(BasicSampleButton::BGM_DELAY_FIELD)->AddComponent<engine::InputField>();
    const auto sample = engine::SceneObject::Create("Basic")->AddComponent<BasicSampleButton>();
    ASSERT_TRUE(sample->_seDelayInputField);
    ASSERT_TRUE(sample->_bgmDelayInputField);
    seDelay->SetText("0.5");
    sample->PlaySE1();
    EXPECT_TRUE(Logged("SE/system20.wav播放开始"));
    // With the delay the clip ends at 0.5 + 0.18 = 0.68 s at the earliest. Without it, the end
    // would already be logged by 0.3 s, so this check is what proves the wait.
    Run(0.3f);
    EXPECT_FALSE(Logged("SE/system20.wav播放完毕")) << "a clip of 0.18 s, half a second later";
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [this] { return Logged("SE/system20.wav播放完毕"); }));

    sample->PlayBGM2();
    ASSERT_TRUE(engine::testing::RunFramesUntil(*m_Host, [this] { return Playing("battle27"); }));
    sample->FadeOutBGM();
    EXPECT_TRUE(Logged("BGMフェードアウト开始"));
    // The two runs lie on either side of the 1 s fade: 0.5 s is too early for the end message, 0.5
    // + 0.7 = 1.2 s is past it.
    Run(0.5f);
    EXPECT_FALSE(Logged("BGMフェードアウト完毕")) << "a 1 s fade";
    Run(0.7f);
    EXPECT_TRUE(Logged("BGMフェードアウト完毕"));
}

TEST_F(AudioSamplesTest, ADelayFieldThatIsNotANumberGivesNoDelay) {
    const auto field = engine::SceneObject::Create("Field")->AddComponent<engine::InputField>();
    // Only a text that is a number as a whole counts: "1s" gives 0, not 1. Empty text and negative
    // numbers give 0 too, and so does a missing field.
    const std::vector<std::pair<std::string, float>> cases = {{"2.5", 2.5f}, {"0", 0.0f}, {"", 0.0f}, {"abc", 0.0f},
                                                              {"1s", 0.0f},  {"-3", 0.0f}};
    for (const auto& [text, seconds] : cases) {
        field->SetText(text);
        EXPECT_FLOAT_EQ(BasicSampleButton::Delay(field), seconds) << text;
    }
    EXPECT_FLOAT_EQ(BasicSampleButton::Delay(nullptr), 0.0f);
}

TEST_F(AudioSamplesTest, TheLanguageCyclesFromChineseBackToEnglish) {
    const auto test = engine::SceneObject::Create("Language")->AddComponent<LanguageSwitchTest>();
    m_Host->Step(0.05f);
    // The cycle has five languages, and the first press gives zh, the one that follows en. The
    // sixth press proves the wrap from en back to zh.
    for (const char* expected : {"zh", "ja", "ko", "de", "en", "zh"}) {
        test->SwitchToNextLanguage();
        EXPECT_EQ(Localization::CurrentLanguageType(), expected);
    }
}

TEST_F(AudioSamplesTest, TheAssistantButtonSwapsTheTwoScenes) {
    int built1 = 0, built2 = 0;
    // Each scene builds its own button, because the button of the scene just left cannot be used
    // for the way back. The counters record how often each builder ran.
    engine::SceneManager::AddScene(AssistantSampleButton::SCENE_1, [&](engine::Scene) {
        ++built1;
        engine::SceneObject::Create("Button")->AddComponent<AssistantSampleButton>();
    });
    engine::SceneManager::AddScene(AssistantSampleButton::SCENE_2, [&](engine::Scene) {
        ++built2;
        engine::SceneObject::Create("Button")->AddComponent<AssistantSampleButton>();
    });
    engine::SceneManager::LoadScene(AssistantSampleButton::SCENE_1);
    m_Host->Step(0.05f);
    ASSERT_EQ(engine::SceneManager::GetSceneAt(0).name(), AssistantSampleButton::SCENE_1);
    engine::Object::FindObjectOfType<AssistantSampleButton>()->LoadScene();
    // The swap is given two frames to finish before the loaded scene is read. The next press looks
    // the button up afresh, so it acts on the one in the new scene.
    m_Host->Step(0.05f);
    m_Host->Step(0.05f);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0).name(), AssistantSampleButton::SCENE_2);
    engine::Object::FindObjectOfType<AssistantSampleButton>()->LoadScene();
    m_Host->Step(0.05f);
    m_Host->Step(0.05f);
    EXPECT_EQ(engine::SceneManager::GetSceneAt(0).name(), AssistantSampleButton::SCENE_1);
    // Scene 1 is built at the start and again on the return, scene 2 once: a return rebuilds a
    // scene instead of reviving the old one.
    EXPECT_EQ(built1, 2);
    EXPECT_EQ(built2, 1);
}

}  // namespace
}  // namespace dirudu
