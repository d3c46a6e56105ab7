#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/audio/AudioType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "ui/audio/AudioCacheType.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/audio/IAudioDispose.h"
#include "ui/audio/SceneSingleton.h"

namespace dirudu {

// The common part of the sound-effect and music managers: a fixed pool of players on the
// manager's object, taken in turn (a busy player is cut off), and the clips loaded from the
// streaming-assets folder by path, cached by file name. T is the concrete manager; both are
// instantiated in AudioManager.cpp. Main thread only; loads are routines on the manager.
template <class T>
class AudioManager : public audio::SceneSingleton<T>, public IAudioDispose {
public:
    using Callback = std::function<void()>;
    using ClipCallback = std::function<void(const engine::Ref<engine::AudioClip>& clip)>;

    int AudioPlayerNum() const { return _audioPlayerNum(); }

    // Sets the cache type and release flag; All preloads the folder, Used with the flag lets the
    // clips go again when a scene unloads.
    void LoadAudioClip(const std::string& directoryPath, AudioCacheType cacheType, bool isReleaseBGMCache);
    // Starts a load of every file under the streaming-assets folder + path.
    void LoadAllAudios(const std::string& path);

    // Stores the base volume and applies it to every busy player.
    void ChangeBaseVolume(float baseVolume);
    // The clip names of the players that are not idle, in pool order (a name twice for two players).
    std::vector<std::string> GetCurrentAudioNames() const;
    bool IsPlaying() const;

    // The cached clip, else the clip of the application's resources at the path (cached with
    // Used); nothing (logged) when there is none.
    engine::Ref<engine::AudioClip> GetAudioClip(const std::string& audioPath);
    // Loads a clip by path (cached clips are handed over at once); onGetAudio (may be empty) runs
    // only when a clip was got. A path inside the streaming-assets folder is taken as it is, any
    // other is read from its "Sounds/" subfolder.
    engine::Routine GetAudioClipCorutine(std::string audioPath, ClipCallback onGetAudio);
    engine::Routine GetAudioClipCorutine(std::string audioPath, bool ignoreCache, ClipCallback onGetAudio);
    // A player let go of the clip: with Used and the release flag the cached clip goes, and every
    // other player still playing it stops.
    void ReleaseAudio(const std::string& audioName) override;

    // The file name with its extension.
    static std::string PathToName(std::string_view audioPath);
    // The encoding named by the extension (.ogg, .mp3, .wav, .vag); nothing for another.
    static std::optional<engine::AudioType> GetAudioTypeByEnd(std::string_view audioName);

    // On every player, or on the players whose clip has the path's file name.
    void Stop();
    void Stop(const std::string& audioPathOrName);
    void Pause();
    void Pause(const std::string& audioPathOrName);
    void Resume();
    void UnPause(const std::string& audioPathOrName);
    // Each faded player runs the callback when its fade ends.
    void Fade(float duration, float from, float to, Callback callback);
    void Fade(const std::string& audioPathOrName, float duration, float from, float to, Callback callback);
    void FadeOut(float duration, Callback callback = {});
    void FadeOut(const std::string& audioPathOrName, float duration, Callback callback = {});
    void FadeIn(float duration, Callback callback = {});
    void FadeIn(const std::string& audioPathOrName, float duration, Callback callback = {});

    const std::vector<std::unique_ptr<AudioPlayer>>& audioPlayers() const { return _audioPlayerList; }
    int nextAudioPlayerNo() const { return _nextAudioPlayerNo; }
    float baseVolume() const { return _baseVolume; }
    AudioCacheType cacheType() const { return _cacheType; }
    // The cached clip of a file name, or nothing.
    engine::Ref<engine::AudioClip> CachedClip(const std::string& audioName) const;
    std::size_t cachedClipCount() const { return _audioClipDict.size(); }

protected:
    // Adds one voice per pool slot.
    void Init() override;
    void Update() override;
    void OnDestroy() override;
    // The pool size, given by the concrete manager.
    virtual int _audioPlayerNum() const = 0;

    void RunPlayer(const engine::Ref<engine::AudioClip>& clip, float volumeRate, float delay, float pitch, bool isLoop,
                   Callback callback);
    void RunPlayer(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                   Callback callback);
    // A one-shot 3D sound at the position outside the pool; it cannot be stopped or faded.
    void RunPlayerAtPoint(const std::string& audioPath, const engine::Vector3& position, float volumeRate);

    AudioCacheType _cacheType = AudioCacheType::None;
    bool _isReleaseCache = false;

private:
    void ReleaseAllOnSceneUnload();
    void StopUnloadListener();

    std::unordered_map<std::string, engine::Ref<engine::AudioClip>> _audioClipDict;
    std::vector<std::unique_ptr<AudioPlayer>> _audioPlayerList;
    int _nextAudioPlayerNo = 0;
    float _baseVolume = 1.0f;
    bool m_ListensForUnload = false;
    engine::EventToken m_UnloadToken = 0;
};

}  // namespace dirudu
