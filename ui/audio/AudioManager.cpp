/*
 * Plays sounds for two manager types through a fixed set of AudioPlayers, with loaded clips kept
 * in _audioClipDict under their bare file name. A play request by path starts a coroutine that
 * takes the clip from the cache or loads it from the streaming assets, then hands it to the next
 * player in turn. LoadAudioClip sets the cache mode, which governs preloading and release. Init
 * has to run before the first play, because without players RunPlayer only logs an error.
 */
#include "ui/audio/AudioManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/net/DownloadHandlerAudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/files/FileUtility.h"
#include "intake/AsciiCase.h"
#include "ui/audio/AudioSourceHelper.h"
#include "ui/audio/BGMManager.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

namespace {

std::string Combine(const std::string& folder, const std::string& path) {
    if (folder.empty()) return path;
    if (folder.back() == '/' || folder.back() == '\\') return folder + path;
    return folder + "/" + path;
}

// A file URL for a plain path; characters a URL may not hold are percent-encoded.
std::string FileUrl(const std::string& location) {
    // A location that already has a scheme is passed on as it is; encoding it again would break
    // its "://".
    if (location.find("://") != std::string::npos) return location;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes are taken as unsigned because std::isalnum does not accept negative values and the
    // shift below must give an index from 0 to 15. A space, 0x20, becomes %20, and a UTF-8
    // character is encoded byte by byte.
    for (const unsigned char c : location) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0x0F];
        }
    }
    return url;
}

}  // namespace

template <class T>
void AudioManager<T>::Init() {
    const int count = _audioPlayerNum();
    // A negative count would turn into a huge size in the cast, so it is raised to 0; the loop
    // then makes no players.
    _audioPlayerList.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        engine::Ref<engine::AudioSource> source = this->sceneObject()->template AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        _audioPlayerList.push_back(std::make_unique<AudioPlayer>(source, this));
    }
}

template <class T>
void AudioManager<T>::Update() {
    const float deltaTime = engine::Time::deltaTime();
    for (std::size_t i = 0; i < _audioPlayerList.size(); ++i) {
        AudioPlayer& player = *_audioPlayerList[i];
        if (player.CurrentState() != AudioPlayer::State::Wait) player.Update(deltaTime);
    }
}

template <class T>
void AudioManager<T>::OnDestroy() {
    StopUnloadListener();
}

template <class T>
void AudioManager<T>::LoadAudioClip(const std::string& directoryPath, AudioCacheType cacheType, bool isReleaseBGMCache) {
    _cacheType = cacheType;
    _isReleaseCache = isReleaseBGMCache;
    if (cacheType == AudioCacheType::All) LoadAllAudios(directoryPath);
    // The flag keeps a repeated call from subscribing twice. The handler captures this, which is
    // why OnDestroy has to unsubscribe.
    if (cacheType == AudioCacheType::Used && isReleaseBGMCache && !m_ListensForUnload) {
        m_ListensForUnload = true;
        m_UnloadToken = engine::SceneManager::sceneUnloaded().Subscribe([this](engine::Scene) { ReleaseAllOnSceneUnload(); });
    }
}

template <class T>
void AudioManager<T>::LoadAllAudios(const std::string& path) {
    std::vector<std::string> files;
    try {
        FileUtility::GetFiles(Combine(engine::Application::streamingAssetsPath(), path), files);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AudioManager] Cannot list the audio folder ") + path + ": " + error.what());
        return;
    }
    // The listed files lie under the streaming assets folder, so the coroutine uses their paths as
    // they are. Each file loads on its own, and one that fails is logged without stopping the
    // others.
    for (const std::string& file : files) this->StartCoroutine(GetAudioClipCorutine(file, false, nullptr));
}

// Players in use change at once; waiting ones get the new value from RunPlayer at their next
// start.
template <class T>
void AudioManager<T>::ChangeBaseVolume(float baseVolume) {
    _baseVolume = baseVolume;
    for (const auto& player : _audioPlayerList)
        if (player->CurrentState() != AudioPlayer::State::Wait) player->ChangeVolume(baseVolume);
}

// Each state but Wait counts as current. A clip held by two players is listed twice.
template <class T>
std::vector<std::string> AudioManager<T>::GetCurrentAudioNames() const {
    std::vector<std::string> names;
    for (const auto& player : _audioPlayerList)
        if (player->CurrentState() != AudioPlayer::State::Wait) names.push_back(player->CurrentAudioName());
    return names;
}

template <class T>
bool AudioManager<T>::IsPlaying() const {
    return !GetCurrentAudioNames().empty();
}

template <class T>
engine::Ref<engine::AudioClip> AudioManager<T>::CachedClip(const std::string& audioName) const {
    const auto it = _audioClipDict.find(audioName);
    return it == _audioClipDict.end() ? engine::Ref<engine::AudioClip>() : it->second;
}

