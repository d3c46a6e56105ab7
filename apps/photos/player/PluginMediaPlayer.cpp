/*
 * Passes the player interface's calls on to one bound video component and turns that component's
 * events into the interface's own. Init must come first: until it has bound a component, commands
 * do nothing and queries give their fallback values. Load sets the address and starts preparing;
 * the prepared event then raises OnVideoReady, and Play leads on to OnFirstFrameReady. The
 * destructor takes back the four subscriptions Init made.
 */
#include "apps/photos/player/PluginMediaPlayer.h"

#include "engine/render/Texture2D.h"
#include "engine/video/VideoError.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

// The handlers hold a bare pointer to this adapter and the component can outlive it, so a handler
// left subscribed would run on a destroyed object.
PluginMediaPlayer::~PluginMediaPlayer() {
    if (!m_Player) return;
    m_Player->prepareCompleted.Unsubscribe(m_Prepared);
    m_Player->started.Unsubscribe(m_Started);
    m_Player->loopPointReached.Unsubscribe(m_Finished);
    m_Player->errorReceived.Unsubscribe(m_Failed);
}

void PluginMediaPlayer::Init(const engine::Ref<engine::VideoPlayer>& player) {
    if (m_IsInited) return;
    m_Player = player;
    // Set before the null test, so even a null component uses up the one binding and a later Init
    // does nothing.
    m_IsInited = true;
    if (!m_Player) return;
    // Nothing plays until Load and Play are called.
    m_Player->SetPlayOnAwake(false);
    m_Prepared = m_Player->prepareCompleted.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnVideoReady.Invoke(); });
    m_Started = m_Player->started.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnFirstFrameReady.Invoke(); });
    m_Finished = m_Player->loopPointReached.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnVideoCompleted.Invoke(); });
    m_Failed = m_Player->errorReceived.Subscribe(
        [this](engine::Ref<engine::VideoPlayer>, engine::VideoError code, const std::string&) {
            OnError.Invoke(engine::VideoErrorName(code));
        });
}

void PluginMediaPlayer::Load(const std::string& uri) {
    if (!m_Player) return;
    m_Player->SetUrl(uri);
    m_Player->Prepare();
}

void PluginMediaPlayer::Play() {
    if (m_Player) m_Player->Play();
}

void PluginMediaPlayer::Pause() {
    if (m_Player) m_Player->Pause();
}

void PluginMediaPlayer::Stop() {
    if (m_Player) m_Player->Stop();
}

engine::Ref<engine::Texture> PluginMediaPlayer::GetVideoTexture() const {
    if (!m_Player) return {};
    return m_Player->texture();
}

void PluginMediaPlayer::SeekTo(float positionMs) {
    if (m_Player) m_Player->Seek(positionMs);
}

void PluginMediaPlayer::SetVolume(float volume) {
    if (m_Player) m_Player->SetDirectAudioVolume(0, volume);
}

float PluginMediaPlayer::GetVolume() const {
    if (!m_Player) return 0.0f;
    return m_Player->GetDirectAudioVolume(0);
}

bool PluginMediaPlayer::HasMediaInfo() const { return m_Player && m_Player->isPrepared(); }

float PluginMediaPlayer::GetDuration() const {
    if (!HasMediaInfo()) return -1.0f;
    return static_cast<float>(m_Player->lengthMs());
}

float PluginMediaPlayer::GetCurrentPosition() const {
    if (!m_Player) return -1.0f;
    return static_cast<float>(m_Player->timeMs());
}

float PluginMediaPlayer::GetCurrentPercentage() const {
    const float duration = GetDuration();
    // Written as a negation so that a NaN duration lands here too, along with the -1 of an
    // unprepared video. At 2500 of 10000 ms the result is 0.25.
    if (!(duration > 0.0f)) return 0.0f;
    return GetCurrentPosition() / duration;
}

int PluginMediaPlayer::GetVideoWidth() const { return HasMediaInfo() ? m_Player->width() : -1; }

int PluginMediaPlayer::GetVideoHeight() const { return HasMediaInfo() ? m_Player->height() : -1; }

bool PluginMediaPlayer::IsPlaying() const { return m_Player && m_Player->isPlaying(); }

// The binding and its subscriptions stay, so a later Load reuses them.
void PluginMediaPlayer::Release() {
    // An empty address closes the media and its decoder.
    if (m_Player) m_Player->SetUrl(std::string());
}

}  // namespace dirudu
