#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// A route video player of the riding scene, over the video player on its own object: a readied
// route shows its first moving frames and is held paused while the ride is in Ready; previews play
// muted and looping; a resolution switch reopens the route at the old position in the old play
// state. While switching or seeking the texture is black. Registers with "MediaPlayerItemMediator"
// once that is on the riding facade. Main thread.
class MediaPlayerItem : public engine::Behaviour {
public:
    using TextureCallback = std::function<void(const engine::Ref<engine::Texture>&)>;

    static constexpr int frameDelayCount = 5;
    // Less movement than this between two samples while playing is a stall.
    static constexpr float kStallMs = 0.1f;

    // Registers with the mediator; again until that succeeds.
    void Initialized();
    void ReadyPlay(const std::string& url, TextureCallback playStartCallBack = {});
    void PlayPreviewVideo(const std::string& url, TextureCallback playStartCallBack);
    void Play();
    void Pause();
    void Stop();
    void CloseVideo();
    void SeekPosition(float ms, std::function<void()> callback = {});
    void SwitchViewPath(const std::string& url, std::function<void()> action = {});

    float GetCurrentTimeMs() const;
    float GetCurrentSecond() const { return GetCurrentTimeMs() / 1000.0f; }
    float GetDurationSecond() const;
    bool IsPlaying() const;
    bool IsPause() const;
    bool IsFinished() const;
    bool IsPlaybackStalled() const;
    engine::Ref<engine::Texture> GetTexture() const;
    bool HasValidTexture() const;
    bool IsExistVideoPath(const std::string& url) const { return !m_VideoPath.empty() && m_VideoPath == url; }
    void MuteAudio(bool bMute);
    bool IsMuted() const;
    void SetVolume(float volume);
    void SetLooping(bool looping);

    const engine::Ref<engine::VideoPlayer>& mediaPlayer() const { return m_MediaPlayer; }
    const std::string& VideoPath() const { return m_VideoPath; }
    bool IsInit() const { return m_IsInit; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Open(const std::string& url, bool autoPlay);
    void OnFirstFrame();
    engine::Routine PausePlay();
    engine::Routine SeekRoutine(std::function<void()> callback);

    engine::Ref<engine::VideoPlayer> m_MediaPlayer;
    TextureCallback m_StartAction;
    std::string m_VideoPath;
    float m_CurrentSeekMs = 0.0f;
    bool m_LastIsPlaying = false;
    bool m_LastIsPause = false;
    bool m_IsSwitchResolution = false;
    bool m_Muted = false;
    engine::RoutineHandle m_SeekPositionCoroutine;
    engine::RoutineHandle m_PausePlayCoroutine;
    bool m_IsInit = false;
    float m_CurrentPlayTimeMs = 0.0f;
    float m_LastPlayTimeMs = 0.0f;
    engine::EventToken m_StartedToken = 0;
};

}  // namespace dirudu
