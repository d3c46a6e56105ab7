#include "apps/photos/EngineVideoPlayer.h"

#include <utility>

#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

EngineVideoPlayer::EngineVideoPlayer(engine::Ref<engine::VideoPlayer> player) : m_Player(std::move(player)) {
    if (!m_Player) return;
    m_Player->SetPlayOnAwake(false);
    m_Prepared = m_Player->prepareCompleted.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnVideoReady.Invoke(); });
    m_Started = m_Player->started.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnFirstFrameReady.Invoke(); });
    m_Finished = m_Player->loopPointReached.Subscribe([this](engine::Ref<engine::VideoPlayer>) { OnVideoCompleted.Invoke(); });
    m_Failed = m_Player->errorReceived.Subscribe(
        [this](engine::Ref<engine::VideoPlayer>, engine::VideoError, const std::string& message) { OnError.Invoke(message); });
}

EngineVideoPlayer::~EngineVideoPlayer() {
    if (!m_Player) return;
    m_Player->prepareCompleted.Unsubscribe(m_Prepared);
    m_Player->started.Unsubscribe(m_Started);
    m_Player->loopPointReached.Unsubscribe(m_Finished);
    m_Player->errorReceived.Unsubscribe(m_Failed);
}

void EngineVideoPlayer::Load(const std::string& uri) {
    if (!m_Player) return;
    m_Player->SetUrl(uri);
    m_Player->Prepare();
}

void EngineVideoPlayer::Play() {
    if (m_Player) m_Player->Play();
}

void EngineVideoPlayer::Pause() {
    if (m_Player) m_Player->Pause();
}

void EngineVideoPlayer::Stop() {
    if (m_Player) m_Player->Stop();
}

engine::Ref<engine::Texture> EngineVideoPlayer::GetVideoTexture() const {
    if (!m_Player) return {};
    return m_Player->texture();
}

}  // namespace dirudu