// Loads at once through Resources, unlike the coroutine, which reads from the streaming assets. A
// clip loaded here is cached only in Used mode; in the other modes a further call loads it again
// unless the coroutine has cached it.
template <class T>
engine::Ref<engine::AudioClip> AudioManager<T>::GetAudioClip(const std::string& audioPath) {
    const std::string name = PathToName(audioPath);
    if (engine::Ref<engine::AudioClip> cached = CachedClip(name)) return cached;
    engine::Ref<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(audioPath);
    if (!clip) {
        engine::Debug::LogError(audioPath + " not found");
        return clip;
    }
    if (_cacheType == AudioCacheType::Used) _audioClipDict[name] = clip;
    return clip;
}

template <class T>
engine::Routine AudioManager<T>::GetAudioClipCorutine(std::string audioPath, ClipCallback onGetAudio) {
    return GetAudioClipCorutine(std::move(audioPath), false, std::move(onGetAudio));
}

// The parameters are taken by value because the coroutine outlives the call: a reference to the
// caller's path could dangle after the first suspension. When the type is unknown or the load
// fails, onGetAudio is not called, so a play request then ends silently apart from the log.
template <class T>
engine::Routine AudioManager<T>::GetAudioClipCorutine(std::string audioPath, bool ignoreCache, ClipCallback onGetAudio) {
    const std::string name = PathToName(audioPath);
    if (engine::Ref<engine::AudioClip> cached = CachedClip(name)) {
        if (onGetAudio) onGetAudio(cached);
        co_return;
    }
    const std::string& streaming = engine::Application::streamingAssetsPath();
    // The empty test matters because searching for an empty string succeeds at position 0, which
    // would count each path as complete. With a streaming folder "/data", the path "title.ogg"
    // becomes "/data/Sounds/title.ogg", while "/data/BGM/title.ogg" stays as it is.
    const std::string location = !streaming.empty() && audioPath.find(streaming) != std::string::npos
                                     ? audioPath
                                     : Combine(streaming, "Sounds/" + audioPath);
    const std::optional<engine::AudioType> type = GetAudioTypeByEnd(location);
    if (!type) {
        engine::Debug::LogError("[AudioManager] Unknown audio type of " + location);
        co_return;
    }
    const std::string url = FileUrl(location);
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerAudioClip>(url, *type));
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Debug::LogError(request->error());
        co_return;
    }
    engine::Ref<engine::AudioClip> clip = engine::DownloadHandlerAudioClip::GetContent(*request);
    if (!clip) co_return;
    clip->SetName(name);
    if (onGetAudio) onGetAudio(clip);
    // Looked up again because another request for the same name may have finished during the wait.
    // The clip stored first is kept, though this caller has already received its own.
    if (CachedClip(name)) {
        engine::Debug::LogError("[AudioManager] Already has the key:" + name);
    } else if (!ignoreCache) {
        _audioClipDict[name] = clip;
    }
}

template <class T>
void AudioManager<T>::ReleaseAudio(const std::string& audioName) {
    if (_cacheType != AudioCacheType::Used || !_isReleaseCache || audioName.empty()) return;
    const auto it = _audioClipDict.find(audioName);
    if (it == _audioClipDict.end()) return;
    engine::Debug::Log("[AudioManager] ReleaseAudioIfNeed:" + audioName);
    // Holds the clip past the erase, which invalidates the iterator. The entry goes before the
    // players stop, so a nested release of the same name would find nothing; the clip is destroyed
    // only after its players have stopped.
    const engine::Ref<engine::AudioClip> clip = it->second;
    _audioClipDict.erase(it);
    for (const auto& player : _audioPlayerList)
        if (player->CurrentState() != AudioPlayer::State::Wait && player->CurrentAudioName() == audioName) player->Stop();
    if (clip) engine::Object::Destroy(clip);
}

// Stops only players whose clip is in the cache, and does so before the clips are destroyed.
// Sounds that were never cached play on.
template <class T>
void AudioManager<T>::ReleaseAllOnSceneUnload() {
    for (const auto& player : _audioPlayerList) {
        if (player->CurrentState() == AudioPlayer::State::Wait) continue;
        if (_audioClipDict.contains(player->CurrentAudioName())) player->Stop();
    }
    for (const auto& [name, clip] : _audioClipDict)
        if (clip) engine::Object::Destroy(clip);
    _audioClipDict.clear();
}

template <class T>
void AudioManager<T>::StopUnloadListener() {
    // The token is meaningful only after a subscription, so without one there is nothing to undo.
    if (!m_ListensForUnload) return;
    engine::SceneManager::sceneUnloaded().Unsubscribe(m_UnloadToken);
    m_ListensForUnload = false;
}

// Makes the cache key from the part after the last slash of either kind. The extension stays, so
// "BGM/title.ogg" gives "title.ogg", a different key from "title". Files of the same name in
// different folders share one key.
template <class T>
std::string AudioManager<T>::PathToName(std::string_view audioPath) {
    const std::size_t slash = audioPath.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? audioPath : audioPath.substr(slash + 1));
}

