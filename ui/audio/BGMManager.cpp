/*
 * Sets up the music manager from the settings and starts music on the shared pool. Initialize
 * creates the manager's object, Init fills the pool and applies cache type, volume and lifetime,
 * and both Play overloads end in the base class's RunPlayer.
 */
#include "ui/audio/BGMManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "ui/audio/AudioManagerSetting.h"

namespace dirudu {

void BGMManager::Initialize() {
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    if (!setting) {
        engine::Debug::LogError("[AudioManager] BGMManager cannot start without its settings");
        return;
    }
    if (setting->_isAutoGenerateBGMManager) engine::SceneObject::Create("BGMManager")->AddComponent<BGMManager>();
}

int BGMManager::_audioPlayerNum() const {
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    return setting ? setting->_bgmAudioPlayerNum : 0;
}

void BGMManager::Init() {
    // Must come first: it creates the players that ChangeBaseVolume and later plays work on.
    AudioManager<BGMManager>::Init();
    const AudioManagerSetting* setting = AudioManagerSetting::Entity();
    if (!setting) return;
    LoadAudioClip(AUDIO_DIRECTORY_PATH, setting->_bgmCacheType, setting->_isReleaseBGMCache);
    ChangeBaseVolume(setting->_bgmBaseVolume);
    if (!setting->_isDestroyBGMManager) engine::Object::DontDestroyOnLoad(sceneObject());
}

// The path is relative to the music folder: "battle.ogg" is requested as "BGM/battle.ogg".
void BGMManager::Play(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                      bool allowsDuplicate) {
    if (!allowsDuplicate) Stop();
    RunPlayer("BGM/" + audioPath, volumeRate, delay, pitch, isLoop, nullptr);
}

void BGMManager::Play(const engine::Ref<engine::AudioClip>& clip, float volumeRate, float delay, float pitch,
                      bool isLoop, bool allowsDuplicate) {
    // Checked before Stop, so a null clip leaves the current music playing.
    if (!clip) return;
    if (!allowsDuplicate) Stop();
    RunPlayer(clip, volumeRate, delay, pitch, isLoop, nullptr);
}

}  // namespace dirudu
