/*
 * Connects a page's buttons and sliders to a video player and shows its picture on one screen.
 * Start gets the player from the factory and subscribes to its events. Opening a file only begins
 * the load; the ready event then starts playback, and the first-frame event hands the video
 * texture to the screen.
 */
#include "apps/photos/videoplayer/VideoController.h"

#include <algorithm>

#include "apps/photos/player/MediaPlayerFactory.h"
#include "apps/photos/player/VideoPlayerBase.h"
#include "apps/photos/videoplayer/ScreenController.h"
#include "engine/app/Debug.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/text/ZelvoTool.h"
#include "framework/paths/PathUtility.h"

namespace dirudu {

std::string VideoController::VideoFilePath(const std::string& videoPath) {
    return PathUtility::Combine(ZelvoTool::GetZelvoResPath(), videoPath);
}

void VideoController::Start() {
    m_Player = MediaPlayerFactory::Create(m_MediaPlayer);
    if (!m_Player) return;
    // The handlers hold a plain pointer: they are stored in the player's own events, where a
    // shared pointer would make the player keep itself alive.
    VideoPlayerBase* player = m_Player.get();
    engine::Ref<ScreenController> screen = m_ScreenController;
    m_ReadyToken = player->OnVideoReady.Subscribe([player] {
        engine::Debug::Log("***OnVideoReady***");
        player->Play();
    });
    m_FirstFrameToken = player->OnFirstFrameReady.Subscribe([player, screen] {
        engine::Debug::Log("***OnFirstFrameReady***");
        if (screen) screen->SetTexture(player->GetVideoTexture());
    });
    m_CompletedToken = player->OnVideoCompleted.Subscribe([] { engine::Debug::Log("***OnVideoCompleted***"); });
}

void VideoController::OnDestroy() {
    if (!m_Player) return;
    // Player() hands out shared ownership, so the player may outlive this object; its handlers are
    // taken off here.
    m_Player->OnVideoReady.Unsubscribe(m_ReadyToken);
    m_Player->OnFirstFrameReady.Unsubscribe(m_FirstFrameToken);
    m_Player->OnVideoCompleted.Unsubscribe(m_CompletedToken);
}

void VideoController::Update() {
    if (!m_Player || !m_VideoSeekSlider) return;
    const float duration = m_Player->GetDuration();
    // Set without notifying, so that following the position does not count as a drag and cause a
    // seek. Position 30 of 120 gives 0.25; while the duration is zero the slider is left alone.
    if (duration > 0.0f)
        m_VideoSeekSlider->SetValueWithoutNotify(std::clamp(m_Player->GetCurrentPosition() / duration, 0.0f, 1.0f));
}

void VideoController::OnOpenVideoFile() {
    if (m_ScreenController) m_ScreenController->SetScreenType(ScreenType::MovieNormal);
    if (m_Player) m_Player->Load(VideoFilePath(m_VideoPath));
}

void VideoController::OnPlayButton() {
    if (m_Player) m_Player->Play();
}

void VideoController::OnPauseButton() {
    if (m_Player) m_Player->Pause();
}

void VideoController::SeekToSlider() {
    // The reverse of Update's sum: a slider at 0.25 with duration 120 seeks to 30.
    if (m_Player && m_VideoSeekSlider) m_Player->SeekTo(m_VideoSeekSlider->value() * m_Player->GetDuration());
}

void VideoController::OnVideoSeekSlider() { SeekToSlider(); }

void VideoController::OnVideoSliderDown() {
    if (m_Player) m_Player->Pause();
    SeekToSlider();
}

void VideoController::OnVideoSliderUp() {
    if (m_Player) m_Player->Play();
}

void VideoController::OnAudioVolumeSlider() {
    if (m_Player && m_AudioVolumeSlider) m_Player->SetVolume(m_AudioVolumeSlider->value());
}

}  // namespace dirudu