template <class T>
std::optional<engine::AudioType> AudioManager<T>::GetAudioTypeByEnd(std::string_view audioName) {
    // The folder part is removed first, so the dot in "v1.2/title" is not taken for an extension.
    // "Title.OGG" is lowered to ".ogg" and matches.
    const std::string name = PathToName(audioName);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string extension = intake::ToLowerAscii(name.substr(dot));
    if (extension == ".ogg") return engine::AudioType::OGGVORBIS;
    if (extension == ".mp3") return engine::AudioType::MPEG;
    if (extension == ".wav") return engine::AudioType::WAV;
    if (extension == ".vag") return engine::AudioType::VAG;
    return std::nullopt;
}

template <class T>
void AudioManager<T>::Stop() {
    for (const auto& player : _audioPlayerList) player->Stop();
}

template <class T>
void AudioManager<T>::Stop(const std::string& audioPathOrName) {
    const std::string name = PathToName(audioPathOrName);
    for (const auto& player : _audioPlayerList) player->Stop(name);
}

template <class T>
void AudioManager<T>::Pause() {
    for (const auto& player : _audioPlayerList) player->Pause();
}

template <class T>
void AudioManager<T>::Pause(const std::string& audioPathOrName) {
    const std::string name = PathToName(audioPathOrName);
    for (const auto& player : _audioPlayerList) player->Pause(name);
}

template <class T>
void AudioManager<T>::Resume() {
    for (const auto& player : _audioPlayerList) player->UnPause();
}

template <class T>
void AudioManager<T>::UnPause(const std::string& audioPathOrName) {
    const std::string name = PathToName(audioPathOrName);
    for (const auto& player : _audioPlayerList) player->UnPause(name);
}

// The callback goes to each player, so it is passed on without a move, which could leave it empty
// for the players after the first.
template <class T>
void AudioManager<T>::Fade(float duration, float from, float to, Callback callback) {
    for (const auto& player : _audioPlayerList) player->Fade(duration, from, to, callback);
}

template <class T>
void AudioManager<T>::Fade(const std::string& audioPathOrName, float duration, float from, float to, Callback callback) {
    const std::string name = PathToName(audioPathOrName);
    for (const auto& player : _audioPlayerList) player->Fade(name, duration, from, to, callback);
}

// Asks for a fade from 1 to 0 whatever level the players are at now; FadeIn does the reverse.
template <class T>
void AudioManager<T>::FadeOut(float duration, Callback callback) {
    Fade(duration, 1.0f, 0.0f, std::move(callback));
}

template <class T>
void AudioManager<T>::FadeOut(const std::string& audioPathOrName, float duration, Callback callback) {
    Fade(audioPathOrName, duration, 1.0f, 0.0f, std::move(callback));
}

template <class T>
void AudioManager<T>::FadeIn(float duration, Callback callback) {
    Fade(duration, 0.0f, 1.0f, std::move(callback));
}

template <class T>
void AudioManager<T>::FadeIn(const std::string& audioPathOrName, float duration, Callback callback) {
    Fade(audioPathOrName, duration, 0.0f, 1.0f, std::move(callback));
}

template <class T>
void AudioManager<T>::RunPlayer(const engine::Ref<engine::AudioClip>& clip, float volumeRate, float delay, float pitch,
                                bool isLoop, Callback callback) {
    // Guards both the index and the remainder below, which would divide by zero on an empty list.
    if (_audioPlayerList.empty()) {
        engine::Debug::LogError("[AudioManager] " + TypeShortName<T>() + " has no players");
        return;
    }
    AudioPlayer& player = *_audioPlayerList[static_cast<std::size_t>(_nextAudioPlayerNo)];
    // Players are taken in strict rotation: with three of them, number 2 is followed by (2 + 1) %
    // 3 = 0. The chosen player is not tested for Wait, so a busy one is used again when its turn
    // comes.
    _nextAudioPlayerNo = (_nextAudioPlayerNo + 1) % static_cast<int>(_audioPlayerList.size());
    player.Play(clip, _baseVolume, volumeRate, delay, pitch, isLoop, std::move(callback));
}

// The player is chosen when the clip arrives, not when the request is made, so two requests may
// start in the order in which their loads finish.
template <class T>
void AudioManager<T>::RunPlayer(const std::string& audioPath, float volumeRate, float delay, float pitch, bool isLoop,
                                Callback callback) {
    this->StartCoroutine(GetAudioClipCorutine(
        audioPath, [this, volumeRate, delay, pitch, isLoop, callback = std::move(callback)](
                       const engine::Ref<engine::AudioClip>& clip) { RunPlayer(clip, volumeRate, delay, pitch, isLoop, callback); }));
}

// Does not use the player list, so Stop, Pause, Fade and ChangeBaseVolume do not reach this sound,
// and only volumeRate is passed on, without _baseVolume.
template <class T>
void AudioManager<T>::RunPlayerAtPoint(const std::string& audioPath, const engine::Vector3& position, float volumeRate) {
    this->StartCoroutine(GetAudioClipCorutine(audioPath, [position, volumeRate](const engine::Ref<engine::AudioClip>& clip) {
        AudioSourceHelper::PlayAtPoint(clip, position, volumeRate);
    }));
}

// The member definitions live in this source file, so a further manager type needs its own
// instantiation here to link.
template class AudioManager<SEManager>;
template class AudioManager<BGMManager>;

}  // namespace dirudu
