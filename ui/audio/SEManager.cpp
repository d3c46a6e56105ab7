/*
 * Sets up the sound-effect manager from the settings and starts effects, thinning out copies of
 * one sound that begin almost together. Each play first passes its volume rate through
 * AdjustVolumeRate, which looks at the busy players of the pool. Only a rate above 0 goes on to
 * the base class, either to a pool player or to a one-shot sound at a position.
 */
#include "ui/audio/SEManager.h"

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "ui/audio/AudioManagerSetting.h"

namespace dirudu {

void SEManager::Initialize() {
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    if (!setting) {
        engine::Debug::LogError("[AudioManager] SEManager cannot start without its settings");
        return;
    }
    if (setting->_isAutoGenerateSEManager) engine::SceneObject::Create("SEManager")->AddComponent<SEManager>();
}

int SEManager::_audioPlayerNum() const {
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    return setting ? setting->_seAudioPlayerNum : 0;
}

void SEManager::Init() {
    AudioManager<SEManager>::Init();
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    if (!setting) return;
    LoadAudioClip(AUDIO_DIRECTORY_PATH, setting->_seCacheType, setting->_isReleaseSECache);
    _shouldAdjustVolumeRate = setting->_shouldAdjustSEVolumeRate;
    ChangeBaseVolume(setting->_seBaseVolume);
    if (!setting->_isDestroySEManager) engine::Object::DontDestroyOnLoad(sceneObject());
}

void SEManager::Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                     Callback callback) {
    const std::string path = "SE/" + audioPath;
    const float rate = AdjustVolumeRate(volumeRate, path);
    // A rate of 0, asked for or produced by the adjustment, drops the sound entirely: no player is
    // taken and the callback never runs.
    if (rate > 0.0f) RunPlayer(path, rate, delay, pitch, isLoop, std::move(callback));
}

void SEManager::Play(const engine::Ref<engine::AudioClip>& clip, float volumeRate, float delay, float pitch,
                     bool isLoop, Callback callback) {
    if (!clip) return;
    const float rate = AdjustVolumeRate(volumeRate, clip->name());
    if (rate > 0.0f) RunPlayer(clip, rate, delay, pitch, isLoop, std::move(callback));
}

void SEManager::PlayAtPoint(const std::string& audioPath, const engine::Vector3& position, float volumeRate) {
    const std::string path = "SE/" + audioPath;
    const float rate = AdjustVolumeRate(volumeRate, path);
    if (rate > 0.0f) RunPlayerAtPoint(path, position, rate);
}

// Runs before the new sound takes a player, so it compares only with earlier ones. Each recent
// copy lowers the rate further: copies aged 0.04 and 0.08 seconds turn 1.0 into 0.8 × 0.9 = 0.72,
// while a single copy aged 0.02 gives 0. Copies older than 0.1 change nothing.
float SEManager::AdjustVolumeRate(float volumeRate, const std::string& audioPathOrName) const {
    if (!_shouldAdjustVolumeRate) return volumeRate;
    const std::string name = PathToName(audioPathOrName);
    for (const auto& player : audioPlayers()) {
        if (player->CurrentState() == AudioPlayer::State::Wait || player->CurrentAudioName() != name) continue;
        // A muted copy is not heard, so it must not weaken the new sound.
        if (player->GetVolume() <= 0.0f) continue;
        float age = player->PlayedTime();
        // A delayed copy has not begun to play, so its waiting time is its age: one requested 0.04
        // seconds ago with a long delay counts as 0.04.
        if (player->CurrentState() == AudioPlayer::State::Delay) age += player->ElapsedDelay();
        if (age <= 0.025f) return 0.0f;
        if (age <= 0.05f)
            volumeRate *= 0.8f;
        else if (age <= 0.1f)
            volumeRate *= 0.9f;
    }
    return volumeRate;
}

}  // namespace dirudu
