#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoError.h"

namespace dirudu {

// What the media windows' player reports.
enum class LiveMediaEvent { ReadyToPlay, FirstFrameReady, FinishedPlaying, Error };

// The player component the media windows and cards drive: it opens a stream with automatic
// playing off, plays, pauses, mutes, reports its events and gives its current picture, over the
// engine's video player on the same object. A live stream loops, as a live channel never ends. A
// paused player keeps its media open. Main thread.
class LiveMediaPlayer : public engine::Behaviour {
public:
    // The reopening delay after an error grows from this, doubling, to kMaxRetryDelay.
    static constexpr float kFirstRetryDelay = 1.0f;
    static constexpr float kMaxRetryDelay = 16.0f;

    engine::Event<LiveMediaEvent, engine::VideoError> Events;

    // Opens the media (an absolute path or URL) afresh, even the one already open; an empty one
    // only releases the current media.
    void OpenMedia(const std::string& url, bool autoPlay);
    // Reopens after an error: at once the first time, then after 1, 2, 4 … up to 16 seconds, so
    // that a dead stream does not reopen every frame; a ready-to-play starts over at once.
    void ReopenAfterError(const std::string& url);
    void Play();
    void Pause();
    // A live stream loops (the default); a film ends.
    void SetLooping(bool looping);
    void Seek(double milliseconds);
    // Where the media plays and how long it is, 0 until known.
    double PositionMs() const;
    double DurationMs() const;
    // The playback-control part: there once the engine player is.
    bool HasControl() const;
    void SetMute(bool mute);
    bool IsMuted() const;
    bool IsPlaying() const;
    const std::string& Url() const { return m_Url; }
    // The picture shown, none before the media is prepared.
    engine::Ref<engine::Texture> GetTexture() const;
    bool HasTexture() const;
    // Seconds the next reopening waits (0: none pending), and how many errors came in a row.
    float PendingRetry() const { return m_RetryPending ? m_RetryLeft : 0.0f; }
    int ErrorsInRow() const { return m_ErrorsInRow; }
    const engine::Ref<engine::VideoPlayer>& Player() const { return m_Player; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsurePlayer();
    void Open();

    engine::Ref<engine::VideoPlayer> m_Player;
    std::string m_Url;
    bool m_Mute = false;
    bool m_Looping = true;
    int m_ErrorsInRow = 0;
    bool m_RetryPending = false;
    float m_RetryLeft = 0.0f;
    engine::EventToken m_PreparedToken = 0, m_StartedToken = 0, m_EndToken = 0, m_ErrorToken = 0;
};

}  // namespace dirudu
