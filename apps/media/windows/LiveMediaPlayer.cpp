/*
 * Wraps the engine's video player found on, or added to, the same object and turns its callbacks
 * into one event stream. EnsurePlayer has to run before the player is used, so opening, playing,
 * pausing and seeking call it first, while the looping and mute setters also store their value for
 * it to apply. An error is only reported here: the listener asks for the reopening through
 * ReopenAfterError, and Update then counts down the delay and opens the stored URL again.
 */
#include "apps/media/windows/LiveMediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

void LiveMediaPlayer::Awake() { EnsurePlayer(); }

// The body runs once, since a set m_Player returns early; a second pass would subscribe the
// handlers twice and overwrite the tokens OnDestroy needs.
void LiveMediaPlayer::EnsurePlayer() {
    if (m_Player) return;
    m_Player = sceneObject()->GetComponent<engine::VideoPlayer>();
    if (!m_Player) m_Player = sceneObject()->AddComponent<engine::VideoPlayer>();
    m_Player->SetPlayOnAwake(false);
    m_Player->SetIsLooping(m_Looping);
    m_Player->SetDirectAudioMute(0, m_Mute);
    engine::Ref<LiveMediaPlayer> self(this);
    m_PreparedToken = m_Player->prepareCompleted.Subscribe([self](engine::Ref<engine::VideoPlayer>) {
        if (!self) return;
        // Cleared before the event goes out, so a listener already reads zero errors and no
        // pending retry.
        self->m_ErrorsInRow = 0;
        self->m_RetryPending = false;
        self->Events.Invoke(LiveMediaEvent::ReadyToPlay, engine::VideoError::None);
    });
    m_StartedToken = m_Player->started.Subscribe([self](engine::Ref<engine::VideoPlayer>) {
        if (self) self->Events.Invoke(LiveMediaEvent::FirstFrameReady, engine::VideoError::None);
    });
    m_EndToken = m_Player->loopPointReached.Subscribe([self](engine::Ref<engine::VideoPlayer>) {
        if (self) self->Events.Invoke(LiveMediaEvent::FinishedPlaying, engine::VideoError::None);
    });
    m_ErrorToken = m_Player->errorReceived.Subscribe(
        [self](engine::Ref<engine::VideoPlayer>, engine::VideoError error, const std::string&) {
            if (self) self->Events.Invoke(LiveMediaEvent::Error, error);
        });
}

void LiveMediaPlayer::OnDestroy() {
    if (!m_Player) return;
    m_Player->prepareCompleted.Unsubscribe(m_PreparedToken);
    m_Player->started.Unsubscribe(m_StartedToken);
    m_Player->loopPointReached.Unsubscribe(m_EndToken);
    m_Player->errorReceived.Unsubscribe(m_ErrorToken);
}

void LiveMediaPlayer::OpenMedia(const std::string& url, bool autoPlay) {
    EnsurePlayer();
    m_RetryPending = false;
    m_Url = url;
    m_Player->SetPlayOnAwake(false);
    Open();
    if (m_Url.empty()) return;
    if (autoPlay)
        m_Player->Play();
    else
        m_Player->Prepare();
}

void LiveMediaPlayer::Open() {
    // The engine player keeps a URL it already has; an empty one in between opens it afresh.
    m_Player->SetUrl(std::string());
    m_Player->SetUrl(m_Url);
}

void LiveMediaPlayer::ReopenAfterError(const std::string& url) {
    ++m_ErrorsInRow;
    if (m_ErrorsInRow == 1) {
        OpenMedia(url, false);
        // Put back after the open, so that a callback running inside OpenMedia cannot alter the
        // count; the next error then takes the delayed path.
        m_ErrorsInRow = 1;
        return;
    }
    m_Url = url;
    m_RetryPending = true;
    // The second error in a row gives 2^0, so 1 second, and the fifth 2^3, so 8; the seventh would
    // give 32 and is held at 16.
    m_RetryLeft = std::min(kMaxRetryDelay, kFirstRetryDelay * std::pow(2.0f, static_cast<float>(m_ErrorsInRow - 2)));
}

void LiveMediaPlayer::Update() {
    if (!m_RetryPending) return;
    m_RetryLeft -= engine::Time::deltaTime();
    if (m_RetryLeft > 0.0f) return;
    const int errors = m_ErrorsInRow;
    // Here m_Url is assigned to itself inside OpenMedia, which for a std::string keeps the text.
    OpenMedia(m_Url, false);
    m_ErrorsInRow = errors;
}

void LiveMediaPlayer::Play() {
    EnsurePlayer();
    if (!m_Url.empty()) m_Player->Play();
}

void LiveMediaPlayer::Pause() {
    EnsurePlayer();
    if (!m_Url.empty()) m_Player->Pause();
}

void LiveMediaPlayer::SetLooping(bool looping) {
    m_Looping = looping;
    if (m_Player) m_Player->SetIsLooping(looping);
}

void LiveMediaPlayer::Seek(double milliseconds) {
    EnsurePlayer();
    if (!m_Url.empty()) m_Player->Seek(milliseconds);
}

double LiveMediaPlayer::PositionMs() const { return m_Player ? m_Player->timeMs() : 0.0; }

double LiveMediaPlayer::DurationMs() const { return m_Player && m_Player->isPrepared() ? m_Player->lengthMs() : 0.0; }

bool LiveMediaPlayer::HasControl() const { return static_cast<bool>(m_Player); }

void LiveMediaPlayer::SetMute(bool mute) {
    m_Mute = mute;
    if (m_Player) m_Player->SetDirectAudioMute(0, mute);
}

bool LiveMediaPlayer::IsMuted() const { return m_Mute; }

bool LiveMediaPlayer::IsPlaying() const { return m_Player && m_Player->isPlaying(); }

engine::Ref<engine::Texture> LiveMediaPlayer::GetTexture() const {
    if (!m_Player) return nullptr;
    return m_Player->texture();
}

bool LiveMediaPlayer::HasTexture() const { return m_Player && m_Player->texture(); }

}  // namespace dirudu
