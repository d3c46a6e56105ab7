/*
 * Builds the audio, language, theme and assistant sample scenes. Each builder creates an object
 * with the sample's component and, except for the language test, a button panel whose entries call
 * that component. The lambdas hold their own references to the sample, so the builders can return
 * at once. What a component looks up or reads on waking has to exist earlier, which sets the order
 * of creation in the basic and theme scenes.
 */
#include "devtools/sdk_samples/audio/AudioSampleScenes.h"

#include <string>

#include "devtools/sdk_samples/audio/AssistantSampleButton.h"
#include "devtools/sdk_samples/audio/BGMSwitchSampleButton.h"
#include "devtools/sdk_samples/audio/BasicSampleButton.h"
#include "devtools/sdk_samples/audio/BasicSampleSlider.h"
#include "devtools/sdk_samples/audio/GameStart.h"
#include "devtools/sdk_samples/audio/LanguageSwitchTest.h"
#include "devtools/sdk_samples/audio/SampleButtonPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/InputField.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"
#include "ui/themes/ThemeManager.h"
#include "ui/themes/ThemesConfig.h"

namespace dirudu {
namespace {

// Volume change per click, on a scale from 0 to 1, so ten clicks cross the whole range.
constexpr float kVolumeStep = 0.1f;

void BuildBGMSwitchSample() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("BGMSwitchSample");
    engine::Ref<BGMSwitchSampleButton> sample = object->AddComponent<BGMSwitchSampleButton>();
    object->AddComponent<SampleButtonPanel>()->buttons = {
        {"PlayBGM1", [sample] { sample->PlayBGM1(); }},
        {"PlayBGM2", [sample] { sample->PlayBGM2(); }},
        {"PlayDuplicateBGM", [sample] { sample->PlayDuplicateBGM(); }},
        {"StopBGM", [sample] { sample->StopBGM(); }},
        {"SwitchByFadeOut", [sample] { sample->SwitchByFadeOut(); }},
        {"SwitchByFadeIn", [sample] { sample->SwitchByFadeIn(); }},
        {"SwitchByFadeOutAndFadeIn", [sample] { sample->SwitchByFadeOutAndFadeIn(); }},
        {"SwitchByCrossFade", [sample] { sample->SwitchByCrossFade(); }},
    };
}

// The fields are linked by object name: BasicSampleButton::Awake searches for the same two
// constants used here. Adding the sample to an active object wakes it right away, so fields
// created afterwards would not be found and both delays would stay 0.
void BuildBasicSample() {
    // The delay fields first: the sample finds them when it is created.
    engine::Ref<engine::InputField> bgmDelay =
        engine::SceneObject::Create(BasicSampleButton::BGM_DELAY_FIELD)->AddComponent<engine::InputField>();
    engine::Ref<engine::InputField> seDelay =
        engine::SceneObject::Create(BasicSampleButton::SE_DELAY_FIELD)->AddComponent<engine::InputField>();
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("BasicSample");
    engine::Ref<BasicSampleButton> sample = object->AddComponent<BasicSampleButton>();
    engine::Ref<BasicSampleSlider> slider = object->AddComponent<BasicSampleSlider>();
    engine::Ref<SampleButtonPanel> panel = object->AddComponent<SampleButtonPanel>();
    // The panel gets the same two input fields the sample reads, so a delay typed there applies to
    // the next sound started.
    panel->fields = {{"BGM delay (s)", bgmDelay}, {"SE delay (s)", seDelay}};
    // Generic because music and effects have different manager types. Without a manager it reports
    // full volume, 1.
    const auto volume = [](auto manager) { return manager ? manager->baseVolume() : 1.0f; };
    // PlayBGM1, PlayBGM2 and PlayDuplicateBGM are inherited and reach the overridden PlayBGM,
    // which adds the typed delay. The volume entries read the current value at click time and
    // clamp the result: 0.05 minus a step gives 0, and 0.95 plus a step gives 1. With no manager,
    // minus asks for 0.9 and plus for 1.
    panel->buttons = {
        {"PlayBGM1", [sample] { sample->PlayBGM1(); }},
        {"PlayBGM2", [sample] { sample->PlayBGM2(); }},
        {"PlayDuplicateBGM", [sample] { sample->PlayDuplicateBGM(); }},
        {"StopBGM", [sample] { sample->StopBGM(); }},
        {"PauseBGM", [sample] { sample->PauseBGM(); }},
        {"ResumeBGM", [sample] { sample->ResumeBGM(); }},
        {"FadeOutBGM", [sample] { sample->FadeOutBGM(); }},
        {"FadeInBGM", [sample] { sample->FadeInBGM(); }},
        {"PlaySE1", [sample] { sample->PlaySE1(); }},
        {"PlaySE2", [sample] { sample->PlaySE2(); }},
        {"StopSE", [sample] { sample->StopSE(); }},
        {"PauseSE", [sample] { sample->PauseSE(); }},
        {"ResumeSE", [sample] { sample->ResumeSE(); }},
        {"BGM volume -", [slider, volume] { slider->ChangeBGMVolume(std::max(0.0f, volume(BGMManager::Instance()) - kVolumeStep)); }},
        {"BGM volume +", [slider, volume] { slider->ChangeBGMVolume(std::min(1.0f, volume(BGMManager::Instance()) + kVolumeStep)); }},
        {"SE volume -", [slider, volume] { slider->ChangeSEVolume(std::max(0.0f, volume(SEManager::Instance()) - kVolumeStep)); }},
        {"SE volume +", [slider, volume] { slider->ChangeSEVolume(std::min(1.0f, volume(SEManager::Instance()) + kVolumeStep)); }},
    };
}

void BuildThemeSample() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("ThemeSample");
    object->SetActive(false);  // the asset is set before the sample wakes
    engine::Ref<GameStart> sample = object->AddComponent<GameStart>();
    sample->themesConfig = engine::Resources::Load<ThemesConfig>("ThemesConfig");
    // The button count follows the loaded asset; if the asset is missing there are no themes and
    // the panel stays empty.
    const int themes = sample->themesConfig ? static_cast<int>(sample->themesConfig->themeList.size()) : 0;
    engine::Ref<SampleButtonPanel> panel = object->AddComponent<SampleButtonPanel>();
    // The index is captured by value, so each button keeps its own number. Three themes give
    // "ChangeTheme 0" to "ChangeTheme 2".
    for (int index = 0; index < themes; ++index)
        panel->buttons.emplace_back("ChangeTheme " + std::to_string(index), [sample, index] { sample->ChangeTheme(index); });
    // Only now does the sample wake, with its configuration and the buttons in place.
    object->SetActive(true);
}

