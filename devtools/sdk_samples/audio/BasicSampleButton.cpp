/*
 * Drives music and sound effects through their managers for the basic sample, logging each request
 * before it checks that the manager exists. Awake finds the two delay fields, and Delay turns
 * their text into seconds whenever a track or effect is started.
 */
#include "devtools/sdk_samples/audio/BasicSampleButton.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

// A field that is not found leaves its reference unset, which Delay reads as no delay.
void BasicSampleButton::Awake() {
    if (engine::Ref<engine::SceneObject> field = engine::SceneObject::Find(BGM_DELAY_FIELD))
        _bgmDelayInputField = field->GetComponent<engine::InputField>();
    if (engine::Ref<engine::SceneObject> field = engine::SceneObject::Find(SE_DELAY_FIELD))
        _seDelayInputField = field->GetComponent<engine::InputField>();
}

// The whole text must be one number of zero or more: "1.5" gives 1.5, while "1.5s", "-2", " 1" and
// an empty text give 0. The decimal sign is a point in any locale.
float BasicSampleButton::Delay(const engine::Ref<engine::InputField>& field) {
    if (!field) return 0.0f;
    const std::string& text = field->text();
    float seconds = 0.0f;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return failure == std::errc() && end == text.data() + text.size() && seconds >= 0 ? seconds : 0.0f;
}

// Reached through the inherited PlayBGM1, PlayBGM2 and PlayDuplicateBGM, so those buttons honour
// the delay too.
void BasicSampleButton::PlayBGM(const std::string& bgmPath, float volumeRate, bool allowsDuplicate) {
    ZVLogger::Info(bgmPath + "播放开始");
    if (engine::Ref<BGMManager> music = BGMManager::Instance())
        music->Play(bgmPath, volumeRate, Delay(_bgmDelayInputField), 1.0f, true, allowsDuplicate);
}

void BasicSampleButton::StopBGM() {
    ZVLogger::Info("BGM停止");
    if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Stop();
}

void BasicSampleButton::PauseBGM() {
    ZVLogger::Info("BGM暂停");
    if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Pause();
}

void BasicSampleButton::ResumeBGM() {
    ZVLogger::Info("BGMResume");
    if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Resume();
}

// The finishing line comes from the manager's callback, so without a manager only the starting
// line appears.
void BasicSampleButton::FadeOutBGM() {
    ZVLogger::Info("BGMフェードアウト开始");
    if (engine::Ref<BGMManager> music = BGMManager::Instance())
        music->FadeOut(FADE_SECONDS, [] { ZVLogger::Info("BGMフェードアウト完毕"); });
}

void BasicSampleButton::FadeInBGM() {
    ZVLogger::Info("BGMフェードイン开始");
    if (engine::Ref<BGMManager> music = BGMManager::Instance())
        music->FadeIn(FADE_SECONDS, [] { ZVLogger::Info("BGMフェードイン完毕"); });
}

void BasicSampleButton::PlaySE(const std::string& sePath) {
    ZVLogger::Info(sePath + "播放开始");
    // The callback copies the path, because the caller's string may be gone when the effect ends.
    if (engine::Ref<SEManager> effects = SEManager::Instance())
        effects->Play(sePath, 1.0f, Delay(_seDelayInputField), 1.0f, false, [sePath] { ZVLogger::Info(sePath + "播放完毕"); });
}

void BasicSampleButton::StopSE() {
    ZVLogger::Info("SE停止");
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Stop();
}

void BasicSampleButton::PauseSE() {
    ZVLogger::Info("SE暂停");
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Pause();
}

void BasicSampleButton::ResumeSE() {
    ZVLogger::Info("SEResume");
    if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->Resume();
}

}  // namespace dirudu
