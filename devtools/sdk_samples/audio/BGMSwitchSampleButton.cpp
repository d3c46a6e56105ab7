/*
 * Plays, stops and switches looping music through BGMManager and BGMSwitcher. The four switch
 * methods first ask GetNextBGMPath for the other track, then hand it to a different kind of fade.
 */
#include "devtools/sdk_samples/audio/BGMSwitchSampleButton.h"

#include <filesystem>

#include "foundation/logging/ZVLogger.h"
#include "ui/audio/BGMManager.h"
#include "ui/music/BGMSwitcher.h"

namespace dirudu {

// Starts without delay; a subclass can override this to add one. The log line is written even when
// there is no manager to play the track.
void BGMSwitchSampleButton::PlayBGM(const std::string& bgmPath, float volumeRate, bool allowsDuplicate) {
    ZVLogger::Info(bgmPath + "播放开始");
    if (engine::Ref<BGMManager> music = BGMManager::Instance())
        music->Play(bgmPath, volumeRate, 0.0f, 1.0f, true, allowsDuplicate);
}

void BGMSwitchSampleButton::StopBGM() {
    ZVLogger::Info("BGM停止");
    if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Stop();
}

// Compares file stems, so "BGM/fantasy14.ogg" matches a playing "fantasy14" whatever its folder or
// extension. With no manager or nothing playing, the result is track A.
std::string BGMSwitchSampleButton::GetNextBGMPath() {
    const std::string first = std::filesystem::path(TRACK_A).stem().string();
    if (engine::Ref<BGMManager> music = BGMManager::Instance())
        for (const std::string& name : music->GetCurrentAudioNames())
            if (std::filesystem::path(name).stem().string() == first) return TRACK_B;
    return TRACK_A;
}

void BGMSwitchSampleButton::SwitchByFadeOut() { BGMSwitcher::FadeOut(GetNextBGMPath(), FADE_SECONDS, 1.0f, 0.0f, 1.0f, true); }

void BGMSwitchSampleButton::SwitchByFadeIn() { BGMSwitcher::FadeIn(GetNextBGMPath(), FADE_SECONDS, 1.0f, 0.0f, 1.0f, true); }

void BGMSwitchSampleButton::SwitchByFadeOutAndFadeIn() {
    BGMSwitcher::FadeOutAndFadeIn(GetNextBGMPath(), FADE_SECONDS, FADE_SECONDS, 1.0f, 0.0f, 1.0f, true);
}

void BGMSwitchSampleButton::SwitchByCrossFade() { BGMSwitcher::CrossFade(GetNextBGMPath(), FADE_SECONDS, 1.0f, 0.0f, 1.0f, true); }

}  // namespace dirudu