// Serves both assistant scenes. The name shows up in the object and the label, for example
// "LoadScene (AssistantSample1)", but does not choose the target: LoadScene decides that from the
// scene loaded at the time of the click.
void BuildAssistantSample(const char* name) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    engine::Ref<AssistantSampleButton> sample = object->AddComponent<AssistantSampleButton>();
    object->AddComponent<SampleButtonPanel>()->buttons = {{std::string("LoadScene (") + name + ")", [sample] { sample->LoadScene(); }}};
}

}  // namespace

// Built on the first call and kept for the program's lifetime. The language test needs a single
// component and no buttons, so it is created inline. The assistant entries use the constants
// AssistantSampleButton compares and loads, which keeps the names in agreement.
const std::vector<AudioSampleScenes::Scene>& AudioSampleScenes::Scenes() {
    static const std::vector<Scene> scenes = {
        {BGM_SWITCH_SCENE, [] { BuildBGMSwitchSample(); }},
        {BASIC_SCENE, [] { BuildBasicSample(); }},
        {LANGUAGE_SCENE, [] { engine::SceneObject::Create("LanguageSwitchTest")->AddComponent<LanguageSwitchTest>(); }},
        {THEME_SCENE, [] { BuildThemeSample(); }},
        {AssistantSampleButton::SCENE_1, [] { BuildAssistantSample(AssistantSampleButton::SCENE_1); }},
        {AssistantSampleButton::SCENE_2, [] { BuildAssistantSample(AssistantSampleButton::SCENE_2); }},
    };
    return scenes;
}

}  // namespace dirudu
